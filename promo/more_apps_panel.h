#pragma once
// The cross-promotion panel on the home screen. For now the panel stays parked out of sight; its
// tiles, store links and play buttons come with the panel itself.
#include "platform/display/container.h"

namespace app {

class MoreAppsPanel {
 public:
  // Fills the list of promoted apps (every home setup).
  void fillList() {}
  // Builds and shows the panel over the home screen (first home setup of a run).
  void createAndShow(pf::Container&) {}
};

}  // namespace app
