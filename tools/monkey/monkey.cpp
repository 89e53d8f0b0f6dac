// The monkey: random child input on the real app, across every device profile and several
// languages, with the app's invariants checked after every step. Each session runs in a child
// process, so that a crash or a sanitizer report is seen and survived. A failing session's seed is
// printed and the shortest failing script found (by delta reduction of its lines) is written out.
//
//   monkey [--events N] [--seed S] [--session-events N] [--jobs N] [--out DIR] [--shrink-seconds N]
//   monkey --replay FILE [--device P] [--lang L] [--ads ok|fail|off]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/device_profile.h"
#include "tools/monkey/event_generator.h"
#include "tools/monkey/player.h"

namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"en", "fr", "de", "ja", "ru", "zh-TW", "ko", "pt-BR", "ar", "tr"};
// "ok" stands twice so that half of the picks get it.
const char* const kAdsModes[] = {"ok", "ok", "fail", "off"};

// Exit codes of a session's child process; anything else is a crash or a sanitizer report.
constexpr int kChildHeld = 0;
constexpr int kChildBroken = 3;
constexpr int kChildCannotStart = 4;
// Marks, in a session's record, that the line before it could not be done, and that it opened a dish.
constexpr const char* kUndoneMark = "#undone";
// Both marks start with '#', which no generated line does, so a record can be split again without
// escaping.
constexpr const char* kDishOpenedMark = "#dish opened";

struct Settings {
  long events = 2000;
  uint64_t seed = 1;
  int sessionEvents = 400;
  int jobs = 1;
  fs::path outDir = "out/monkey";
  double shrinkSeconds = 300;
  double sessionTimeoutSeconds = 900;
  std::string replayFile;
  monkey::PlayerDef replay;
};

// Everything one session needs, decided by its seed alone.
struct SessionPlan {
  uint64_t seed = 0;
  monkey::PlayerDef player;
  int events = 0;
};

// The same seed gives the same plan as long as the device table keeps its size and order. With 10
// profiles, seed 23 would take device 3, language 23 / 10 = 2 ("de") and ads mode 23 / 7 = 3
// ("off"). Neighbouring seeds move to the next device first, so even a short run spreads over the
// devices.
SessionPlan planFor(const Settings& s, uint64_t seed, int events) {
  SessionPlan plan;
  plan.seed = seed;
  plan.events = events;
  // Every profile the program knows, from its one table: a new profile joins the monkey's runs.
  const std::vector<pf::DeviceProfile>& devices = pf::deviceProfiles();
  plan.player.device = devices[seed % devices.size()].name;
  plan.player.language = kLanguages[(seed / devices.size()) % std::size(kLanguages)];
  plan.player.ads = kAdsModes[(seed / 7) % std::size(kAdsModes)];
  plan.player.assetsDir = COOKING_ASSETS_DIR;
  // One folder for each seed keeps sessions that run side by side out of each other's files.
  plan.player.workDir = s.outDir / "work" / ("session-" + std::to_string(seed));
  return plan;
}

std::string optionsOf(const monkey::PlayerDef& p) {
  return "--device " + p.device + " --lang " + p.language + " --ads " + p.ads;
}

// Writes straight to the descriptor, with no buffer in the process, so that a line already written
// survives a crash in the step that follows. A short write goes on from where it stopped, and an
// interrupted one is tried again.
void writeLine(int fd, const std::string& line) {
  std::string text = line + "\n";
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<size_t>(n);
  }
}

