/*
 * Checks how ad loads are spaced out after failures, with times passed in as plain millisecond
 * numbers so that no clock is involved. The first test follows the delay alone through
 * recordFailure and recordSuccess. The second sends requests through load into a recording
 * placement and counts what got out. A request that may not leave yet is held, and a later
 * sendHeldLoad call has to release it.
 */
#include "services/ads_load_backoff.h"

#include <gtest/gtest.h>

namespace {

// Keeps the requests it is loaded with.
class RecordingPlacement : public pf::AdPlacement {
 public:
  void setUnitId(std::string unitId) override { unitId_ = std::move(unitId); }
  const std::string& unitId() const override { return unitId_; }
  void load(const pf::AdRequest& request) override { requests.push_back(request); }
  bool isLoaded() const override { return false; }
  std::vector<pf::AdRequest> requests;

 private:
  std::string unitId_;
};

const pf::AdRequest kPlain = pf::AdRequest::plain();
const pf::AdRequest kPersonalised = pf::AdRequest::nonPersonalized(false);

TEST(LoadBackoff, TheWaitDoublesFromOneSecondUpToAMinute) {
  const double expectedSeconds[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  app::LoadBackoff backoff;
  EXPECT_EQ(backoff.delayMs(), 0);
  for (double seconds : expectedSeconds) {
    backoff.recordFailure(0);
    EXPECT_EQ(backoff.delayMs(), seconds * 1000) << backoff.failuresInARow();
  }
  // The nine failures above already reached the cap, and these bring the run to 109, where
  // unlimited doubling would be far beyond a 64-bit integer.
  for (int i = 0; i < 100; ++i) backoff.recordFailure(0);
  EXPECT_EQ(backoff.delayMs(), 60000) << "no overflow however long the device stays offline";
  backoff.recordSuccess();
  EXPECT_EQ(backoff.delayMs(), 0);
  backoff.recordFailure(0);
  EXPECT_EQ(backoff.delayMs(), 1000) << "a success starts the spacing again";
}

TEST(LoadBackoff, DuringTheWaitTheLatestRequestIsHeldAndSentOnceItIsOver) {
  RecordingPlacement placement;
  app::LoadBackoff backoff;
  backoff.load(placement, kPlain, 0);
  backoff.load(placement, kPersonalised, 0);
  EXPECT_EQ(placement.requests.size(), 2u) << "before any failure loads go out as asked";

  backoff.recordFailure(300);  // waits until 1300
  backoff.load(placement, kPlain, 300);
  backoff.load(placement, kPersonalised, 400);
  // At 1000 the wait still has 300 ms to go, so the request stays held and the count stays at 2.
  backoff.sendHeldLoad(placement, 1000);
  EXPECT_EQ(placement.requests.size(), 2u);
  EXPECT_TRUE(backoff.isHoldingLoad());
  backoff.sendHeldLoad(placement, 1300);
  ASSERT_EQ(placement.requests.size(), 3u);
  EXPECT_EQ(placement.requests.back().isNonPersonalized, false) << "the latest request wins";

  // While that try is under way nothing else goes out, however long it takes.
  backoff.load(placement, kPlain, 5000);
  // Both 5000 and 6000 are long past 1300, so it is the unanswered try that holds this request
  // back, not the wait.
  backoff.sendHeldLoad(placement, 6000);
  EXPECT_EQ(placement.requests.size(), 3u);
  backoff.recordSuccess();
  backoff.sendHeldLoad(placement, 6100);
  EXPECT_EQ(placement.requests.size(), 4u) << "the request held meanwhile follows";
  EXPECT_FALSE(backoff.isHoldingLoad());
}

}  // namespace
