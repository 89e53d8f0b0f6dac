#pragma once
// Rasterises SVG drawings on background threads so that the display thread never parses SVG while
// drawing a frame; drawings are independent, so several threads share the jobs. Results are
// collected on the display thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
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

  // The pixels of the rasters being made at once stay within this, however many threads there are
  // (one raster is made whatever its size): what a pinch's end asks for at 3x would otherwise be
  // made all at once.
  static constexpr size_t kInFlightBudgetBytes = size_t(64) << 20;

  // `threadCount` 0: one per processor this process may run on (its affinity, not the machine), at
  // most 8. The threads run below the display thread's priority, which so keeps a processor when it
  // needs one.
  explicit RasterWorker(int threadCount = 0);
  // Jobs not yet started are dropped; those running are finished first.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // The threads start with the first job.
  void submit(Job job);
  // Those of these jobs not yet started go before every other waiting job, in the order given.
  void hurry(const std::vector<uint64_t>& ids);
  // Finished jobs since the last call; never blocks on a running job.
  std::vector<Result> takeResults();
  bool hasResults() const;
  // Jobs submitted whose results have not been taken yet.
  int jobsInFlight() const;
  // Every submitted job has its result waiting (or been taken).
  bool isIdle() const;
  // Blocks until every submitted job has a result waiting.
  void waitUntilIdle();
  // The most pixel bytes being made at once so far.
  size_t peakInFlightBytes() const;

 private:
  void run();
  static size_t bytesOf(const Job& job);
  // A job may start: none is running, or its pixels fit beside theirs.
  bool canStartNext() const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;  // a job came, or the worker stops
  std::condition_variable done_;     // a job finished
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  int running_ = 0;
  size_t runningBytes_ = 0;
  size_t peakRunningBytes_ = 0;
  bool isStopping_ = false;
  int threadCount_ = 1;
  std::vector<std::thread> threads_;
};

}  // namespace pf