// In the child: plays `lines` (or, when empty, `events` random ones), writing each line to `record`
// before it runs. Never returns.
[[noreturn]] void playInChild(const SessionPlan& plan, const std::vector<std::string>& lines,
                              const fs::path& record, const fs::path& verdict, const fs::path& log) {
  // From here on whatever the app or a sanitizer prints lands in the log, whose tail the parent
  // quotes when the session crashes.
  int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (logFd >= 0) {
    ::dup2(logFd, STDOUT_FILENO);
    ::dup2(logFd, STDERR_FILENO);
  }
  int recordFd = ::open(record.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  monkey::ScreenParts parts = monkey::readScreenParts(plan.player.assetsDir.string());
  if (recordFd < 0 || !parts.error.empty()) {
    std::fprintf(stderr, "monkey: cannot start: %s\n", parts.error.c_str());
    std::exit(kChildCannotStart);
  }
  // std::exit does not destroy local objects, so the player lives in a block of its own: it is
  // gone before the checks at exit look for leaks.
  int code = kChildHeld;
  {
    monkey::Player player(plan.player, std::move(parts));
    monkey::EventGenerator generator(plan.seed);
    // An empty list means random play. This is why shrinking never tries an empty candidate: it
    // would start a random session instead of an empty one.
    const size_t count = lines.empty() ? static_cast<size_t>(plan.events) : lines.size();
    for (size_t i = 0; i < count && !player.isQuit(); ++i) {
      const std::string line = lines.empty() ? generator.next(player.stage()) : lines[i];
      // Recording first makes the last line of the record the one that was running when the
      // process died.
      writeLine(recordFd, line);
      const bool wasHome = player.isOnHomeScreen();
      monkey::StepResult step = player.play(line);
      if (!step.isDone) writeLine(recordFd, kUndoneMark);
      // Compared around each step, so an opening counts once, at the step that leaves the home
      // screen.
      if (wasHome && !player.isOnHomeScreen()) writeLine(recordFd, kDishOpenedMark);
      if (!step.broken.empty()) {
        // The temporary stream closes at the end of this statement, so the verdict is on disk
        // before the process exits.
        std::ofstream(verdict) << step.broken << "\n";
        code = kChildBroken;
        break;
      }
    }
  }
  ::close(recordFd);
  std::fflush(nullptr);
  std::exit(code);  // leak checks and the like run here, at exit
}

struct Outcome {
  bool isFailure = false;
  std::string kind;                 // "one screen", "crash (signal 11)", "sanitizer report (exit 1)", ...
  std::string detail;               // the invariant's message, or the tail of the log
  std::vector<std::string> played;  // the lines that ran, without those that could not be done
  long attempted = 0;
  int dishesOpened = 0;
};

// Rebuilds the script from a record. "tap a", "#undone", "tap b" gives the one line "tap b" with
// `attempted` 2, since a line that could not be done still used up an event. A line that crashed
// the app has no mark after it and so stays in the script. `dishesOpened` is added to, not reset,
// so the caller starts it at zero.
std::vector<std::string> readRecord(const fs::path& record, long& attempted, int& dishesOpened) {
  std::vector<std::string> played;
  std::ifstream in(record);
  attempted = 0;
  for (std::string line; std::getline(in, line);) {
    if (line == kUndoneMark) {
      if (!played.empty()) played.pop_back();
      continue;
    }
    if (line == kDishOpenedMark) {
      ++dishesOpened;
      continue;
    }
    ++attempted;
    played.push_back(line);
  }
  return played;
}

// With 100 lines in the log and `lines` 40, output starts at index 60; a shorter log is given
// whole, and one that cannot be opened gives an empty string.
std::string tailOf(const fs::path& log, size_t lines) {
  std::ifstream in(log);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  std::string out;
  for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
    out += "  " + all[i] + "\n";
  return out;
}

// One forked session and its files. The constructor starts the process, but nothing here waits for
// it: the owner reaps `pid()` with waitpid, passes the status to outcome(), and calls cleanUp()
// only after that, because outcome() reads the files cleanUp() deletes.
class Child {
 public:
  Child(const Settings& settings, const SessionPlan& plan, const std::vector<std::string>& lines,
        const std::string& tag)
      : plan_(plan), dir_(plan.player.workDir), started_(std::chrono::steady_clock::now()) {
    // Shrinking runs many children in the same folder, one after another; clearing it keeps an
    // earlier verdict or record from being read as this one's.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    record_ = dir_ / (tag + ".record");
    verdict_ = dir_ / (tag + ".verdict");
    log_ = dir_ / (tag + ".log");
    timeoutSeconds_ = settings.sessionTimeoutSeconds;
    // fork copies unwritten stdio buffers. Without this flush the parent's pending output would be
    // written a second time by the child.
    std::fflush(nullptr);
    pid_ = ::fork();
    // playInChild does not return, so only the parent ever leaves this constructor.
    if (pid_ == 0) playInChild(plan_, lines, record_, verdict_, log_);
  }
  pid_t pid() const { return pid_; }
  bool isOverTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count() >
           timeoutSeconds_;
  }
  // May be called again until the process is reaped, since its pid is not given to another process
  // before then. The flag lets outcome() report a hang, where the status alone would look like a
  // crash by signal.
  void kill() {
    ::kill(pid_, SIGKILL);
    isKilled_ = true;
  }
  const SessionPlan& plan() const { return plan_; }

  // `status` is what waitpid gave for this child. The order of the tests matters: the kill flag
  // comes before the signal test, and the exit code means something only when no signal ended the
  // process.
  Outcome outcome(int status) const {
    Outcome o;
    o.played = readRecord(record_, o.attempted, o.dishesOpened);
    if (isKilled_) {
      o.isFailure = true;
      o.kind = "hang";
      o.detail = "the session ran past " + std::to_string(static_cast<int>(timeoutSeconds_)) + " s";
    } else if (WIFSIGNALED(status)) {
      o.isFailure = true;
      o.kind = "crash";
      o.detail = std::string("signal ") + strsignal(WTERMSIG(status)) + "\n" + tailOf(log_, 40);
    } else if (WEXITSTATUS(status) == kChildBroken) {
      std::ifstream in(verdict_);
      std::getline(in, o.detail);
      o.isFailure = true;
      // The kind is the rule's name, the text before the first colon. "ten stacked items: the dish
      // holds 11 ..." gives "ten stacked items", so two failures of one rule match even when their
      // numbers differ.
      o.kind = o.detail.substr(0, o.detail.find(':'));
    } else if (WEXITSTATUS(status) != kChildHeld) {
      o.isFailure = true;
      o.kind = WEXITSTATUS(status) == kChildCannotStart ? "cannot start" : "crash";
      o.detail =
          "exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report?)\n" + tailOf(log_, 40);
    }
    return o;
  }
  void cleanUp() const { fs::remove_all(dir_); }

 private:
  SessionPlan plan_;
  fs::path dir_, record_, verdict_, log_;
  std::chrono::steady_clock::time_point started_;
  double timeoutSeconds_ = 0;
  pid_t pid_ = -1;
  bool isKilled_ = false;
};

