#include "platform/render/raster_worker.h"

#include <algorithm>

namespace pf {

namespace {

size_t bytesOf(const RasterPlan& plan) {
  return static_cast<size_t>(plan.widthPx) * static_cast<size_t>(plan.heightPx) * 4;
}

}  // namespace

RasterWorker::RasterWorker(int threadCount, size_t bytesInFlight, Rasterise rasterise)
    : bytesInFlight_(bytesInFlight), rasterise_(std::move(rasterise)) {
  int hardware = static_cast<int>(std::thread::hardware_concurrency());
  threadCount_ = threadCount > 0 ? threadCount : std::clamp(hardware - 1, 1, 8);
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    isStopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  for (auto& t : threads_) t.join();
}

void RasterWorker::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A thread more for each job waiting, up to the count: a lone raster needs only one.
    if (static_cast<int>(threads_.size()) < threadCount_ &&
        static_cast<int>(jobs_.size()) > static_cast<int>(threads_.size()) - running_)
      threads_.emplace_back([this] { run(); });
  }
  changed_.notify_one();
}

bool RasterWorker::cancel(uint64_t id) {
  std::lock_guard lock(mutex_);
  auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.id == id; });
  if (job == jobs_.end()) return false;
  jobs_.erase(job);
  return true;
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

bool RasterWorker::mayStartNext() const {
  return !jobs_.empty() && (running_ == 0 || runningBytes_ + bytesOf(jobs_.front().plan) <= bytesInFlight_);
}

void RasterWorker::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return isStopping_ || mayStartNext(); });
      if (isStopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
      runningBytes_ += bytesOf(job.plan);
    }
    Result result;
    result.id = job.id;
    result.surface = rasterise_(*job.drawing, job.plan, &result.error);
    if (result.surface) result.coverage = measureCoverage(result.surface.get());
    job.drawing.reset();
    {
      std::lock_guard lock(mutex_);
      results_.push_back(std::move(result));
      --running_;
      runningBytes_ -= bytesOf(job.plan);
    }
    done_.notify_all();
    changed_.notify_all();  // a job held back by the budget may start now
  }
}

}  // namespace pf
