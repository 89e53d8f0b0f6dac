// The session-script parser on any text, and the checks it makes of output file names.
#include "platform/headless/session_script.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  pf::SessionScript script = pf::parseSessionScript(text);
  for (const pf::ScriptCommand& command : script.commands) {
    if (auto* tap = std::get_if<pf::TapCommand>(&command.action)) (void)tap->target.describe();
    if (auto* shot = std::get_if<pf::ScreenshotCommand>(&command.action))
      if (!pf::isContainedRelativePath(shot->file)) __builtin_trap();
  }
  (void)pf::isContainedRelativePath(text);
  return 0;
}
