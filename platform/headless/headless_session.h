#pragma once
// One headless run of an app: a stage of the device's size, a virtual clock (1000/60 ms per
// frame), the headless services and the app, driven one script command at a time. The headless
// host runs a whole script through it; tools may drive it command by command and read the tree
// in between.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "platform/headless/headless_host.h"
#include "platform/headless/session_script.h"
#include "platform/services/service_status.h"

namespace pf {

class App;
class Runtime;
class Stage;

class HeadlessSession {
 public:
  // Makes the app at once, on the device `def.options` names (an unknown one plays the default);
  // `log` must outlive the session and gets its messages, one line each.
  HeadlessSession(const HeadlessHostDef& def, std::ostream& log);
  // The app is destroyed before the services and the runtime.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Plays one command. A failure says why it could not be done (a path not on the stage, no
  // question to answer, an output file outside the output folder); such a command did nothing.
  ServiceStatus run(const ScriptCommand& command);
  // The app asked to quit; later commands are not run.
  bool isQuit() const;

  Stage& stage();
  // nullptr when the factory made none.
  App* app();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pf
