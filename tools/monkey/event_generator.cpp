#include "tools/monkey/event_generator.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/display/stage.h"
#include "platform/headless/node_path.h"

namespace monkey {

namespace {

std::string number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// Names a path of one name can reach: visible, with some of it on the screen, and without white
// space or dots (which a path cannot hold).
void collectNames(pf::DisplayObject& obj, std::vector<std::string>& out) {
  if (!obj.isVisible()) return;
  const std::string& name = obj.name();
  bool isUsable = !name.empty() && name.find_first_of(" \t.#") == std::string::npos;
  if (isUsable && !pf::visibleAreaOnStage(obj).isEmpty()) out.push_back(name);
  if (auto* c = dynamic_cast<pf::Container*>(&obj))
    for (auto& child : c->children()) collectNames(*child, out);
}

}  // namespace

std::string EventGenerator::point(const pf::Stage& stage, bool isMaybeOutside) {
  if (isMaybeOutside && chance(0.03)) {
    const double far[] = {-1e6, -5000, 1e5, 1e308, -1e308};
    return number(far[between(0, 4)]) + " " + number(uniform(0, stage.stageHeight()));
  }
  return number(uniform(0, stage.stageWidth() - 1)) + " " + number(uniform(0, stage.stageHeight() - 1));
}

std::string EventGenerator::namedPart(pf::Stage& stage) {
  std::vector<std::string> names;
  collectNames(stage, names);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.empty()) return {};
  const bool isShown = std::binary_search(names.begin(), names.end(), burstName_);
  if (burstLeft_ > 0 && isShown) {
    --burstLeft_;
    return burstName_;
  }
  burstName_ = names[static_cast<size_t>(between(0, static_cast<int>(names.size()) - 1))];
  // Now and then a burst: the same part tapped up to fifteen times (ten items stacked and more).
  burstLeft_ = chance(0.25) ? between(1, 14) : 0;
  return burstName_;
}

std::string EventGenerator::next(pf::Stage& stage) {
  if (burstLeft_ > 0) {
    std::string name = namedPart(stage);
    if (!name.empty()) return "tap " + name;
  }
  const int roll = between(0, 999);
  if (roll < 300) {
    std::string name = namedPart(stage);
    if (!name.empty()) return (chance(0.1) ? "doubletap " : "tap ") + name;
    return "tap " + point(stage, false);
  }
  if (roll < 420) return "tap " + point(stage, false);
  if (roll < 460) return "doubletap " + point(stage, false);
  if (roll < 580)
    return "drag " + point(stage, false) + " " + point(stage, true) + " " + number(uniform(0, 1.5));
  if (roll < 680) {
    // A two-finger tap now and then: both fingers down and up at once.
    if (chance(0.3)) return "pinch " + point(stage, false) + " 1 0";
    return "pinch " + point(stage, false) + " " + number(uniform(0.2, 4)) + " " + number(uniform(0, 1));
  }
  if (roll < 740) return "key back";
  if (roll < 770) return "deactivate";
  if (roll < 800) return "activate";
  if (roll < 840) return chance(0.5) ? "answer allow" : "answer deny";
  if (roll < 940) return "wait " + number(uniform(0, 2));
  if (roll < 990) return "frames " + std::to_string(between(1, 30));
  return chance(0.5) ? "screenshot monkey.png" : "dump monkey.json";
}

}  // namespace monkey
