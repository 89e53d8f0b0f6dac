/*
 * Each play() call works on the one session the constructor builds, so what a line does to the app
 * is still there for the next; the invariants are then checked against that session's stage and
 * app.
 */
#include "tools/monkey/player.h"

#include "platform/headless/session_script.h"
#include "platform/runtime/app.h"
#include "shell/cooking_app.h"

namespace monkey {

Player::Player(const PlayerDef& def, ScreenParts parts) : invariants_(std::move(parts)) {
  options_.isHeadless = true;
  options_.deviceProfile = def.device;
  options_.language = def.language;
  options_.outDir = (def.workDir / "out").string();
  options_.dataDir = (def.workDir / "data").string();
  // Anything but "fail" or "off" selects Ok, a misspelt mode included.
  options_.ads = def.ads == "fail"  ? pf::AdsMode::Fail
                 : def.ads == "off" ? pf::AdsMode::Off
                                    : pf::AdsMode::Ok;
  std::filesystem::create_directories(options_.outDir);
  host_ = pf::HeadlessHostDef{
      .options = options_, .assets = pf::assetFolder(def.assetsDir), .makeApp = app::makeCookingApp};
  session_ = std::make_unique<pf::HeadlessSession>(host_, log_);
}

Player::~Player() = default;

bool Player::isOnHomeScreen() {
  pf::App* app = session_->app();
  return app && app->currentScene() == "Scene 1";
}

StepResult Player::play(const std::string& line) {
  StepResult result;
  pf::SessionScript script = pf::parseSessionScript(line);
  // Exactly one command per line; otherwise nothing runs and the invariants are not checked.
  if (!script.isOk() || script.commands.size() != 1) {
    result.isDone = false;
    return result;
  }
  if (!session_->isQuit()) result.isDone = static_cast<bool>(session_->run(script.commands.front()));
  // Checked even when the command failed, but skipped when there is no app.
  if (pf::App* app = session_->app()) result.broken = invariants_.check(session_->stage(), *app);
  return result;
}

}  // namespace monkey