// Runs one child to its end (with the time limit) and returns what it did.
Outcome runChild(const Settings& s, const SessionPlan& plan, const std::vector<std::string>& lines,
                 const std::string& tag) {
  // Waits for this child's pid alone. During shrinking other sessions may still be running, and
  // their statuses must be left for the loop in main. Polling without blocking is what lets the
  // time limit be checked.
  Child child(s, plan, lines, tag);
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(child.pid(), &status, WNOHANG);
    if (done == child.pid()) break;
    if (child.isOverTime()) {
      child.kill();
      ::waitpid(child.pid(), &status, 0);
      break;
    }
    ::usleep(20 * 1000);
  }
  Outcome o = child.outcome(status);
  child.cleanUp();
  return o;
}

// Delta reduction (ddmin) of the failing lines: the smallest list found, within the time budget,
// that still fails the same way.
std::vector<std::string> shrink(const Settings& s, const SessionPlan& plan, std::vector<std::string> lines,
                                const std::string& kind, int& tries) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(s.shrinkSeconds);
  // A candidate that fails in another way does not count, or the reduction could drift to a
  // different fault than the one reported.
  auto failsAlike = [&](const std::vector<std::string>& candidate) {
    ++tries;
    Outcome o = runChild(s, plan, candidate, "shrink");
    return o.isFailure && o.kind == kind;
  };
  size_t parts = 2;
  while (lines.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
    // Rounded up, so that `parts` chunks cover the whole list: 10 lines in 4 parts give chunks of
    // 3, 3, 3 and 1. The last may be short, hence the std::min where its end is computed.
    const size_t chunk = (lines.size() + parts - 1) / parts;
    bool isReduced = false;
    for (size_t start = 0; start < lines.size() && std::chrono::steady_clock::now() < deadline;
         start += chunk) {
      std::vector<std::string> without;
      without.insert(without.end(), lines.begin(), lines.begin() + static_cast<long>(start));
      without.insert(without.end(), lines.begin() + static_cast<long>(std::min(lines.size(), start + chunk)),
                     lines.end());
      if (!without.empty() && failsAlike(without)) {
        lines = std::move(without);
        // One chunk is gone, so one part fewer keeps the chunks about the same size. The sweep
        // then starts again from the first line, as a cut that failed before may work on the
        // shorter list.
        parts = std::max<size_t>(parts - 1, 2);
        isReduced = true;
        break;
      }
    }
    if (!isReduced) {
      // At this point each chunk was a single line and none could be left out, so finer cuts do
      // not exist. Otherwise the chunks are halved, down to one line each.
      if (parts >= lines.size()) break;
      parts = std::min(lines.size(), parts * 2);
    }
  }
  return lines;
}

