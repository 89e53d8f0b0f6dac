// The real program in a 1080 x 1920 window on a virtual X display (Xvfb, large enough that the
// window is not scaled down), with the software renderer and with GL (llvmpipe): processor time
// over a fixed interval from /proc while the home screen and a dish rest, the work per drawn frame
// while the home strip glides (as the program's COOKING_FRAME_STATS reports it), against a plain
// full-frame copy timed in the same run; and the time from process start to the first complete
// frame against a trivial SDL window program's first frame. The renderers' runs are interleaved
// and repeated; the figures are medians. Skipped without Xvfb or xdotool.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/render/sdl_handles.h"
#include "platform/sdl/xvfb_display.h"
#include "support/child_process.h"

namespace fs = std::filesystem;
using pf::testing::ChildProcess;
using pf::testing::ChildProcessDef;

namespace {

constexpr int kRepeats = 3;
constexpr double kIntervalS = 3;
const fs::path kProgram = fs::path(COOKING_BINARY_DIR) / "cooking";

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void sleepSeconds(double s) {
  std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

// Processor seconds (user and system) the process has used so far.
double cpuSeconds(pid_t pid) {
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

// Cores the process keeps busy over the next `seconds`.
double coresOver(pid_t pid, double seconds) {
  double before = cpuSeconds(pid);
  sleepSeconds(seconds);
  return (cpuSeconds(pid) - before) / seconds;
}

struct Display {
  Display() : folder(fs::temp_directory_path() / ("cooking-bench-window-" + std::to_string(getpid()))) {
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

// The program in its window, driven by xdotool.
class WindowRun {
 public:
  WindowRun(Display& display, bool isSoftware, const std::string& name) : display_(display) {
    log_ = display.folder / (name + ".log");
    auto env = display.env();
    env["COOKING_FRAME_STATS"] = "1";
    if (isSoftware) env["SDL_RENDER_DRIVER"] = "software";
    process_ = std::make_unique<ChildProcess>(ChildProcessDef{
        .argv = {kProgram.string(), "--data-dir", (display.folder / (name + "-data")).string()},
        .setEnv = env,
        .outputFile = log_});
  }
  ~WindowRun() { process_->terminate(), process_->waitForExit(5000); }
  pid_t pid() const { return process_->pid(); }

  bool waitForWindow() {
    for (int i = 0; i < 100 && window_.empty(); ++i) {
      std::istringstream ids(xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid())}).output);
      ids >> window_;
      if (window_.empty()) sleepSeconds(0.1);
    }
    return !window_.empty();
  }
  // Milliseconds from the start of the process to its first frame, from its own report.
  std::optional<double> firstFrameMs() const {
    std::regex line(R"(first frame shown ([0-9.]+) ms after the window opened, (complete|artwork))");
    std::smatch m;
    std::string text = logText();
    if (!std::regex_search(text, m, line)) return std::nullopt;
    return std::stod(m[1]);
  }
  void click(int x, int y) {
    xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
  }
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
  // The mean work per drawn frame of the program's reports since `fromLine`, weighted by frames.
  double meanWorkMs(size_t fromLine, size_t& lines) const {
    std::regex report(R"((\d+) drawn; work per drawn frame mean ([0-9.]+))");
    std::istringstream in(logText());
    double sum = 0, frames = 0;
    size_t n = 0;
    for (std::string l; std::getline(in, l); ++n) {
      std::smatch m;
      if (n < fromLine || !std::regex_search(l, m, report)) continue;
      sum += std::stod(m[1]) * std::stod(m[2]);
      frames += std::stod(m[1]);
    }
    lines = n;
    return frames > 0 ? sum / frames : 0;
  }
  size_t logLines() const {
    size_t ignored = 0;
    meanWorkMs(SIZE_MAX, ignored);
    return ignored;
  }

 private:
  std::string logText() const {
    std::ifstream in(log_);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  pf::testing::ToolRun xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return pf::testing::runTool(args, display_.env());
  }

  Display& display_;
  fs::path log_;
  std::unique_ptr<ChildProcess> process_;
  std::string window_;
};

double plainFullFrameCopyMs() {
  pf::SurfacePtr target = pf::makeArgbSurface(1080, 1920);
  pf::RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
  pf::SurfacePtr frame = pf::makeArgbSurface(1080, 1920);
  pf::TexturePtr texture(SDL_CreateTextureFromSurface(sdl.get(), frame.get()));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  std::vector<double> ms;
  for (int i = 0; i < 200; ++i) {
    auto start = std::chrono::steady_clock::now();
    SDL_RenderCopy(sdl.get(), texture.get(), nullptr, nullptr);
    SDL_RenderFlush(sdl.get());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return median(ms);
}

// In the unscaled 1080 x 1920 window: the more-apps panel's play button (the panel shows on the
// first home visit), the home screen's first dish button and the strip's height.
constexpr int kPanelPlayX = 540, kPanelPlayY = 1616;
constexpr int kDishX = 250, kDishY = 1000, kStripY = 1250;

void BM_WindowFrames(benchmark::State& state) {
  Display display;
  if (!display.isReady()) {
    state.SkipWithError("needs Xvfb and xdotool (scripts/setup.sh installs them)");
    return;
  }
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    for (int round = 0; round < kRepeats; ++round) {
      figures["frame_copy_ms"].push_back(plainFullFrameCopyMs());
      for (bool isSoftware : {true, false}) {
        std::string renderer = isSoftware ? "software" : "llvmpipe";
        WindowRun run(display, isSoftware, renderer + std::to_string(round));
        if (!run.waitForWindow()) {
          state.SkipWithError("the program's window did not appear");
          return;
        }
        sleepSeconds(2);
        run.click(kPanelPlayX, kPanelPlayY);
        sleepSeconds(1.5);
        figures[renderer + "_home_rest_cores"].push_back(coresOver(run.pid(), kIntervalS));
        size_t from = run.logLines();
        for (int i = 0; i < 4; ++i) {
          run.swipe(900, 200, kStripY);
          sleepSeconds(0.5);
          run.swipe(200, 900, kStripY);
          sleepSeconds(0.5);
        }
        sleepSeconds(3.5);  // the program reports every two seconds, at its next frame
        size_t lines = 0;
        figures[renderer + "_home_glide_work_ms"].push_back(run.meanWorkMs(from, lines));
        run.click(kDishX, kDishY);
        sleepSeconds(2);
        figures[renderer + "_dish_rest_cores"].push_back(coresOver(run.pid(), kIntervalS));
      }
    }
  }
  for (auto& [name, values] : figures) state.counters[name] = median(values);
  double copy = median(figures["frame_copy_ms"]);
  for (const char* renderer : {"software", "llvmpipe"})
    state.counters[std::string(renderer) + "_home_glide_work_x_copy"] =
        median(figures[std::string(renderer) + "_home_glide_work_ms"]) / copy;
}
BENCHMARK(BM_WindowFrames)->Iterations(1)->Unit(benchmark::kSecond);

// A trivial SDL program's first frame: a window, a renderer, one clear and a present.
int trivialWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 255, 200, 220, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("first frame shown\n");
  std::fflush(stdout);
  SDL_Delay(200);
  SDL_Quit();
  return 0;
}

// Milliseconds from starting `argv` until a line matching `ready` appears in its output file.
std::optional<double> msUntil(Display& display, std::vector<std::string> argv,
                              std::map<std::string, std::string> env, const fs::path& output,
                              const std::string& ready) {
  auto start = std::chrono::steady_clock::now();
  ChildProcess child(
      ChildProcessDef{.argv = std::move(argv), .setEnv = std::move(env), .outputFile = output});
  for (int i = 0; i < 2000; ++i) {
    std::ifstream in(output);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (text.find(ready) != std::string::npos)
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  (void)display;
  return std::nullopt;
}

void BM_FirstCompleteFrame(benchmark::State& state) {
  Display display;
  if (!display.isReady()) {
    state.SkipWithError("needs Xvfb and xdotool (scripts/setup.sh installs them)");
    return;
  }
  char self[4096] = {};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string selfPath(self, n > 0 ? size_t(n) : 0);
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    for (int round = 0; round < 5; ++round) {
      for (bool isSoftware : {true, false}) {
        std::string renderer = isSoftware ? "software" : "llvmpipe";
        auto env = display.env();
        env["COOKING_FRAME_STATS"] = "1";
        if (isSoftware) env["SDL_RENDER_DRIVER"] = "software";
        auto trivial = msUntil(display, {selfPath, "--trivial-window"}, env, display.folder / "trivial.log",
                               "first frame shown");
        auto app =
            msUntil(display, {kProgram.string(), "--data-dir", (display.folder / "start-data").string()}, env,
                    display.folder / "start.log", ", complete");
        if (trivial && app) {
          figures[renderer + "_trivial_first_frame_ms"].push_back(*trivial);
          figures[renderer + "_home_complete_ms"].push_back(*app);
          figures[renderer + "_home_complete_x_trivial"].push_back(*app / *trivial);
        }
        // The display thread's wait for the app's document, read ahead while the window opened.
        std::ifstream log(display.folder / "start.log");
        std::string text((std::istreambuf_iterator<char>(log)), {});
        std::smatch made;
        if (std::regex_search(text, made,
                              std::regex(R"(app made in ([0-9.]+) ms, ([0-9.]+) ms of it waiting)")))
          figures[renderer + "_document_wait_ms"].push_back(std::stod(made[2]));
      }
    }
  }
  for (auto& [name, values] : figures) state.counters[name] = median(values);
}
BENCHMARK(BM_FirstCompleteFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--trivial-window") return trivialWindow();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
