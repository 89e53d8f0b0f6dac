/*
 * Shares a queue of SVG jobs among threads started on demand, and holds the finished surfaces
 * until they are collected. submit() queues a job, run() takes it from the front once its pixels
 * fit the budget, and takeResults() empties the results. One mutex guards the queue, the results
 * and the running counts; rasterising itself happens outside it.
 */
#include "platform/render/raster_worker.h"

#include <algorithm>

#include "platform/runtime/processors.h"

namespace pf {

RasterWorker::RasterWorker(int threadCount) {
  threadCount_ = threadCount > 0 ? threadCount : std::clamp(usableProcessorCount(), 1, 8);
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    isStopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  // Joined without the lock, because a thread finishing its job needs the mutex to store the
  // result.
  for (auto& t : threads_) t.join();
}

void RasterWorker::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    // Threads less running jobs is the number of free threads: with two threads both busy, one
    // waiting job (1 > 0) starts a third.
    jobs_.push_back(std::move(job));
    // A thread more for each job waiting, up to the count: a lone raster needs only one.
    if (static_cast<int>(threads_.size()) < threadCount_ &&
        static_cast<int>(jobs_.size()) > static_cast<int>(threads_.size()) - running_)
      threads_.emplace_back([this] { run(); });
  }
  changed_.notify_one();
}

void RasterWorker::hurry(const std::vector<uint64_t>& ids) {
  if (ids.empty()) return;
  std::lock_guard lock(mutex_);
  std::deque<Job> first, rest;
  for (Job& job : jobs_) {
    bool isHurried = std::find(ids.begin(), ids.end(), job.id) != ids.end();
    (isHurried ? first : rest).push_back(std::move(job));
  }
  // Ordered by place in `ids`; jobs sharing an id keep their queue order.
  std::stable_sort(first.begin(), first.end(), [&](const Job& a, const Job& b) {
    return std::find(ids.begin(), ids.end(), a.id) < std::find(ids.begin(), ids.end(), b.id);
  });
  jobs_ = std::move(first);
  for (Job& job : rest) jobs_.push_back(std::move(job));
}

std::vector<RasterWorker::Result> RasterWorker::takeResults() {
  std::lock_guard lock(mutex_);
  std::vector<Result> out;
  out.swap(results_);
  return out;
}

bool RasterWorker::hasResults() const {
  std::lock_guard lock(mutex_);
  return !results_.empty();
}

int RasterWorker::jobsInFlight() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size()) + running_ + static_cast<int>(results_.size());
}

bool RasterWorker::isIdle() const {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && running_ == 0;
}

void RasterWorker::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

size_t RasterWorker::bytesOf(const Job& job) {
  return size_t(std::max(job.plan.widthPx, 1)) * size_t(std::max(job.plan.heightPx, 1)) * 4;
}

bool RasterWorker::canStartNext() const {
  // Only the front job is considered, so a large one waits for room and smaller ones behind it do
  // not overtake. A 4096 x 4096 raster takes the whole 64 MiB by itself.
  return !jobs_.empty() && (running_ == 0 || runningBytes_ + bytesOf(jobs_.front()) <= kInFlightBudgetBytes);
}

size_t RasterWorker::peakInFlightBytes() const {
  std::lock_guard lock(mutex_);
  return peakRunningBytes_;
}

void RasterWorker::run() {
  // Every processor may rasterise, at a priority below the display thread's frames.
  lowerThisThreadsPriority();
  for (;;) {
    Job job;
    size_t bytes = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return isStopping_ || canStartNext(); });
      if (isStopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      bytes = bytesOf(job);
      // Counted under the same lock that took the job off the queue, so isIdle() can't see it in
      // neither place.
      ++running_;
      runningBytes_ += bytes;
      peakRunningBytes_ = std::max(peakRunningBytes_, runningBytes_);
    }
    Result result;
    result.id = job.id;
    result.surface = rasteriseSvg(*job.drawing, job.plan, &result.error);
    if (result.surface) result.coverage = measureCoverage(result.surface.get());
    // Releases the worker's hold on the drawing before the result can be collected.
    job.drawing.reset();
    {
      std::lock_guard lock(mutex_);
      results_.push_back(std::move(result));
      --running_;
      runningBytes_ -= bytes;
    }
    done_.notify_all();
    // The next job may have waited for these pixels' room.
    changed_.notify_all();
  }
}

}  // namespace pf
