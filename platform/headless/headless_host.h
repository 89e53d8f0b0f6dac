#pragma once
// The headless host: plays a device without a window, running a session script on a virtual
// clock (1000/60 ms per frame) and writing what the script asks for under the output folder.
#include <iosfwd>

#include "platform/files/asset_source.h"
#include "platform/host/host_options.h"
#include "platform/runtime/app.h"

namespace pf {

struct HeadlessHostDef {
  HostOptions options;
  Assets assets;       // required: the app's installed files (fonts/ among them)
  AppFactory makeApp;  // may return nullptr: the session runs on an empty stage
};

// Exit codes of a headless run.
inline constexpr int kExitScriptRan = 0;
inline constexpr int kExitScriptFailed = 1;  // a line could not be done, or the script is unreadable

// Runs the session in `def.options.scriptPath`. Messages, one line each, go to `log`; a failure
// names the script and line. The app is destroyed before the services and the runtime.
int runHeadlessSession(const HeadlessHostDef& def, std::ostream& log);

}  // namespace pf
