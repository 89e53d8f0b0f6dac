#pragma once
// Rasterises SVG drawings on a background thread so that the display thread never parses SVG while
// drawing a frame. Results are collected on the display thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/shape.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_raster.h"

namespace pf {

class RasterWorker {
 public:
  struct Job {
    uint64_t id = 0;
    std::shared_ptr<const SvgDrawing> drawing;  // kept alive until the job is done
    RasterPlan plan;
  };
  struct Result {
    uint64_t id = 0;
    SurfacePtr surface;  // nullptr when the drawing could not be rasterised
    std::string error;
  };

  RasterWorker() = default;
  // Jobs not yet started are dropped; the one running is finished first.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // The thread starts with the first job.
  void submit(Job job);
  // Finished jobs since the last call; never blocks on a running job.
  std::vector<Result> takeResults();
  bool hasResults() const;
  // Jobs submitted whose results have not been taken yet.
  int jobsInFlight() const;
  // Every submitted job has its result waiting (or been taken).
  bool isIdle() const;
  // Blocks until every submitted job has a result waiting.
  void waitUntilIdle();

 private:
  void run();
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  int running_ = 0;
  bool isStopping_ = false;
  std::thread thread_;
};

}  // namespace pf
