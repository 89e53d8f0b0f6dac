#pragma once
// Test helpers for the services that record JSON lines (adverts, alerts, links, analytics): read a
// log back, and drive a runtime on a virtual clock.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace test_support {

// Every line of the file parsed, in order; a line that is not one whole JSON object fails the test.
inline std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
  return lines;
}

// The lines whose `key` member equals `value`.
inline std::vector<nlohmann::json> linesWith(const std::vector<nlohmann::json>& lines, const std::string& key,
                                             const std::string& value) {
  std::vector<nlohmann::json> out;
  for (auto& l : lines)
    if (l.contains(key) && l[key] == value) out.push_back(l);
  return out;
}

// A stage and a runtime whose clock moves only by whole frames.
struct VirtualRuntime {
  pf::Stage stage{1080, 1920};
  pf::VirtualClock clock;
  pf::Runtime runtime{stage, clock};

  void frame() {
    clock.advance(runtime.frameIntervalMs());
    runtime.runFrame();
  }
  void advanceMs(double ms) {
    const double end = clock.nowMs() + ms;
    while (clock.nowMs() + 1e-9 < end) frame();
  }
  // Press and release at a stage point.
  void tapAt(pf::Point p) {
    stage.input().pointerDown(0, p, clock.nowMs());
    stage.input().pointerUp(0, p, clock.nowMs());
  }
  // Taps the centre of the visible object with this name; false when there is none.
  bool tap(const std::string& name) {
    auto obj = stage.findDescendant(name);
    if (!obj || !obj->isVisibleOnStage()) return false;
    tapAt(obj->visibleBounds(nullptr).center());
    return true;
  }
};

}  // namespace test_support
