// The SVG structure check on any bytes: expat's reading, the caps, and the words it finds for each
// fault, which must stay one short line whatever the drawing holds.
#include "platform/assets/svg_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view svg(reinterpret_cast<const char*>(data), size);
  const std::string fault = pf::findSvgStructureFault(svg, {0, 0, 10, 10});
  if (fault.find_first_of("\r\n") != std::string::npos || fault.size() > 240) __builtin_trap();
  return 0;
}
