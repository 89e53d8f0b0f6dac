// The real program under Xvfb, with the software renderer and with GL (llvmpipe): the time from
// starting the process to its first complete frame (the home screen with all its artwork, from the
// program's own report), against a trivial SDL program's first frame with the same renderer (a
// window, a renderer, one clear and a present), started just before it. Five rounds, the two
// programs and the renderers alternating, a plain memcpy of one frame timed between the starts;
// the figures are medians. Also the display thread's wait for the app's document, read ahead while
// the window opened. Skipped without Xvfb or xdotool.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "window_session.h"

namespace {

using namespace bench::window;
using bench::FrameMemcpy;

constexpr int kRounds = 5;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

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

std::string fileText(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Milliseconds from starting `argv` until `ready` appears in its output file.
std::optional<double> msUntil(std::vector<std::string> argv, std::map<std::string, std::string> env,
                              const fs::path& output, const std::string& ready) {
  auto start = std::chrono::steady_clock::now();
  ChildProcess child(
      ChildProcessDef{.argv = std::move(argv), .setEnv = std::move(env), .outputFile = output});
  for (int i = 0; i < 10000; ++i) {
    if (fileText(output).find(ready) != std::string::npos)
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

void BM_HomeCompleteFromStart(benchmark::State& state) {
  Display display("start-up");
  if (!display.isReady()) {
    state.SkipWithError("needs Xvfb and xdotool (scripts/setup.sh installs them)");
    return;
  }
  char self[4096] = {};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string selfPath(self, n > 0 ? size_t(n) : 0);
  std::map<std::string, std::vector<double>> figures;
  std::map<std::string, FrameMemcpy> memcpy;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (Renderer renderer : {Renderer::Software, Renderer::Gl}) {
        const std::string r = nameOf(renderer);
        auto env = display.env();
        env["COOKING_FRAME_STATS"] = "1";
        for (auto& [k, v] : rendererEnv(renderer)) env[k] = v;
        memcpy[r].time(10);
        auto trivial =
            msUntil({selfPath, "--trivial-window"}, env, display.folder / "trivial.log", "first frame shown");
        memcpy[r].time(10);
        const fs::path data = display.folder / "start-data";
        fs::remove_all(data);
        const fs::path log = display.folder / "start.log";
        auto app = msUntil({program().string(), "--data-dir", data.string()}, env, log, ", complete");
        if (trivial && app) {
          figures[r + "_trivial_first_frame_ms"].push_back(*trivial);
          figures[r + "_home_complete_ms"].push_back(*app);
          figures[r + "_home_complete_x_trivial"].push_back(*app / *trivial);
        }
        std::smatch made;
        std::string text = fileText(log);
        if (std::regex_search(text, made,
                              std::regex(R"(app made in ([0-9.]+) ms, ([0-9.]+) ms of it waiting)")))
          figures[r + "_document_wait_ms"].push_back(std::stod(made[2]));
      }
    }
  }
  for (auto& [name, values] : figures) state.counters[name] = median(values);
  for (auto& [r, m] : memcpy) m.report(state, r + "_");
}
BENCHMARK(BM_HomeCompleteFromStart)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--trivial-window") return trivialWindow();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
