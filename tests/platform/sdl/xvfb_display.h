#pragma once
// A virtual X display for the window test: Xvfb on a display number it picks itself, keeping its
// screen in a file that the test reads back.
#include <filesystem>
#include <memory>
#include <string>

#include "support/child_process.h"

namespace pf::testing {

class XvfbDisplay {
 public:
  // Starts Xvfb with a 24-bit `screenSize` ("1280x1024") and waits until it takes clients.
  // `folder` receives the screen file and the server's log.
  XvfbDisplay(const std::filesystem::path& folder, const std::string& screenSize);

  bool isReady() const { return !name_.empty(); }
  const std::string& error() const { return error_; }
  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  std::filesystem::path screenFile() const { return folder_ / "Xvfb_screen0"; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string error_;
};

}  // namespace pf::testing
