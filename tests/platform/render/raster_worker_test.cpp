// The raster workers: every job gets its result, and the pixels made at once stay within the
// budget however many threads there are.
#include "platform/render/raster_worker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render_fixture.h"

namespace pf::test {
namespace {

// Submits jobs with an id, a drawing and a raster plan to a RasterWorker, waits until it is idle,
// then takes the results and checks their number, order or memory use. Results are read only after
// waitUntilIdle, so every submitted job has had time to finish.
TEST(RasterWorker, MakesLargeRastersOneByOneWithinTheBudget) {
  auto drawing = makeSvg("square", {0, 0, 10, 10}, "<rect width=\"10\" height=\"10\" fill=\"#c04020\"/>");
  // Each a little over half the budget: two would pass it.
  const int side = 2900;
  // One raster takes 2900 * 2900 * 4 = 33,640,000 bytes, two take 67,280,000. These asserts stop
  // the test if a changed budget no longer lies between the two.
  ASSERT_GT(2 * size_t(side) * side * 4, RasterWorker::kInFlightBudgetBytes);
  ASSERT_LE(size_t(side) * side * 4, RasterWorker::kInFlightBudgetBytes);
  RasterWorker worker(4);
  for (uint64_t id = 1; id <= 3; ++id)
    worker.submit({id, drawing, planStretched(drawing->bounds(), side, side)});
  worker.waitUntilIdle();
  std::vector<RasterWorker::Result> results = worker.takeResults();
  ASSERT_EQ(results.size(), 3u);
  for (auto& r : results) {
    ASSERT_TRUE(r.surface) << r.error;
    EXPECT_EQ(r.surface->w, side);
  }
  // Equality means that no two rasters were in flight together, although four threads were free.
  EXPECT_EQ(worker.peakInFlightBytes(), size_t(side) * side * 4);
}

TEST(RasterWorker, HurriedJobsAreMadeBeforeThoseAskedForEarlier) {
  auto drawing = makeSvg("square", {0, 0, 10, 10}, "<rect width=\"10\" height=\"10\" fill=\"#c04020\"/>");
  // A single thread makes the jobs one after another, so their order can be compared.
  RasterWorker worker(1);
  for (uint64_t id = 1; id <= 4; ++id)
    worker.submit({id, drawing, planStretched(drawing->bounds(), 600, 600)});
  // The list order counts too: 4 must come before 3. Job 1 is left unchecked, as the thread may
  // already have started it.
  worker.hurry({4, 3});
  worker.waitUntilIdle();
  std::vector<uint64_t> order;
  for (auto& r : worker.takeResults()) order.push_back(r.id);
  ASSERT_EQ(order.size(), 4u);
  auto at = [&](uint64_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  EXPECT_LT(at(4), at(3));
  EXPECT_LT(at(3), at(2));
}

TEST(RasterWorker, OneRasterLargerThanTheBudgetIsStillMade) {
  auto drawing = makeSvg("square", {0, 0, 10, 10}, "<rect width=\"10\" height=\"10\" fill=\"#c04020\"/>");
  RasterWorker worker(2);
  // 4096 * 4200 * 4 = 68,812,800 bytes, above the budget on its own. Holding it back until it fits
  // would leave waitUntilIdle waiting forever.
  worker.submit({1, drawing, planStretched(drawing->bounds(), 4096, 4200)});
  worker.waitUntilIdle();
  std::vector<RasterWorker::Result> results = worker.takeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].surface) << results[0].error;
}

}  // namespace
}  // namespace pf::test
