/*
 * Follows the gallery permission from not asked, through a question on screen, to an answer that
 * is stored and read back. Each camera roll built on the same folder stands for another run on the
 * same device, because they share one permission file. The headless roll is answered by a direct
 * call, the overlay roll by taps on the buttons it draws, whose answer is taken on the next frame.
 * A start permission given in the definition replaces what the file remembers.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/backends/local/overlay_camera_roll.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/file_helpers.h"

using namespace pf;
using test_support::TempFolder;
using test_support::writeFile;

namespace {

class CameraRollPermission : public testing::Test {
 protected:
  // Without a start permission the roll takes its state from the file, so a second roll built this
  // way shows what the first one stored.
  FolderCameraRollDef def(std::optional<PermissionStatus> start = std::nullopt) {
    return {.galleryFolder = folder.path() / "gallery",
            .permissionFile = folder.path() / "device" / "permissions.json",
            .startPermission = start};
  }
  void recordAnswers(CameraRoll& roll) {
    recording +=
        roll.onPermissionAnswered.subscribe(this, [this](PermissionStatus s) { answers.push_back(s); });
  }
  TempFolder folder;
  Stage stage{1080, 1920};
  VirtualClock clock;
  Runtime runtime{stage, clock};
  std::vector<PermissionStatus> answers;
  Connections recording;
};

TEST_F(CameraRollPermission, GoesFromNotAskedToAskedToAnsweredAndIsRememberedByTheDevice) {
  {
    HeadlessCameraRoll roll(runtime, def());
    recordAnswers(roll);
    EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Unknown);
    EXPECT_FALSE(roll.isRequestPending());
    roll.requestPermission();
    roll.requestPermission();  // while the question is up: nothing more
    EXPECT_TRUE(roll.isRequestPending());
    EXPECT_EQ(roll.questionsShown(), 1);
    // Asking changes nothing by itself; the status stays Unknown until there is an answer.
    EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Unknown);
    ASSERT_TRUE(roll.answerPendingRequest(true));
    EXPECT_FALSE(roll.isRequestPending());
    EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Granted);
    EXPECT_EQ(answers, std::vector{PermissionStatus::Granted});
    EXPECT_FALSE(roll.answerPendingRequest(false)) << "no question is pending any more";
  }
  // The first roll has been destroyed, so this status can only come from the permission file.
  HeadlessCameraRoll nextRun(runtime, def());
  EXPECT_EQ(nextRun.permissionStatus(), PermissionStatus::Granted);
}

TEST_F(CameraRollPermission, ARefusalIsRememberedAndTheChildCanBeAskedAgain) {
  HeadlessCameraRoll roll(runtime, def());
  roll.requestPermission();
  ASSERT_TRUE(roll.answerPendingRequest(false));
  EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Denied);
  // Read while the first roll is still alive, so the refusal was stored when it was given and not
  // when the roll ended.
  EXPECT_EQ(HeadlessCameraRoll(runtime, def()).permissionStatus(), PermissionStatus::Denied);
  roll.requestPermission();
  // An earlier refusal does not settle the matter: the second request puts up a second question.
  EXPECT_EQ(roll.questionsShown(), 2);
  ASSERT_TRUE(roll.answerPendingRequest(true));
  EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Granted);
}

TEST_F(CameraRollPermission, AGrantedRequestIsAnsweredOnTheNextFrameWithoutAQuestion) {
  HeadlessCameraRoll roll(runtime, def(PermissionStatus::Granted));
  recordAnswers(roll);
  roll.requestPermission();
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  EXPECT_FALSE(roll.isRequestPending());
  // The answer waits for a frame even though it is known at once, so a caller may subscribe or
  // finish its own work after asking.
  runtime.runFrame();
  EXPECT_EQ(answers, std::vector{PermissionStatus::Granted});
  EXPECT_EQ(roll.questionsShown(), 0);
}

struct StartCase {
  const char* option;
  // What the device file holds before the option is applied. In each row it differs from the
  // expected state, so an option that had no effect would fail.
  PermissionStatus remembered;
  PermissionStatus expected;
};

class GalleryPermissionOption : public CameraRollPermission, public testing::WithParamInterface<StartCase> {};

TEST_P(GalleryPermissionOption, SetsTheStartStateOverWhatTheDeviceRemembers) {
  { HeadlessCameraRoll(runtime, def(GetParam().remembered)); }
  // The temporary roll above has stored the remembered state simply by being built with it, and is
  // already gone.
  auto start = permissionStatusFromOption(GetParam().option);
  ASSERT_TRUE(start);
  EXPECT_EQ(HeadlessCameraRoll(runtime, def(start)).permissionStatus(), GetParam().expected);
  // Built without a start permission, this roll reads the file and so shows that the option was
  // stored there too.
  EXPECT_EQ(HeadlessCameraRoll(runtime, def()).permissionStatus(), GetParam().expected)
      << "and the device keeps it";
}

INSTANTIATE_TEST_SUITE_P(
    Options, GalleryPermissionOption,
    testing::Values(StartCase{"granted", PermissionStatus::Denied, PermissionStatus::Granted},
                    StartCase{"denied", PermissionStatus::Granted, PermissionStatus::Denied},
                    StartCase{"prompt", PermissionStatus::Granted, PermissionStatus::Unknown}));

TEST(GalleryPermissionNames, AreTheOnesAppsCompareWith) {
  EXPECT_STREQ(permissionStatusName(PermissionStatus::Granted), "granted");
  EXPECT_STREQ(permissionStatusName(PermissionStatus::Denied), "denied");
  EXPECT_STREQ(permissionStatusName(PermissionStatus::Unknown), "unknown");
  // A word that is not an option gives no status at all, which is different from Unknown, the
  // result of "prompt".
  EXPECT_EQ(permissionStatusFromOption("maybe"), std::nullopt);
}

TEST_F(CameraRollPermission, ADamagedPermissionFileCountsAsNotAsked) {
  std::filesystem::create_directories(folder.path() / "device");
  // The closing brace is missing, so the text does not parse as JSON.
  writeFile(folder.path() / "device" / "permissions.json", "{\"gallery\": 7");
  // The capture begins before the roll is built, because the file is read and the damage reported
  // during construction.
  testing::internal::CaptureStderr();
  HeadlessCameraRoll roll(runtime, def());
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Unknown);
  EXPECT_NE(report.find("damaged"), std::string::npos) << report;
}

// The question the window and headless runs draw, answered by tapping its buttons through the real
// hit test.
class PermissionQuestion : public CameraRollPermission, public testing::WithParamInterface<bool> {};

TEST_P(PermissionQuestion, IsDrawnOverEverythingAndAnsweredByATap) {
  const bool isAllowed = GetParam();
  OverlayCameraRoll roll(runtime, def());
  recordAnswers(roll);
  roll.requestPermission();
  Container& overlay = stage.overlay(Stage::OverlayLevel::System);
  // Searched in the system overlay and not the whole stage, so this also checks which level the
  // question is drawn on.
  auto question = overlay.findDescendant("galleryPermissionQuestion");
  ASSERT_TRUE(question);
  auto beneath = std::make_shared<Container>();  // the app's content under the question
  int tapsBeneath = 0;
  Connection tapping = beneath->onTap.subscribe(this, [&](PointerEvent&) { ++tapsBeneath; });
  stage.addChild(beneath);

  auto button = question->as<Container>()->findDescendant(isAllowed ? "allowButton" : "denyButton");
  ASSERT_TRUE(button);
  Point centre = button->visibleBounds(nullptr).center();
  // Press and release at the same point, 10 ms apart, make a tap that goes through the stage's
  // input like a real one.
  stage.input().pointerDown(0, centre, 0);
  stage.input().pointerUp(0, centre, 10);
  // The tap only posts the answer; this frame takes it, stores it and removes the question.
  runtime.runFrame();

  EXPECT_EQ(roll.permissionStatus(), isAllowed ? PermissionStatus::Granted : PermissionStatus::Denied);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(overlay.findDescendant("galleryPermissionQuestion")) << "the question is taken down";
  EXPECT_EQ(tapsBeneath, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, PermissionQuestion, testing::Bool());

// The app closing between the child's tap on the question and the next frame, when the answer was
// to be taken: the answer never arrives, and a button something still holds answers nothing. The
// device then still has the question unanswered.
TEST_F(CameraRollPermission, AnAnswerLeftBehindByACameraRollThatWentNeverArrives) {
  for (bool isTappedBeforeTheEnd : {true, false}) {
    SCOPED_TRACE(isTappedBeforeTheEnd ? "tapped, then the camera roll went"
                                      : "the camera roll went, then tapped");
    auto roll = std::make_unique<OverlayCameraRoll>(runtime, def());
    recordAnswers(*roll);
    roll->requestPermission();
    // This reference keeps the button alive after the question and its camera roll have gone.
    Ref<> allow = stage.findDescendant("allowButton");
    ASSERT_TRUE(allow);
    PointerEvent tap;
    // A tap before the end leaves an answer posted for the next frame; a tap after the end reaches
    // a button with no camera roll behind it. Either way the frame below must deliver nothing.
    if (isTappedBeforeTheEnd) allow->onTap.emit(tap);
    roll.reset();
    if (!isTappedBeforeTheEnd) allow->onTap.emit(tap);
    runtime.runFrame();
    EXPECT_TRUE(answers.empty());
    // A fresh roll still finds the permission unasked, so neither order stored an answer, and the
    // second round starts from the same state as the first.
    EXPECT_EQ(HeadlessCameraRoll(runtime, def()).permissionStatus(), PermissionStatus::Unknown);
  }
  // A granted request is answered on the next frame, which this camera roll never sees.
  auto granted = std::make_unique<HeadlessCameraRoll>(runtime, def(PermissionStatus::Granted));
  recordAnswers(*granted);
  granted->requestPermission();
  // Destroyed between the request and the frame that would have answered it.
  granted.reset();
  runtime.runFrame();
  EXPECT_TRUE(answers.empty());
}

}  // namespace
