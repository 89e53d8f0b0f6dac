// The program: parses the command line, finds its installed files and runs the host it asks for.
// Its main() is SDL's entry point as well (SDL_main on Android, platform/sdl/program_entry.h).
#include <chrono>
#include <cstdint>
#include <iostream>

#include "platform/headless/headless_host.h"
#include "platform/host/host_options.h"
#include "platform/host/installed_files.h"
#include "platform/sdl/program_entry.h"
#include "platform/sdl/window_host.h"
#include "shell/cooking_app.h"

#if defined(__ANDROID__)
#include "platform/backends/android/apk_assets.h"
#endif

namespace {

// The installed files: the APK's own assets on Android; on the desktop the folder or archive
// beside the program, or the archive the command line names.
pf::InstalledFilesOpen installedFiles(const pf::HostOptions& options, const char* argv0) {
#if defined(__ANDROID__)
  (void)options;
  (void)argv0;
  return {pf::apkAssets(), {}};
#else
  return pf::openInstalledFiles(pf::executableDir(argv0), options.assetsArchive);
#endif
}

}  // namespace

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
  pf::InstalledFilesOpen files = installedFiles(parsed.options, argc > 0 ? argv[0] : nullptr);
  if (!files.isOk()) {
    std::cerr << "cooking: " << files.problem << "\n";
    return 1;
  }
  app::CookingAppOptions appOptions;
  appOptions.grownUpsGate = parsed.options.grownUpsGate;
  // A headless run asks the gate's questions of a fixed seed, so that a script plays out the same
  // every time; the window's differ from run to run.
  if (!parsed.options.isHeadless)
    appOptions.gateSeed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The app's document is read while the host starts.
  pf::AppFactory makeApp = app::makeCookingAppReadingAhead(files.assets, appOptions);
  if (!parsed.options.isHeadless) {
    int exitCode = pf::runWindowHost(parsed.options, makeApp, files.assets);
    if (exitCode != pf::kWindowHostNoDisplay) return exitCode;
    std::cerr << "cooking: no display to open a window on; run a session with --headless --script FILE\n";
    return 1;
  }
  pf::HeadlessHostDef def{.options = parsed.options, .assets = files.assets, .makeApp = makeApp};
  return pf::runHeadlessSession(def, std::cerr);
}
