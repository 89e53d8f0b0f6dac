// The program: parses the command line, finds its installed files and runs the host it asks for.
#include <chrono>
#include <cstdint>
#include <iostream>

#include "platform/headless/headless_host.h"
#include "platform/host/host_options.h"
#include "platform/host/installed_files.h"
#include "platform/sdl/window_host.h"
#include "shell/cooking_app.h"

int main(int argc, char** argv) {
  pf::HostOptionsParse parsed = pf::parseHostOptions(argc, argv);
  if (!parsed.isOk()) {
    std::cerr << "cooking: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.isHelpRequested) {
    std::cout << pf::hostOptionsHelp("cooking");
    return 0;
  }
  std::filesystem::path programDir = pf::executableDir(argc > 0 ? argv[0] : nullptr);
  std::optional<std::filesystem::path> assetsDir = pf::findInstalledFiles(programDir);
  if (!assetsDir) {
    std::cerr << "cooking: " << pf::installedFilesError(programDir) << "\n";
    return 1;
  }
  app::CookingAppOptions appOptions;
  appOptions.grownUpsGate = parsed.options.grownUpsGate;
  // A headless run asks the gate's questions of a fixed seed, so that a script plays out the same
  // every time; the window's differ from run to run.
  if (!parsed.options.isHeadless)
    appOptions.gateSeed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The app's document is read while the host starts.
  pf::AppFactory makeApp = app::makeCookingAppReadingAhead(*assetsDir, appOptions);
  if (!parsed.options.isHeadless) {
    int exitCode = pf::runWindowHost(parsed.options, makeApp, *assetsDir);
    if (exitCode != pf::kWindowHostNoDisplay) return exitCode;
    std::cerr << "cooking: no display to open a window on; run a session with --headless --script FILE\n";
    return 1;
  }
  pf::HeadlessHostDef def{.options = parsed.options, .assetsDir = *assetsDir, .makeApp = makeApp};
  return pf::runHeadlessSession(def, std::cerr);
}
