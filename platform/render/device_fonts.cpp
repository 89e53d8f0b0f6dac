/*
 * Picks the device's font finder at compile time, so callers hold a DeviceFonts without knowing
 * which one it is.
 */
#include "platform/render/device_fonts.h"

#if defined(__ANDROID__)
#include "platform/render/system_font_folder.h"
#else
#include "platform/render/fontconfig_fonts.h"
#endif

namespace pf {

std::shared_ptr<DeviceFonts> platformDeviceFonts() {
#if defined(__ANDROID__)
  return std::make_shared<SystemFontFolder>();
#else
  return std::make_shared<FontconfigFonts>();
#endif
}

}  // namespace pf
