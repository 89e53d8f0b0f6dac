#pragma once
// The desktop host: the app in a window playing the device profile of the command line. The stage
// is the one the device gives the app (see platform/host/device_stage.h), shown scaled to fit the
// window and turned when the device is held sideways; input, activation, the back key
// and full screen come from the desktop (see host_events.h). Frames follow the display while
// something changes and stop while nothing does.
#include "platform/files/asset_source.h"
#include "platform/host/host_options.h"
#include "platform/runtime/app.h"

namespace pf {

// Exit codes of a window run.
inline constexpr int kWindowHostQuit = 0;       // the app left or the window was closed
inline constexpr int kWindowHostFailed = 1;     // a one-line message on stderr says why
inline constexpr int kWindowHostNoDisplay = 3;  // no desktop to open a window on; nothing was run

// Runs the app made by `factory` (which may return nullptr: an empty stage) until it quits.
// `assets` are the app's installed files. Blocks; call from the main thread.
int runWindowHost(const HostOptions& options, const AppFactory& factory, Assets assets);

}  // namespace pf
