// The program: parses the command line and runs the host it asks for.
#include <iostream>

#include "platform/headless/demo_app.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/host_options.h"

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
    std::cerr << "cooking: the window host is not built yet; run a session with --headless --script FILE\n";
    return 1;
  }
  // The demo scene stands in for the app until the app's own factory exists.
  pf::HeadlessHostDef def{parsed.options, COOKING_ASSETS_DIR, pf::makeDemoApp};
  return pf::runHeadlessSession(def, std::cerr);
}
