/*
 * Starts other programs with posix_spawnp, either as a child owned by an object or as one blocking
 * run that collects standard output. Both ways go through one spawn helper, which builds the
 * argument and environment arrays, while the caller prepares the file actions that redirect the
 * child's streams. The owned child is polled without blocking, and its raw status is kept once it
 * has been reaped, so later questions are answered from the object's state. The remaining
 * functions search PATH for a program and put the build's emulator words in front of a built
 * program's path.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

// The build's emulator command, its words separated by '|'; empty for a native build.
#ifndef COOKING_PROGRAM_EMULATOR
#define COOKING_PROGRAM_EMULATOR ""
#endif

namespace pf::testing {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Inherited entries that setEnv overrides are dropped first, so a name is not listed twice:
// PATH=/a with setEnv PATH=/b leaves just PATH=/b.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& setEnv) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    std::string name = entry.substr(0, entry.find('='));
    if (!setEnv.count(name)) out.push_back(entry);
  }
  for (auto& [name, value] : setEnv) out.push_back(name + "=" + value);
  return out;
}

// The result points into the given strings and ends with the null that exec-style arrays need, so
// the strings must outlive it unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& setEnv,
            posix_spawn_file_actions_t* actions, std::string& error) {
  std::vector<std::string> env = environmentWith(setEnv);
  std::vector<char*> argvPointers = pointers(argv), envPointers = pointers(env);
  pid_t pid = -1;
  // posix_spawnp returns its error number instead of setting errno, hence strerror(rc).
  int rc = posix_spawnp(&pid, argvPointers[0], actions, nullptr, argvPointers.data(), envPointers.data());
  if (rc != 0) {
    error = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return -1;
  }
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(const ChildProcessDef& def) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string output = def.outputFile.empty() ? std::string("/dev/null") : def.outputFile.string();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // Must follow the opening of stdout: stderr becomes a copy of it, so both share one file and one
  // write offset.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_ = spawn(def.argv, def.setEnv, &actions, error_);
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || hasExited()) return;
  // Politely first, so that the X server removes its lock file.
  constexpr double kGraceMs = 5000;
  terminate();
  // A child ended by a signal gives no exit code, so isReaped_ is checked too; otherwise SIGKILL
  // would go to a pid already given up.
  if (waitForExit(kGraceMs) || isReaped_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, &rawStatus_, 0);
}

// A child that never started counts as exited. After reaping, waitpid is not called again, since
// the system may reuse the pid.
bool ChildProcess::hasExited() {
  if (pid_ <= 0) return true;
  if (isReaped_) return true;
  if (waitpid(pid_, &rawStatus_, WNOHANG) == pid_) isReaped_ = true;
  return isReaped_;
}

std::optional<int> ChildProcess::waitForExit(double timeoutMs) {
  auto deadline = SteadyClock::now() + std::chrono::duration<double, std::milli>(timeoutMs);
  while (!hasExited() && SteadyClock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Tests isReaped_ because hasExited() is also true for a child that never started; that case, a
  // timeout and death by signal all give nullopt.
  if (!isReaped_ || !WIFEXITED(rawStatus_)) return std::nullopt;
  return WEXITSTATUS(rawStatus_);
}

void ChildProcess::terminate() {
  if (!hasExited()) kill(pid_, SIGTERM);
}

ToolRun runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& setEnv,
                double timeoutMs) {
  ToolRun run;
  int fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child; the dup2 copy on stdout stays
  // open there.
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string error;
  pid_t pid = spawn(argv, setEnv, &actions, error);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go, or read would never report end of file.
  close(fds[1]);
  if (pid <= 0) {
    close(fds[0]);
    return run;
  }
  auto deadline = SteadyClock::now() + std::chrono::duration<double, std::milli>(timeoutMs);
  char buffer[4096];
  for (;;) {
    int leftMs = int(std::chrono::duration<double, std::milli>(deadline - SteadyClock::now()).count());
    if (leftMs <= 0) break;
    pollfd p{.fd = fds[0], .events = POLLIN, .revents = 0};
    if (poll(&p, 1, leftMs) <= 0) break;
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.output.append(buffer, size_t(n));
  }
  close(fds[0]);
  int status = 0;
  // Output can end before the process does, so exiting is awaited separately, under the same
  // deadline. After a timeout the output read so far is returned and exitCode keeps its initial
  // value.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (SteadyClock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

std::optional<std::filesystem::path> findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // With "/a:/b" start goes 0, 3, 6 and stops past size 5; the <= lets an empty last entry be
  // tried as well.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::vector<std::string> builtProgramCommand(const std::filesystem::path& program) {
  std::vector<std::string> argv;
  std::string_view emulator = COOKING_PROGRAM_EMULATOR;
  while (!emulator.empty()) {
    // The min turns npos into the full length for the last word. Empty words are skipped: "a||b"
    // gives a, b, then the program.
    size_t end = std::min(emulator.find('|'), emulator.size());
    if (end > 0) argv.emplace_back(emulator.substr(0, end));
    emulator.remove_prefix(std::min(end + 1, emulator.size()));
  }
  argv.push_back(program.string());
  return argv;
}

}  // namespace pf::testing
