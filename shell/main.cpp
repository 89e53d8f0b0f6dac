// The program: parses the command line and runs the host it asks for.
#include <iostream>

#include "platform/headless/headless_host.h"
#include "platform/headless/host_options.h"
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
  if (!parsed.options.isHeadless) {
    int exitCode = pf::runWindowHost(parsed.options, app::makeCookingApp, COOKING_ASSETS_DIR);
    if (exitCode != pf::kWindowHostNoDisplay) return exitCode;
    std::cerr << "cooking: no display to open a window on; run a session with --headless --script FILE\n";
    return 1;
  }
  pf::HeadlessHostDef def{parsed.options, COOKING_ASSETS_DIR, app::makeCookingApp};
  return pf::runHeadlessSession(def, std::cerr);
}
