#pragma once
// Plays session-script lines on the real app in-process, through the headless host's session, and
// checks the invariants after every line.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/headless_session.h"
#include "tools/monkey/invariants.h"

namespace monkey {

struct PlayerDef {
  std::string device = "android-phone";
  std::string language = "en";
  std::string ads = "ok";  // ok, fail, off
  std::filesystem::path assetsDir;
  std::filesystem::path workDir;  // the session's output and data folders go here
};

struct StepResult {
  bool isDone = true;  // false: the line could not be done (nothing happened)
  std::string broken;  // the invariant that no longer holds, if any
};

class Player {
 public:
  Player(const PlayerDef& def, ScreenParts parts);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Runs one line (it must parse); then checks the invariants.
  StepResult play(const std::string& line);
  bool isQuit() const { return session_->isQuit(); }
  bool isOnHomeScreen();
  pf::Stage& stage() { return session_->stage(); }

 private:
  pf::HostOptions options_;
  pf::HeadlessHostDef host_;
  std::ostringstream log_;
  std::unique_ptr<pf::HeadlessSession> session_;
  Invariants invariants_;
};

}  // namespace monkey
