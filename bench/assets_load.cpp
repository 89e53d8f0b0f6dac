// Loading the largest artwork package: reading its bytes alone, reading and parsing it, and the
// whole asynchronous load to completion, with the longest single step the display thread took.
// Uses the generated packages when the build has them, else a synthetic package of similar shape.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/assets/app_document.h"
#include "platform/assets/package_loader.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Subject {
  fs::path assetsDir;
  std::string packagePath;  // relative, without the extension
  fs::path file;
};

// A stand-in the size of a large dish: many variant drawings and strips of items.
fs::path writeSyntheticPackage() {
  const fs::path dir = fs::temp_directory_path() / "cooking-bench-assets";
  fs::create_directories(dir / "DATA");
  nlohmann::json doc = {{"format", "cooking-artwork"}, {"version", 1}, {"name", "synthetic"}};
  nlohmann::json zoomall = {
      {"type", "container"}, {"name", "zoomall"}, {"children", nlohmann::json::array()}};
  nlohmann::json strip = {
      {"type", "container"}, {"name", "topScrollcontentcake"}, {"children", nlohmann::json::array()}};
  for (int i = 1; i <= 150; ++i) {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"750\" height=\"1000\" viewBox=\"0 0 750 1000\">";
    for (int k = 0; k < 40; ++k)
      svg += "<path d=\"M" + std::to_string(10 + k * 7) + " 500 C 200 " + std::to_string(100 + i) +
             " 550 900 740 500 Z\" fill=\"#" + std::to_string(100000 + i * 7 + k) +
             "\" stroke=\"#4a2c2a\" stroke-width=\"6\"/>";
    svg += "</svg>";
    const std::string id = "cake" + std::to_string(i);
    doc["drawings"][id] = {{"viewBox", {0, 0, 750, 1000}}, {"svg", svg}};
    zoomall["children"].push_back({{"type", "shape"}, {"name", id}, {"drawing", id}, {"visible", i == 1}});
    strip["children"].push_back({{"type", "shape"},
                                 {"name", "topScrollcontent" + id},
                                 {"drawing", id},
                                 {"scaleX", 0.2},
                                 {"scaleY", 0.2}});
  }
  doc["root"] = {{"type", "clip"}, {"name", "root"}, {"children", {zoomall, strip}}};
  doc["symbols"] = nlohmann::json::object();
  std::ofstream(dir / "DATA/synthetic.pkg.json", std::ios::binary) << doc.dump();
  return dir;
}

const Subject& subject() {
  static const Subject s = [] {
    Subject out;
    const fs::path generated = fs::path(COOKING_ASSETS_DIR) / "DATA";
    std::error_code error;
    uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(generated, error)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".pkg.json") || entry.file_size() <= largest) continue;
      largest = entry.file_size();
      out.assetsDir = COOKING_ASSETS_DIR;
      out.packagePath = "DATA/" + name.substr(0, name.size() - 9);
      out.file = entry.path();
    }
    if (out.packagePath.empty()) {
      out.assetsDir = writeSyntheticPackage();
      out.packagePath = "DATA/synthetic";
      out.file = out.assetsDir / "DATA/synthetic.pkg.json";
    }
    return out;
  }();
  return s;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void labelWithSubject(benchmark::State& state) {
  state.SetLabel(subject().packagePath + " (" + std::to_string(fs::file_size(subject().file) / 1024) +
                 " KiB)");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(subject().file)));
}

void BM_ReadBytesOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readAll(subject().file));
  labelWithSubject(state);
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);

// Reading and parsing on one thread, with and without proving that every drawing rasterises.
void BM_ReadAndParse(benchmark::State& state) {
  pf::PackageReadOptions options;
  options.isRasterCheckOn = state.range(0) != 0;
  for (auto _ : state) {
    auto result = pf::readPackage(readAll(subject().file), subject().packagePath, options);
    if (!result.isOk()) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
  labelWithSubject(state);
}
BENCHMARK(BM_ReadAndParse)->ArgName("rasterCheck")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The asynchronous load as the app does it: frames run on this thread while workers read and
// parse; ends when the completion report has been delivered.
void BM_LoadToCompletion(benchmark::State& state) {
  pf::Stage stage(1080, 1920);
  pf::RealClock clock;
  pf::Runtime runtime(stage, clock);
  pf::SymbolRegistry registry;
  pf::PackageLoaderOptions options;
  options.runtime = &runtime;
  options.registry = &registry;
  options.assets = pf::assetFolder(subject().assetsDir);
  double longestStepMs = 0;
  double completionStepMs = 0;
  for (auto _ : state) {
    pf::PackageLoader loader(options);
    loader.load(subject().packagePath);
    while (loader.state() == pf::PackageLoader::State::Loading) {
      const auto start = Clock::now();
      runtime.runFrame();
      const double stepMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longestStepMs = std::max(longestStepMs, stepMs);
      if (loader.state() != pf::PackageLoader::State::Loading)
        completionStepMs = std::max(completionStepMs, stepMs);
      else
        std::this_thread::yield();
    }
    if (!loader.isLoaded()) state.SkipWithError(loader.errorMessage().c_str());
    state.PauseTiming();
    loader.unloadAndStop();
    state.ResumeTiming();
  }
  state.counters["longestDisplayStepMs"] = longestStepMs;
  state.counters["completionStepMs"] = completionStepMs;
  labelWithSubject(state);
}
BENCHMARK(BM_LoadToCompletion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The app's document is read synchronously before the first frame: this is the start-up wait.
void BM_AppDocumentAtStartUp(benchmark::State& state) {
  const fs::path dir = COOKING_ASSETS_DIR;
  if (!fs::exists(dir / std::string(pf::kAppDocumentFile))) {
    state.SkipWithError("no generated document.pkg.json in the build's assets");
    return;
  }
  for (auto _ : state) {
    auto registry = std::make_unique<pf::SymbolRegistry>();
    auto doc = std::make_unique<pf::AppDocument>(pf::loadAppDocument(pf::assetFolder(dir), *registry));
    if (!doc->isLoaded()) state.SkipWithError(doc->error.c_str());
    benchmark::DoNotOptimize(doc);
    // The app keeps its document for the run: letting it go is no part of the start-up wait.
    state.PauseTiming();
    doc.reset();
    registry.reset();
    state.ResumeTiming();
  }
  state.SetLabel("document.pkg.json (" +
                 std::to_string(fs::file_size(dir / std::string(pf::kAppDocumentFile)) / 1024) + " KiB)");
}
BENCHMARK(BM_AppDocumentAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
