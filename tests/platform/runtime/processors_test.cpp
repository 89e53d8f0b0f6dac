// The processors a thread may run on follow its affinity mask, not the machine's count.
#include "platform/runtime/processors.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace pf {
namespace {

// The mask is narrowed on a thread of its own, so the caller keeps its full set and the limit ends
// with the thread. A failed ASSERT returns from the lambda alone, leaving 0, which the caller's
// comparison then rejects.
int processorsOnAThreadLimitedTo(int count) {
  int seen = 0;
  std::thread([&] {
    cpu_set_t current;
    CPU_ZERO(&current);
    ASSERT_EQ(sched_getaffinity(0, sizeof current, &current), 0);
    cpu_set_t limited;
    CPU_ZERO(&limited);
    // Chooses only among processors already allowed, as processor 0 may not be one: from {2, 3, 5}
    // with count 2 it keeps {2, 3}.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &current)) CPU_SET(cpu, &limited), ++taken;
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof limited, &limited), 0);
    seen = usableProcessorCount();
  }).join();
  return seen;
}

TEST(Processors, FollowTheAffinityMask) {
  const int all = usableProcessorCount();
  ASSERT_GE(all, 1);
  EXPECT_LE(all, static_cast<int>(std::thread::hardware_concurrency()));
  EXPECT_EQ(processorsOnAThreadLimitedTo(1), 1);
  if (all >= 2) {
    EXPECT_EQ(processorsOnAThreadLimitedTo(2), 2);
  }
}

// Background threads lower their own priority, and no other thread's.
TEST(Processors, ALoweredPriorityIsTheCallingThreadsAlone) {
  // Linux keeps a nice value per thread, so the kernel's thread id is passed.
  auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); };
  const int before = niceOfThisThread();
  int lowered = before;
  std::thread([&] {
    lowerThisThreadsPriority();
    lowered = niceOfThisThread();
  }).join();
  // A higher nice value means a lower priority.
  EXPECT_GE(lowered, 10);
  EXPECT_EQ(niceOfThisThread(), before);
}

}  // namespace
}  // namespace pf
