/*
 * Asks Linux for the calling thread's affinity mask and nice value; elsewhere it falls back to the
 * standard library's count and leaves the priority alone.
 */
#include "platform/runtime/processors.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <thread>

namespace pf {

int usableProcessorCount() {
#if defined(__linux__)
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void lowerThisThreadsPriority() {
#if defined(__linux__)
  constexpr int kBackgroundNice = 10;
  // Linux keeps a nice value per thread: this thread's alone changes.
  auto thread = static_cast<id_t>(syscall(SYS_gettid));
  int now = getpriority(PRIO_PROCESS, thread);
  // A higher nice value means a lower priority, so a thread already at 15 stays there instead of
  // being raised to 10.
  if (now < kBackgroundNice) setpriority(PRIO_PROCESS, thread, kBackgroundNice);
#endif
}

}  // namespace pf
