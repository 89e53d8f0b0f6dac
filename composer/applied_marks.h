#pragma once
// The mark on the item last applied to the dish: a green badge with a white tick in the top right
// corner of the item's tile, drawn in the artwork's outlined style. Each row (a layered dish's
// strip, or the whole stack) has at most one; it moves to the next item applied in that row.
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/shape.h"

namespace app {

inline constexpr const char* kAppliedMarkName = "appliedMark";

class AppliedMarks {
 public:
  AppliedMarks() = default;
  // Takes every mark off its item.
  ~AppliedMarks();
  AppliedMarks(const AppliedMarks&) = delete;
  AppliedMarks& operator=(const AppliedMarks&) = delete;

  // Marks `item` (a container) as the one applied in `row`, taking the mark off the row's last one.
  void mark(const void* row, pf::DisplayObject& item);
  // Takes every mark off.
  void clear();
  // The item marked in `row`, or nullptr. Transient.
  pf::DisplayObject* marked(const void* row) const;

 private:
  std::vector<std::pair<const void*, pf::Ref<pf::Shape>>> marks_;
};

}  // namespace app
