#include <gtest/gtest.h>

#include "platform/codec/png_encoder.h"
#include "platform/runtime/runtime.h"

using namespace pf;

namespace {

// Time that passes only while rows are encoded: each row costs what `rowCostMs` says, so a
// slice's length is known exactly and the test needs no real clock.
struct RowCostClock {
  const AsyncPngEncoder* encoder = nullptr;
  int widthPx = 1;
  std::function<double(int row)> rowCostMs;
  mutable int rowsCharged = 0;
  mutable double nowMs = 0;

  double read() const {
    int rows = int(encoder->progress().pixelsEncoded / widthPx);
    if (!encoder->isRunning()) rows = rowsCharged;
    for (; rowsCharged < rows; ++rowsCharged) nowMs += rowCostMs(rowsCharged);
    return nowMs;
  }
};

struct Slice {
  double spentMs;
  int rows;
  bool isCompletion;
  int64_t pixelsReported;
};

struct SliceRun {
  std::vector<Slice> slices;
  int64_t pixelsTotal = 0;
  int progressEvents = 0;
  int completionEvents = 0;
};

SliceRun encodeInSlices(int widthPx, int heightPx, double budgetMs, std::function<double(int)> rowCostMs) {
  Stage stage(100, 100);
  VirtualClock frameClock;
  Runtime runtime(stage, frameClock);
  RowCostClock work;
  AsyncPngEncoderDef def;
  def.workClockMs = [&work] { return work.read(); };
  AsyncPngEncoder encoder(runtime, def);
  work.encoder = &encoder;
  work.widthPx = widthPx;
  work.rowCostMs = std::move(rowCostMs);

  SliceRun run;
  int64_t lastPixels = 0;
  double lastMs = 0;
  auto record = [&](const PngEncodeProgress& p, bool isCompletion) {
    double now = work.read();
    run.slices.push_back({.spentMs = now - lastMs,
                          .rows = int((p.pixelsEncoded - lastPixels) / widthPx),
                          .isCompletion = isCompletion,
                          .pixelsReported = p.pixelsEncoded});
    run.pixelsTotal = p.pixelsTotal;
    lastPixels = p.pixelsEncoded;
    lastMs = now;
  };
  pf::Connections connections;
  connections += encoder.onProgress.subscribe(
      &run, [&](const PngEncodeProgress& p) { ++run.progressEvents, record(p, false); });
  connections += encoder.onComplete.subscribe(
      &run, [&](const PngEncodeProgress& p) { ++run.completionEvents, record(p, true); });
  EXPECT_TRUE(encoder.start(BitmapData(widthPx, heightPx, 0x80FF9900), budgetMs));
  for (int frame = 0; frame < 10 * heightPx && encoder.isRunning(); ++frame) {
    size_t before = run.slices.size();
    runtime.runFrame();
    EXPECT_EQ(run.slices.size(), before + 1) << "one event per frame";
  }
  EXPECT_FALSE(encoder.isRunning());
  EXPECT_FALSE(encoder.pngBytes().empty());
  return run;
}

struct BudgetCase {
  const char* name;
  double budgetMs;
  std::function<double(int)> rowCostMs;
  int expectedRowsPerSlice;  // 0: varies. The slice before the last may have one row fewer, as the
                             // last row is written together with the PNG's end.
};

class EncoderSlices : public testing::TestWithParam<BudgetCase> {};

TEST_P(EncoderSlices, StayWithinTheBudgetAndReportEveryFrame) {
  const BudgetCase& c = GetParam();
  const int width = 20, height = 100;
  SliceRun run = encodeInSlices(width, height, c.budgetMs, c.rowCostMs);

  ASSERT_FALSE(run.slices.empty());
  EXPECT_EQ(run.completionEvents, 1);
  EXPECT_EQ(run.progressEvents, int(run.slices.size()) - 1);
  EXPECT_TRUE(run.slices.back().isCompletion) << "the frame that finishes completes, without progress";
  EXPECT_EQ(run.pixelsTotal, width * height);
  EXPECT_EQ(run.slices.back().pixelsReported, width * height);
  for (size_t i = 0; i + 1 < run.slices.size(); ++i) {
    const Slice& s = run.slices[i];
    EXPECT_LT(s.pixelsReported, width * height) << "progress never reports everything done";
    const bool isBeforeLast = i + 2 == run.slices.size();
    if (c.expectedRowsPerSlice > 0 && !(isBeforeLast && s.rows == c.expectedRowsPerSlice - 1)) {
      EXPECT_EQ(s.rows, c.expectedRowsPerSlice) << "slice " << i;
    }
    if (s.rows > 1) {
      EXPECT_LE(s.spentMs, c.budgetMs) << "slice " << i;
    }
  }
  EXPECT_GE(run.slices.back().rows, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Costs, EncoderSlices,
    testing::Values(BudgetCase{"CheapRows", 20, [](int) { return 0.3; }, 66},
                    BudgetCase{"RowsThatFillTheBudgetExactly", 5, [](int) { return 1.0; }, 5},
                    BudgetCase{"OneRowDearerThanTheBudget", 1, [](int) { return 3.0; }, 1},
                    // Every fifth row costs 2 ms (a compressor flush); the first one is row 0, so the
                    // dearest step is known from the start.
                    BudgetCase{"Bursts", 5, [](int row) { return row % 5 == 0 ? 2.0 : 0.2; }, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// One row held up far beyond the budget (the thread was preempted) slows the slices after it only
// until a few more rows have been seen.
TEST(EncoderSlices, ARowHeldUpOnceDoesNotSlowTheRestOfThePicture) {
  SliceRun run = encodeInSlices(20, 1000, 20, [](int row) { return row == 40 ? 50.0 : 0.3; });
  int slowSlices = 0;
  for (size_t i = 0; i + 1 < run.slices.size(); ++i) slowSlices += run.slices[i].rows < 60;
  EXPECT_LE(slowSlices, 20) << "after the held-up row, slices fill the budget again";
  EXPECT_LT(run.slices.size(), 40u);
}

TEST(EncoderSlices, BudgetsBelowOneMillisecondCountAsOne) {
  SliceRun run = encodeInSlices(10, 40, 0.01, [](int) { return 0.25; });
  EXPECT_EQ(run.slices.front().rows, 4);
}

}  // namespace
