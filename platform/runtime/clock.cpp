/*
 * Measures elapsed time on the steady clock, so changing the system time cannot move it backwards.
 */
#include "platform/runtime/clock.h"

namespace pf {

double RealClock::nowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace pf
