/*
 * Sends key and activation events into a NativeApplication and checks the signals it emits and the
 * state it keeps. A key goes to the onKeyDown handlers first, and the default action follows
 * unless one of them prevents it; for the back key that action is to exit, which also asks the
 * Runtime to quit. The final table checks the lookup between key names and codes.
 */
#include "platform/device/native_application.h"

#include <gtest/gtest.h>

#include "platform/device/key_codes.h"
#include "platform/runtime/runtime.h"

using namespace pf;

namespace {

class NativeApplicationTest : public testing::Test {
 protected:
  // The order matters: the runtime is built from the stage and clock, and the app from the
  // runtime, so each is constructed before its user and destroyed after it.
  Stage stage{1080, 1920};
  VirtualClock clock;
  Runtime runtime{stage, clock};
  NativeApplication app{runtime};
};

struct KeyCase {
  int keyCode;
  bool isCancelled;
  bool isExitExpected;
};

class BackKeyDefault : public NativeApplicationTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeyDefault, LeavesTheAppOnlyForAnUncancelledBack) {
  const KeyCase& c = GetParam();
  // A value outside the table, so the check below fails if the handler was not called.
  int seenCode = -1;
  Connection keying = app.onKeyDown.subscribe(this, [&](KeyEvent& e) {
    seenCode = e.keyCode;
    if (c.isCancelled) e.preventDefault();
  });
  bool hasDefaultRun = app.dispatchKeyDown(c.keyCode);
  EXPECT_EQ(seenCode, c.keyCode);
  // True means that nobody prevented the default, not that the default did something: the menu key
  // returns true and yet requests no exit.
  EXPECT_EQ(hasDefaultRun, !c.isCancelled);
  EXPECT_EQ(app.isExitRequested(), c.isExitExpected);
  EXPECT_EQ(runtime.isQuitRequested(), c.isExitExpected);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyDefault,
                         testing::Values(KeyCase{keys::kBack, false, true}, KeyCase{keys::kBack, true, false},
                                         KeyCase{keys::kMenu, false, false},
                                         KeyCase{keys::kLetterA, true, false}));

TEST_F(NativeApplicationTest, ExitAsksTheRuntimeToQuit) {
  app.exit();
  EXPECT_TRUE(app.isExitRequested());
  EXPECT_TRUE(runtime.isQuitRequested());
}

TEST_F(NativeApplicationTest, ActivationSignalsFollowStateChangesOnly) {
  std::vector<std::string> seen;
  Connections activations;
  activations += app.onDeactivate.subscribe(this, [&] { seen.push_back("deactivate"); });
  activations += app.onActivate.subscribe(this, [&] { seen.push_back("activate"); });
  // The app starts out active, so this call must add nothing to the log.
  app.dispatchActivate();    // already active
  app.dispatchDeactivate();  // focus lost
  app.dispatchDeactivate();  // then minimised: same state
  EXPECT_FALSE(app.isActive());
  app.dispatchActivate();
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_TRUE(app.isActive());
}

struct KeyNameCase {
  const char* name;
  std::optional<int> code;
};

class KeyNames : public testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNames, MapScriptNamesToCodes) {
  EXPECT_EQ(keyCodeByName(GetParam().name), GetParam().code);
  // The way back is checked by code and not by text, because BACK and back share a code and
  // keyName can return only one spelling. Names without a code have no way back.
  if (GetParam().code) {
    EXPECT_EQ(keyCodeByName(keyName(*GetParam().code)), GetParam().code);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, KeyNames,
                         testing::Values(KeyNameCase{"back", keys::kBack}, KeyNameCase{"BACK", keys::kBack},
                                         KeyNameCase{"menu", keys::kMenu}, KeyNameCase{"a", keys::kLetterA},
                                         KeyNameCase{"Z", keys::kLetterA + 25},
                                         KeyNameCase{"9", keys::kDigit0 + 9},
                                         KeyNameCase{"escape", std::nullopt}, KeyNameCase{"", std::nullopt},
                                         KeyNameCase{"backspace", std::nullopt}));

}  // namespace
