/*
 * Keeps a per-thread list of cleanup functions in a thread_local object whose destructor calls
 * them last-registered first; asking again for a listed one changes nothing.
 */
#include "platform/runtime/thread_exit.h"

#include <algorithm>
#include <vector>

namespace pf {

namespace {

struct ThreadCleanups {
  std::vector<void (*)()> cleanups;
  ~ThreadCleanups() {
    for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) (*it)();
  }
};

thread_local ThreadCleanups t_cleanups;

}  // namespace

void atThreadExit(void (*cleanup)()) {
  auto& list = t_cleanups.cleanups;
  if (std::find(list.begin(), list.end(), cleanup) == list.end()) list.push_back(cleanup);
}

}  // namespace pf
