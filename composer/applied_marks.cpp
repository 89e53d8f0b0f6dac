#include "composer/applied_marks.h"

#include <algorithm>

namespace app {

namespace {

// A 100-unit badge: the tile's white rim and the dark outline of the artwork around a green disc.
const std::shared_ptr<const pf::SvgDrawing>& badgeDrawing() {
  static const auto drawing = std::make_shared<const pf::SvgDrawing>(
      "appliedMark",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
      R"(<circle cx="50" cy="50" r="45" fill="#ffffff" stroke="#4a2c2a" stroke-width="6"/>)"
      R"(<circle cx="50" cy="50" r="36" fill="#5cc35a"/>)"
      R"(<path d="M31 52 L45 65 L70 37" fill="none" stroke="#ffffff" stroke-width="11" )"
      R"(stroke-linecap="round" stroke-linejoin="round"/></svg>)",
      pf::Rect{0, 0, 100, 100});
  return drawing;
}

// The badge is this share of the item's shorter side, set in from its top right corner.
constexpr double kBadgeShare = 0.4;
constexpr double kInsetShare = 0.06;

}  // namespace

AppliedMarks::~AppliedMarks() {
  clear();
}

void AppliedMarks::mark(const void* row, pf::DisplayObject& item) {
  auto* box = dynamic_cast<pf::Container*>(&item);
  if (!box) return;
  auto it = std::find_if(marks_.begin(), marks_.end(), [row](auto& m) { return m.first == row; });
  if (it == marks_.end()) {
    auto badge = std::make_shared<pf::Shape>(badgeDrawing());
    badge->setName(kAppliedMarkName);
    badge->setMouseEnabled(false);  // a tap on it is a tap on the item
    marks_.emplace_back(row, badge);
    it = std::prev(marks_.end());
  }
  pf::Ref<pf::Shape>& badge = it->second;
  if (badge->parent() == box) return;
  badge->removeFromParent();
  const pf::Rect area = box->bounds(box);
  const double size = kBadgeShare * std::min(area.width, area.height);
  badge->setScale(size / 100);
  badge->setPosition(area.x + area.width - size - kInsetShare * area.width,
                     area.y + kInsetShare * area.height);
  box->addChild(badge);
}

void AppliedMarks::clear() {
  for (auto& [row, badge] : marks_) badge->removeFromParent();
  marks_.clear();
}

pf::DisplayObject* AppliedMarks::marked(const void* row) const {
  for (auto& [r, badge] : marks_)
    if (r == row) return badge->parent();
  return nullptr;
}

}  // namespace app
