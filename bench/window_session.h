#pragma once
// The real program in a 1080 x 1920 window on a virtual X display (Xvfb, large enough that the
// window is not scaled down), played with xdotool as a child plays it, for the window benchmarks.
// The program prints one line a frame (COOKING_FRAME_STATS=frames): the frame's step from its input
// to its present and how many pixels it drew; a benchmark cuts the session into phases by those
// lines and reads the process's processor time and memory from /proc. Where a tap lands is read
// from the app itself, run in-process at the same screens (the stage is the window, unscaled).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame_memcpy.h"
#include "platform/sdl/xvfb_display.h"
#include "support/child_process.h"

namespace bench::window {

namespace fs = std::filesystem;
using pf::testing::ChildProcess;
using pf::testing::ChildProcessDef;

inline const fs::path& program() {
  static const fs::path path = fs::path(COOKING_BINARY_DIR) / "cooking";
  return path;
}

inline void sleepSeconds(double s) {
  std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

inline double nowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor seconds (user and system) process `pid` has used so far.
inline double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  double utime = 0, stime = 0;
  fields >> utime >> stime;
  return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// One "VmRSS" / "VmHWM" line of /proc/PID/status, in megabytes.
inline double statusMegabytes(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

struct Display {
  explicit Display(const std::string& name = "window")
      : folder(fs::temp_directory_path() / ("cooking-bench-" + name + "-" + std::to_string(getpid()))) {
    if (!pf::testing::findOnPath("Xvfb") || !pf::testing::findOnPath("xdotool")) return;
    xvfb = std::make_unique<pf::testing::XvfbDisplay>(folder, "1200x2400");
  }
  ~Display() {
    xvfb.reset();
    fs::remove_all(folder);
  }
  bool isReady() const { return xvfb && xvfb->isReady(); }
  std::map<std::string, std::string> env() const {
    return {{"DISPLAY", xvfb->name()}, {"SDL_VIDEODRIVER", "x11"}};
  }
  fs::path folder;
  std::unique_ptr<pf::testing::XvfbDisplay> xvfb;
};

enum class Renderer { Software, Gl };
inline const char* nameOf(Renderer r) {
  return r == Renderer::Software ? "software" : "llvmpipe";
}
// Both renderers are asked for by name: the program's own choice may change.
inline std::map<std::string, std::string> rendererEnv(Renderer r) {
  return {{"SDL_RENDER_DRIVER", r == Renderer::Software ? "software" : "opengl"}};
}

// One frame as the program reported it.
struct Frame {
  double stepMs = 0;      // its input handled, its update, its drawing and present
  int64_t drawnPx = 0;    // pixels drawn and presented; 0: nothing shown
  double latencyMs = -1;  // from the first input it shows to its present; -1: no input
};

// The frames of a phase of a session.
struct Phase {
  std::vector<Frame> frames;
  int drawn() const {
    int n = 0;
    for (const Frame& f : frames) n += f.drawnPx > 0 ? 1 : 0;
    return n;
  }
  // The longest step of any frame, drawn or not.
  double maxStepMs() const {
    double m = 0;
    for (const Frame& f : frames) m = std::max(m, f.stepMs);
    return m;
  }
  // The mean step of the frames that drew something.
  double meanDrawnStepMs() const {
    double sum = 0;
    int n = 0;
    for (const Frame& f : frames)
      if (f.drawnPx > 0) sum += f.stepMs, ++n;
    return n ? sum / n : 0;
  }
  double maxLatencyMs() const {
    double m = -1;
    for (const Frame& f : frames) m = std::max(m, f.latencyMs);
    return m;
  }
  int over(double ms) const {
    int n = 0;
    for (const Frame& f : frames) n += f.stepMs > ms ? 1 : 0;
    return n;
  }
};

// The program's standard error, read as it grows.
class LogReader {
 public:
  explicit LogReader(fs::path path) : path_(std::move(path)) {}
  // Reads what was added since the last call; returns whether a new frame drew something.
  bool poll() {
    std::ifstream in(path_);
    in.seekg(offset_);
    std::string line;
    bool hasNewFrame = false;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line still being written
      offset_ += std::streamoff(line.size() + 1);
      text_ += line + "\n";
      std::smatch m;
      static const std::regex frame(
          R"(window: frame at [0-9.]+ ms: .* step ([0-9.]+) ms, (\d+) px drawn(, input to present (\d+) ms)?)");
      if (std::regex_search(line, m, frame)) {
        Frame f;
        f.stepMs = std::stod(m[1]);
        f.drawnPx = std::stoll(m[2]);
        if (m[4].matched) f.latencyMs = std::stod(m[4]);
        frames_.push_back(f);
        if (f.drawnPx > 0) hasNewFrame = true, lastDrawnStepMs_ = f.stepMs;
      }
    }
    return hasNewFrame;
  }
  size_t frameCount() const { return frames_.size(); }
  double lastDrawnStepMs() const { return lastDrawnStepMs_; }
  Phase since(size_t first) const {
    Phase p;
    if (first < frames_.size()) p.frames.assign(frames_.begin() + long(first), frames_.end());
    return p;
  }
  const std::string& text() const { return text_; }
  // The last `n` lines, for saying what the program was doing when a session went wrong.
  std::string tail(int n) const {
    size_t at = text_.size();
    for (int i = 0; i <= n && at != std::string::npos && at > 0; ++i) at = text_.rfind('\n', at - 1);
    return at == std::string::npos ? text_ : text_.substr(at + 1);
  }

 private:
  fs::path path_;
  std::streamoff offset_ = 0;
  std::string text_;
  std::vector<Frame> frames_;
  double lastDrawnStepMs_ = 0;
};

struct Point {
  int x = 0, y = 0;
};

// The program in its window on `display`, with frame lines on, driven by xdotool. The data folder
// is fresh, the gallery permission granted (no question in the way) and the adverts off (no
// interstitial over the next tap).
class ProgramRun {
 public:
  ProgramRun(Display& display, Renderer renderer, const std::string& name)
      : display_(display), log_(display.folder / (name + ".log")), reader_(log_) {
    auto env = display.env();
    env["COOKING_FRAME_STATS"] = "frames";
    for (auto& [k, v] : rendererEnv(renderer)) env[k] = v;
    fs::remove_all(display.folder / (name + "-data"));
    dataDir_ = display.folder / (name + "-data");
    process_ = std::make_unique<ChildProcess>(
        ChildProcessDef{.argv = {program().string(), "--data-dir", dataDir_.string(), "--gallery-permission",
                                 "granted", "--ads", "off"},
                        .setEnv = env,
                        .outputFile = log_});
  }
  ~ProgramRun() { process_->terminate(), process_->waitForExit(5000); }
  pid_t pid() const { return process_->pid(); }
  const fs::path& dataDir() const { return dataDir_; }

  bool waitForWindow() {
    for (int i = 0; i < 200 && window_.empty(); ++i) {
      std::istringstream ids(xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid())}).output);
      ids >> window_;
      if (window_.empty()) sleepSeconds(0.05);
    }
    return !window_.empty();
  }
  // The renderer the program says it draws with ("software", "opengl", ...).
  std::string rendererName() {
    reader_.poll();
    std::smatch m;
    static const std::regex line(R"(, renderer ([A-Za-z0-9_]+))");
    return std::regex_search(reader_.text(), m, line) ? m[1].str() : std::string();
  }
  bool isRunning() { return !process_->hasExited(); }

  void click(Point p) {
    xdotool({"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y), "click", "1"});
  }
  // A finger dragged along a row in eight steps of 12 ms and lifted: the row glides on.
  void swipe(int fromX, int toX, int y) {
    std::vector<std::string> args = {"mousemove",       "--window",  window_, std::to_string(fromX),
                                     std::to_string(y), "mousedown", "1"};
    for (int i = 1; i <= 8; ++i)
      args.insert(args.end(),
                  {"mousemove", "--window", window_, std::to_string(fromX + (toX - fromX) * i / 8),
                   std::to_string(y), "sleep", "0.012"});
    args.insert(args.end(), {"mouseup", "1"});
    xdotool(args);
  }
  // Ctrl + wheel about `p`, the window's pinch: `notches` steps a frame apart, out (> 0) or in.
  void wheelPinch(Point p, int notches) {
    xdotool({"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y), "keydown", "ctrl",
             "click", "--repeat", std::to_string(std::abs(notches)), "--delay", "17", notches > 0 ? "4" : "5",
             "keyup", "ctrl"});
  }

  LogReader& log() { return reader_; }
  size_t mark() {
    reader_.poll();
    return reader_.frameCount();
  }
  // Waits until the program has run a frame since `since` and then drawn none for `quietS` (it
  // rests: frames that draw nothing may go on, the resting figures count their cost), timing the
  // reference copy between looks; false after `timeoutS`.
  bool settle(FrameMemcpy& memcpy, size_t since, double quietS = 0.15, double timeoutS = 20) {
    return waitForRest(&memcpy, since, quietS, timeoutS);
  }
  // The same without the reference (for figures that have none, such as memory).
  bool rest(size_t since, double quietS = 0.15, double timeoutS = 20) {
    return waitForRest(nullptr, since, quietS, timeoutS);
  }
  // Cores the process keeps busy over the next `seconds`, timing the reference copy meanwhile.
  double coresOver(FrameMemcpy& memcpy, double seconds) {
    const double before = cpuSeconds(pid()), start = nowSeconds();
    while (nowSeconds() - start < seconds) {
      memcpy.timeOnce();
      sleepSeconds(0.1);
    }
    return (cpuSeconds(pid()) - before) / (nowSeconds() - start);
  }
  double residentMegabytes() const { return statusMegabytes(pid(), "VmRSS"); }
  double peakResidentMegabytes() const { return statusMegabytes(pid(), "VmHWM"); }

  // Dishes the app has opened so far, from its analytics log (one "Game Opened" event each).
  int dishesOpened() const {
    std::ifstream in(dataDir_ / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find("\"Game Opened\"") != std::string::npos ? 1 : 0;
    return n;
  }
  // Waits until the app has opened `count` dishes; false after `timeoutS`.
  bool waitForDishesOpened(int count, double timeoutS = 20) {
    for (const double start = nowSeconds(); nowSeconds() - start < timeoutS; sleepSeconds(0.02))
      if (dishesOpened() >= count) return true;
    return false;
  }

  // Pictures in the gallery so far.
  size_t galleryCount() const {
    std::error_code ec;
    size_t n = 0;
    for (auto it = fs::directory_iterator(dataDir_ / "gallery", ec); !ec && it != fs::directory_iterator();
         ++it)
      n += it->path().extension() == ".png" ? 1 : 0;
    return n;
  }

  void key(const std::string& name) { xdotool({"key", "--window", window_, name}); }

 private:
  bool waitForRest(FrameMemcpy* memcpy, size_t since, double quietS, double timeoutS) {
    const double start = nowSeconds();
    double lastFrame = start, lastCopy = 0;
    while (nowSeconds() - start < timeoutS) {
      // A copy every 50 ms at most: on two cores the reference takes a little from the program.
      if (memcpy && nowSeconds() - lastCopy >= 0.05) memcpy->timeOnce(), lastCopy = nowSeconds();
      sleepSeconds(0.01);
      if (reader_.poll()) lastFrame = nowSeconds();
      // A frame is reported once drawn: a quiet shorter than the frames themselves may be the
      // middle of the next one.
      const double quiet = std::max(quietS, 1.5 * reader_.lastDrawnStepMs() / 1000);
      if (reader_.frameCount() > since && nowSeconds() - lastFrame >= quiet) return true;
      if (!isRunning()) return false;
    }
    return false;
  }
  pf::testing::ToolRun xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return pf::testing::runTool(args, display_.env());
  }

  Display& display_;
  fs::path log_;
  fs::path dataDir_;
  LogReader reader_;
  std::unique_ptr<ChildProcess> process_;
  std::string window_;
};

}  // namespace bench::window
