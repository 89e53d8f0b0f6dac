/*
 * Returns uname's machine field unchanged, or an empty string on failure.
 */
#include "platform/device/machine_processor.h"

#include <sys/utsname.h>

namespace pf {

std::string machineProcessorName() {
  utsname names{};
  if (uname(&names) != 0) return {};
  return names.machine;
}

}  // namespace pf
