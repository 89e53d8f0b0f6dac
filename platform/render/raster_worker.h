#pragma once
// Rasterises SVG drawings on background threads so that the display thread never parses SVG while
// drawing a frame; drawings are independent, so several threads share the jobs. Results are
// collected on the display thread. The rasters being made at once hold at most a byte budget
// (a job larger than it runs alone), so that a zoomed dish's large rasters do not all grow at the
// same moment.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/shape.h"
#include "platform/render/pixel_coverage.h"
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
    SurfacePtr surface;      // nullptr when the drawing could not be rasterised
    PixelCoverage coverage;  // of the surface
    std::string error;
  };

  // The pixels of the rasters being made at once, at most: two full 1080 x 1920 frames (see the
  // README, "Speed and memory").
  static constexpr size_t kBytesInFlight = size_t(16) << 20;

  // What makes a job's pixels (rasteriseSvg; tests hold jobs back with their own).
  using Rasterise = std::function<SurfacePtr(const SvgDrawing&, const RasterPlan&, std::string* error)>;

  // `threadCount` 0: one fewer than the processor's hardware threads, at least 1 and at most 8.
  explicit RasterWorker(int threadCount = 0, size_t bytesInFlight = kBytesInFlight,
                        Rasterise rasterise = rasteriseSvg);
  // Jobs not yet started are dropped; those running are finished first.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // The threads start with the first job.
  void submit(Job job);
  // Drops job `id` if no thread has started it; true when it was dropped (no result will come).
  bool cancel(uint64_t id);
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
  // Whether the next job may start beside those running (mutex_ held).
  bool mayStartNext() const;
  mutable std::mutex mutex_;
  std::condition_variable changed_;  // a job came, or the worker stops
  std::condition_variable done_;     // a job finished
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  int running_ = 0;
  size_t runningBytes_ = 0;
  size_t bytesInFlight_;
  Rasterise rasterise_;
  bool isStopping_ = false;
  int threadCount_ = 1;
  std::vector<std::thread> threads_;
};

}  // namespace pf
