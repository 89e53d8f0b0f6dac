// The raster workers: the rasters being made at once stay within their byte budget (one larger than
// it is made alone), and a job dropped before a thread took it is never made.
#include "platform/render/raster_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "render_fixture.h"

namespace pf::test {
namespace {

// Holds every job until the test lets it go, and records which run and the most at once.
class HeldJobs {
 public:
  RasterWorker::Rasterise rasterise() {
    return [this](const SvgDrawing&, const RasterPlan& plan, std::string*) {
      std::unique_lock lock(mutex_);
      running_.push_back(plan.widthPx);
      mostAtOnce_ = std::max(mostAtOnce_, running_.size());
      changed_.notify_all();
      changed_.wait(lock, [&] { return released_ > 0; });
      --released_;
      running_.erase(std::find(running_.begin(), running_.end(), plan.widthPx));
      changed_.notify_all();
      return makeArgbSurface(plan.widthPx, plan.heightPx);
    };
  }
  // Waits until `count` jobs are running.
  void waitForRunning(size_t count) {
    std::unique_lock lock(mutex_);
    waitFor(lock, count);
  }
  // Waits until `count` jobs are running, then lets one of them finish and waits until it has.
  void releaseOneOf(size_t count) {
    std::unique_lock lock(mutex_);
    if (!waitFor(lock, count)) return;
    ++released_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ <= 0; });
  }
  size_t mostAtOnce() {
    std::lock_guard lock(mutex_);
    return mostAtOnce_;
  }
  std::vector<int> running() {
    std::lock_guard lock(mutex_);
    return running_;
  }

 private:
  // False, with a failure, when another count runs for long; every job is then let go.
  bool waitFor(std::unique_lock<std::mutex>& lock, size_t count) {
    if (hasFailed_) return false;
    if (changed_.wait_for(lock, std::chrono::seconds(10), [&] { return running_.size() == count; }))
      return true;
    ADD_FAILURE() << count << " jobs expected to run, " << running_.size() << " do";
    hasFailed_ = true;
    released_ = 1 << 20;
    changed_.notify_all();
    return false;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> running_;  // the widths of the jobs running
  size_t mostAtOnce_ = 0;
  int released_ = 0;
  bool hasFailed_ = false;
};

// A plan of `widthPx` x 100 pixels: 400 bytes a column.
RasterPlan planOfWidth(int widthPx) {
  return {.toRaster = Matrix{}, .widthPx = widthPx, .heightPx = 100};
}

TEST(RasterWorker, RastersMadeAtOnceStayWithinTheBudgetAndALargerOneIsMadeAlone) {
  HeldJobs held;
  const auto drawing = makeSvg("any", {0, 0, 10, 10}, "");
  // Room for three of the small jobs (100 x 100) at once, for the large one (500 x 100) alone.
  RasterWorker worker(8, 3 * 100 * 100 * 4, held.rasterise());
  const std::vector<int> widths{100, 100, 100, 100, 500, 100, 100};
  for (size_t i = 0; i < widths.size(); ++i)
    worker.submit({.id = i + 1, .drawing = drawing, .plan = planOfWidth(widths[i])});
  // Three small ones run; each that finishes lets the next start, until the large one is next.
  held.releaseOneOf(3);
  held.releaseOneOf(3);
  held.releaseOneOf(2);
  held.releaseOneOf(1);
  held.waitForRunning(1);
  EXPECT_EQ(held.running(), std::vector<int>{500});  // alone, although threads are free
  held.releaseOneOf(1);
  held.releaseOneOf(2);
  held.releaseOneOf(1);
  worker.waitUntilIdle();
  EXPECT_EQ(held.mostAtOnce(), 3u);
  EXPECT_EQ(worker.takeResults().size(), widths.size());
}

TEST(RasterWorker, AJobDroppedBeforeItStartedIsNeverMade) {
  HeldJobs held;
  const auto drawing = makeSvg("any", {0, 0, 10, 10}, "");
  RasterWorker worker(1, RasterWorker::kBytesInFlight, held.rasterise());
  worker.submit({.id = 1, .drawing = drawing, .plan = planOfWidth(10)});
  worker.submit({.id = 2, .drawing = drawing, .plan = planOfWidth(20)});
  held.waitForRunning(1);
  EXPECT_FALSE(worker.cancel(1)) << "already running";
  EXPECT_TRUE(worker.cancel(2));
  EXPECT_FALSE(worker.cancel(2));
  held.releaseOneOf(1);
  worker.waitUntilIdle();
  auto results = worker.takeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].id, 1u);
  EXPECT_EQ(held.mostAtOnce(), 1u);
}

}  // namespace
}  // namespace pf::test