// Writes the full script before shrinking starts, so it is there even if the reduction is
// interrupted. The session's own child must have ended and its folder been cleaned up, because
// shrinking reuses that folder.
void report(const Settings& s, const SessionPlan& plan, const Outcome& failure) {
  std::printf("monkey: seed %llu failed (%s, %s): %s\n", static_cast<unsigned long long>(plan.seed),
              optionsOf(plan.player).c_str(), failure.kind.c_str(), failure.detail.c_str());
  fs::create_directories(s.outDir);
  const fs::path full = s.outDir / ("seed-" + std::to_string(plan.seed) + "-full.session");
  {
    std::ofstream out(full);
    for (auto& line : failure.played) out << line << "\n";
  }
  int tries = 0;
  std::vector<std::string> shortest = shrink(s, plan, failure.played, failure.kind, tries);
  const fs::path file = s.outDir / ("seed-" + std::to_string(plan.seed) + ".session");
  std::ofstream out(file);
  // The heading lines start with '#', which replay() skips, so the file can be played as it is.
  // The options are repeated there because a script alone does not say which device, language and
  // ads mode it failed on.
  out << "# monkey seed " << plan.seed << ": " << failure.kind << "\n"
      << "# " << shortest.size() << " of " << failure.played.size() << " lines, after " << tries << " tries\n"
      << "# replay: monkey --replay " << file.string() << " " << optionsOf(plan.player) << "\n";
  for (auto& line : shortest) out << line << "\n";
  std::printf("monkey: shortest failing script (%zu of %zu lines): %s\n", shortest.size(),
              failure.played.size(), file.string().c_str());
}

