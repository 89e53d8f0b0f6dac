/*
 * Judges the running app after a step by walking its display tree, and returns the first broken
 * rule as text or an empty string. The names each screen may show are read beforehand from the
 * app's document; a part counts as foreign when its name belongs to the other screen alone. One
 * walk tests names and numbers and gathers the dishes, and the rules on the dish itself run only
 * when that walk found nothing. The dish seen last is remembered between calls, so one object has
 * to follow a session step by step.
 */
#include "tools/monkey/invariants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/assets/app_document.h"
#include "platform/assets/package_reader.h"
#include "platform/display/stage.h"
#include "platform/runtime/app.h"

namespace monkey {

namespace {

constexpr const char* kHomeScene = "Scene 1";
constexpr const char* kDishScene = "Scene 2";
// A dish that falls short of an edge by less than this still covers it (rounding of the fit).
constexpr double kCoverTolerancePx = 1;
constexpr int kMaxStackedItems = 10;

// Visits a parent before its children. The loop runs over the live child list, so `visit` must not
// add or remove children.
void forEachOnStage(pf::DisplayObject& obj, const std::function<void(pf::DisplayObject&)>& visit) {
  visit(obj);
  if (auto* c = dynamic_cast<pf::Container*>(&obj))
    for (auto& child : c->children()) forEachOnStage(*child, visit);
}

std::string describe(const pf::DisplayObject& obj) {
  return obj.name().empty() ? std::string("a ") + obj.typeName() : "'" + obj.name() + "'";
}

}  // namespace

ScreenParts readScreenParts(const std::string& assetsDir) {
  ScreenParts parts;
  const std::string label(pf::kAppDocumentFile);
  pf::PackageReadResult read = pf::readPackageFile(std::filesystem::path(assetsDir) / label, label,
                                                   pf::singleThreadReadOptions(false));
  if (!read.isOk()) {
    parts.error = read.error;
    return parts;
  }
  for (const pf::SceneTemplate& scene : read.package->scenes) {
    std::set<std::string>* into = scene.name == kHomeScene   ? &parts.home
                                  : scene.name == kDishScene ? &parts.dish
                                                             : nullptr;
    if (!into) continue;
    for (const pf::NodeTemplate& part : scene.parts)
      if (!part.name.empty()) into->insert(part.name);
  }
  return parts;
}

std::string Invariants::check(pf::Stage& stage, const pf::App& app) {
  const std::string scene = app.currentScene();
  if (scene != kHomeScene && scene != kDishScene) return "one screen: the scene is '" + scene + "'";
  const bool isHome = scene == kHomeScene;
  const std::set<std::string>& mine = isHome ? parts_.home : parts_.dish;
  const std::set<std::string>& theirs = isHome ? parts_.dish : parts_.home;

  std::string broken;
  std::vector<pf::Container*> dishes;
  forEachOnStage(stage, [&](pf::DisplayObject& obj) {
    // The walk cannot be stopped from here, so after the first failure the remaining visits do
    // nothing and its message stands.
    if (!broken.empty()) return;
    // This has to come before the cover check below: comparisons with NaN are false, so a dish
    // with NaN edges would pass as covering the screen.
    for (double v : {obj.x(), obj.y(), obj.scaleX(), obj.scaleY(), obj.rotation(), obj.alpha()}) {
      if (!std::isfinite(v)) {
        broken =
            "finite: " + describe(obj) + " has a position, scale, rotation or alpha of " + std::to_string(v);
        return;
      }
    }
    const std::string& name = obj.name();
    if (theirs.count(name) && !mine.count(name))
      broken = "one screen: " + describe(obj) + " of the other screen is on the stage in " + scene;
    if (name == "zoomall")
      if (auto* c = dynamic_cast<pf::Container*>(&obj)) dishes.push_back(c);
  });
  if (!broken.empty()) return broken;
  if (dishes.size() > 1) return "one screen: " + std::to_string(dishes.size()) + " dishes are on the stage";
  if (isHome && !dishes.empty()) return "one screen: a dish is on the stage in " + scene;
  if (dishes.empty()) return {};

  pf::Container& dish = *dishes.front();
  // A dish other than the last one sets a new baseline. The weak pointer keeps no closed dish
  // alive, and once expired it yields null, which differs from a dish on the stage. With 5
  // children at first sight, 15 pass and 16 are reported.
  auto held = std::dynamic_pointer_cast<pf::Container>(dish.ref());
  if (dish_.lock() != held) {
    dish_ = held;
    dishChildrenAtStart_ = dish.numChildren();
  }
  const int stacked = dish.numChildren() - dishChildrenAtStart_;
  if (stacked > kMaxStackedItems)
    return "ten stacked items: the dish holds " + std::to_string(stacked) + " items more than when it opened";

  if (dish.isVisibleOnStage()) {
    // The dish's own picture, what it held when it opened: an item falling in from above is not
    // dish, and must not hide a gap at the top.
    pf::Rect shown;
    // Counts on later items coming after the first children in the list. The smaller count keeps
    // the index in range when children have been removed.
    for (int i = 0; i < std::min(dishChildrenAtStart_, dish.numChildren()); ++i)
      shown = shown.united(dish.childAt(i)->bounds(nullptr));
    const pf::Rect need{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    // On a stage 1024 wide, a right edge at 1023 still passes and one at 1022.5 fails.
    if (shown.x > need.x + kCoverTolerancePx || shown.y > need.y + kCoverTolerancePx ||
        shown.right() < need.right() - kCoverTolerancePx ||
        shown.bottom() < need.bottom() - kCoverTolerancePx) {
      std::ostringstream s;
      s << "dish covers the screen: the dish spans (" << shown.x << ", " << shown.y << ") to ("
        << shown.right() << ", " << shown.bottom() << "), the screen (" << need.x << ", " << need.y
        << ") to (" << need.right() << ", " << need.bottom() << ")";
      return s.str();
    }
  }
  return {};
}

}  // namespace monkey
