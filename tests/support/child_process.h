#pragma once
// Programs the window test starts: the X server, the app, xdotool. Started directly with an
// argument vector (no shell), so paths and arguments are passed as they are.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pf::testing {

struct ChildProcessDef {
  std::vector<std::string> argv;                // argv[0] is looked up on PATH
  std::map<std::string, std::string> setEnv{};  // added to (or replacing) this process's environment
  std::filesystem::path outputFile;             // stdout and stderr go here; empty: /dev/null
};
// Descriptors of this process without close-on-exec stay open in the child.

class ChildProcess {
 public:
  explicit ChildProcess(const ChildProcessDef& def);
  // Ends the child if it still runs: SIGTERM, then SIGKILL after a grace period.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool isStarted() const { return pid_ > 0; }
  const std::string& error() const { return error_; }
  pid_t pid() const { return pid_; }

  // The exit status once the child has exited (waiting up to `timeoutMs`); nullopt while it runs
  // or when it was ended by a signal.
  std::optional<int> waitForExit(double timeoutMs);
  bool hasExited();
  // SIGTERM, the polite way to close a program.
  void terminate();

 private:
  pid_t pid_ = -1;
  bool isReaped_ = false;
  int rawStatus_ = 0;
  std::string error_;
};

struct ToolRun {
  int exitCode = -1;
  std::string output;  // stdout
};

// Runs a program to its end (at most `timeoutMs`) and collects its standard output.
ToolRun runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& setEnv,
                double timeoutMs = 20000);

// The argument vector that starts `program`, a program of this build, without arguments yet: the
// program itself, or the emulator that runs it when the build is for another processor (the build's
// CMAKE_CROSSCOMPILING_EMULATOR, which qemu-user's binfmt registration may not have made needless).
std::vector<std::string> builtProgramCommand(const std::filesystem::path& program);

// The program's path when it is on PATH.
std::optional<std::filesystem::path> findOnPath(const std::string& program);

}  // namespace pf::testing
