#include "xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace pf::testing {

XvfbDisplay::XvfbDisplay(const std::filesystem::path& folder, const std::string& screenSize)
    : folder_(folder) {
  std::filesystem::create_directories(folder_);
  // Xvfb writes the display number it chose to this pipe once it is ready (-displayfd); only
  // the write end is left open across exec.
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "cannot make a pipe for Xvfb";
    return;
  }
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  server_ = std::make_unique<ChildProcess>(ChildProcessDef{
      .argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screenSize + "x24", "-fbdir",
               folder_.string(), "-nolisten", "tcp", "-noreset"},
      .outputFile = folder_ / "xvfb.log"});
  close(fds[1]);
  if (!server_->isStarted()) {
    error_ = server_->error();
    close(fds[0]);
    return;
  }
  std::string number;
  constexpr int kStartTimeoutMs = 20000;
  pollfd p{.fd = fds[0], .events = POLLIN, .revents = 0};
  char c = 0;
  while (poll(&p, 1, kStartTimeoutMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start (see " + (folder_ / "xvfb.log").string() + ")";
    return;
  }
  name_ = ":" + number;
}

}  // namespace pf::testing
