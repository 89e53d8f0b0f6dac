#include "platform/runtime/life_token.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

using namespace pf;

namespace {

struct Loop {
  Stage stage{100, 100};
  VirtualClock clock;
  Runtime runtime{stage, clock};
};

// An owner of work that comes back later, as the services write them: its token is its last
// member. Its work reads its own members, so work that ran after its death would be a use after
// free (which the sanitizer build reports) as well as a wrong log.
class Owner {
 public:
  Owner(Runtime& runtime, std::vector<std::string>& log) : runtime_(runtime), log_(log) {}
  void postNote(std::string note) {
    runtime_.post(life_.guard([this, note = std::move(note)] { log_.push_back(name_ + ": " + note); }));
  }
  // The job runs on a worker; its answer comes back on the display thread.
  void computeInBackground(std::atomic<bool>& isWorkerDone) {
    runtime_.runInBackground([this, alive = life_.weak(), &isWorkerDone] {
      isWorkerDone = true;
      return std::function<void()>(alive.guard([this] { log_.push_back(name_ + ": computed"); }));
    });
  }

 private:
  Runtime& runtime_;
  std::vector<std::string>& log_;
  std::string name_ = "owner";
  LifeToken life_;
};

}  // namespace

TEST(LifeToken, PostedWorkOfALiveOwnerRunsAndOfADeadOneDoesNothing) {
  Loop loop;
  std::vector<std::string> log;
  Owner kept(loop.runtime, log);
  auto gone = std::make_unique<Owner>(loop.runtime, log);
  kept.postNote("first");
  gone->postNote("never");
  kept.postNote("second");
  gone.reset();
  loop.runtime.runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"owner: first", "owner: second"}));
}

TEST(LifeToken, ABackgroundCompletionArrivingAfterItsOwnerDiedDoesNothing) {
  for (bool isOwnerAlive : {true, false}) {
    SCOPED_TRACE(isOwnerAlive ? "owner alive" : "owner gone");
    Loop loop;
    std::vector<std::string> log;
    std::atomic<bool> isWorkerDone = false;
    auto owner = std::make_unique<Owner>(loop.runtime, log);
    owner->computeInBackground(isWorkerDone);
    if (!isOwnerAlive) owner.reset();
    loop.runtime.waitForBackgroundWork();
    EXPECT_TRUE(isWorkerDone) << "the work itself runs either way";
    loop.runtime.runFrame();
    EXPECT_EQ(log, isOwnerAlive ? std::vector<std::string>{"owner: computed"} : std::vector<std::string>{});
  }
}

TEST(LifeToken, AGuardedCallbackTakesItsArgumentsAndAWeakHandleOutlivesTheToken) {
  LifeToken::Weak handle;
  EXPECT_FALSE(handle) << "a handle of no token is never alive";
  int sum = 0;
  std::function<void(int, int)> add;
  {
    LifeToken life;
    handle = life.weak();
    add = life.guard([&sum](int a, int b) { sum += a + b; });
    EXPECT_TRUE(handle.isAlive());
    add(2, 3);
    EXPECT_EQ(sum, 5);
  }
  EXPECT_FALSE(handle.isAlive());
  add(10, 10);
  EXPECT_EQ(sum, 5);
}