// Plays the script in this very process, without a child, so a crash ends the program itself.
// Returns 0 when every rule held, 2 when the script or the app's document cannot be read, and the
// broken-rule code otherwise.
int replay(const Settings& s) {
  std::ifstream in(s.replayFile);
  if (!in) {
    std::fprintf(stderr, "monkey: cannot read %s\n", s.replayFile.c_str());
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  monkey::ScreenParts parts = monkey::readScreenParts(s.replay.assetsDir.string());
  if (!parts.error.empty()) {
    std::fprintf(stderr, "monkey: %s\n", parts.error.c_str());
    return 2;
  }
  monkey::PlayerDef def = s.replay;
  def.workDir = s.outDir / "work" / "replay";
  fs::remove_all(def.workDir);
  monkey::Player player(def, std::move(parts));
  for (size_t i = 0; i < lines.size(); ++i) {
    monkey::StepResult step = player.play(lines[i]);
    if (!step.broken.empty()) {
      // The number counts played lines only: blank lines and '#' lines of the file were dropped
      // before.
      std::printf("monkey: line %zu (%s): %s\n", i + 1, lines[i].c_str(), step.broken.c_str());
      return kChildBroken;
    }
  }
  std::printf("monkey: %zu lines played, every invariant held\n", lines.size());
  return 0;
}

// Each option takes one value, which `value` fetches by moving `i` on. A word without "--" and an
// option at the very end both leave `v` empty and share one message. Out-of-range counts are
// pulled in rather than refused: "--jobs 0" means 1 and "--jobs 100" means 64. A session has at
// least one event, since sessions of none would never bring the total nearer.
std::optional<Settings> parseArguments(int argc, char** argv) {
  Settings s;
  s.replay.assetsDir = COOKING_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v = arg.starts_with("--") ? value() : std::nullopt;
    if (!v) {
      std::fprintf(stderr, "monkey: '%s' needs a value (see the top of tools/monkey/monkey.cpp)\n",
                   arg.c_str());
      return std::nullopt;
    }
    try {
      if (arg == "--events")
        s.events = std::stol(*v);
      else if (arg == "--seed")
        s.seed = std::stoull(*v);
      else if (arg == "--session-events")
        s.sessionEvents = std::max(1, std::stoi(*v));
      else if (arg == "--jobs")
        s.jobs = std::clamp(std::stoi(*v), 1, 64);
      else if (arg == "--out")
        s.outDir = *v;
      else if (arg == "--shrink-seconds")
        s.shrinkSeconds = std::stod(*v);
      else if (arg == "--replay")
        s.replayFile = *v;
      else if (arg == "--device")
        s.replay.device = *v;
      else if (arg == "--lang")
        s.replay.language = *v;
      else if (arg == "--ads")
        s.replay.ads = *v;
      else {
        std::fprintf(stderr, "monkey: unknown option '%s'\n", arg.c_str());
        return std::nullopt;
      }
    } catch (const std::exception&) {
      // The number conversions throw both for text that is no number and for one too large for its
      // type.
      std::fprintf(stderr, "monkey: '%s' is not a value for %s\n", v->c_str(), arg.c_str());
      return std::nullopt;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Settings> parsed = parseArguments(argc, argv);
  if (!parsed) return 2;
  const Settings& s = *parsed;
  if (!s.replayFile.empty()) return replay(s);

  const auto started = std::chrono::steady_clock::now();
  // Owns the children not yet reaped, by pid.
  std::map<pid_t, std::unique_ptr<Child>> running;
  // Sessions end early when the child leaves the app (the exit question's yes): new ones start
  // until the events played reach the number asked for.
  long inFlight = 0, played = 0;
  int sessions = 0, failures = 0, dishesOpened = 0;
  uint64_t nextSeed = s.seed;
  std::map<std::string, int> perDevice;
  // `inFlight` holds the events promised to running sessions. For 1000 events, sessions of 400 and
  // three jobs, the first three get 400, 400 and 200. If the first stops after 150, then 150 are
  // played and 600 in flight, so a new session gets the missing 250.
  while (played + inFlight < s.events || !running.empty()) {
    while (played + inFlight < s.events && static_cast<int>(running.size()) < s.jobs) {
      const int events = static_cast<int>(std::min<long>(s.sessionEvents, s.events - played - inFlight));
      SessionPlan plan = planFor(s, nextSeed++, events);
      inFlight += events;
      auto child = std::make_unique<Child>(s, plan, std::vector<std::string>{}, "session");
      // std::move only casts here; the pointer is emptied inside emplace, after child->pid() has
      // been read.
      running.emplace(child->pid(), std::move(child));
    }
    int status = 0;
    pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (done <= 0) {
      // A killed child is not removed here. A later waitpid reaps it, and it goes through the same
      // accounting as the others.
      for (auto& [pid, child] : running)
        if (child->isOverTime()) child->kill();
      ::usleep(20 * 1000);
      continue;
    }
    auto it = running.find(done);
    if (it == running.end()) continue;
    std::unique_ptr<Child> child = std::move(it->second);
    running.erase(it);
    Outcome o = child->outcome(status);
    child->cleanUp();
    ++sessions;
    played += o.attempted;
    // Gives back the whole promise, not just the events attempted; the difference is what later
    // sessions make up.
    inFlight -= child->plan().events;
    dishesOpened += o.dishesOpened;
    ++perDevice[child->plan().player.device];
    if (o.isFailure) {
      ++failures;
      // Holds up this loop while it shrinks: no new session starts meanwhile, though those already
      // running carry on.
      report(s, child->plan(), o);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "monkey: %ld events in %d sessions (seeds %llu to %llu), %d dishes opened, %d failing, %.0f s\n",
      played, sessions, static_cast<unsigned long long>(s.seed),
      static_cast<unsigned long long>(nextSeed - 1), dishesOpened, failures, seconds);
  for (auto& [device, count] : perDevice) std::printf("monkey:   %s: %d sessions\n", device.c_str(), count);
  // Only the sessions' working folders go; the failing scripts lie directly in the output folder
  // and stay.
  fs::remove_all(s.outDir / "work");
  return failures == 0 ? 0 : 1;
}
