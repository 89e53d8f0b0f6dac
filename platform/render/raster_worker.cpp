#include "platform/render/raster_worker.h"

namespace pf {

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    isStopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RasterWorker::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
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
  changed_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void RasterWorker::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
      if (isStopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    Result result{job.id, nullptr, {}};
    result.surface = rasteriseSvg(*job.drawing, job.plan, &result.error);
    job.drawing.reset();
    {
      std::lock_guard lock(mutex_);
      results_.push_back(std::move(result));
      --running_;
    }
    changed_.notify_all();
  }
}

}  // namespace pf
