#pragma once
// The device's own fonts, behind one interface: the face a device shows text of a language in, and
// a face that has characters that one lacks. The desktop asks fontconfig (fontconfig_fonts.h); a
// phone, which has no fontconfig, looks its system font folder up by script
// (system_font_folder.h; an Android build leaves fontconfig_fonts.cpp out). Display thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// A font file and the face's index in it (font collections hold several).
struct FontFace {
  // A device face: the font file's path. An installed one (the app's own fonts): its name among
  // the installed files, e.g. "fonts/Body.ttf".
  std::string path;
  int index = 0;
  std::string family;  // as the font's finder names it
  bool isInstalled = false;
  bool isValid() const { return !path.empty(); }
  bool operator==(const FontFace& o) const {
    return path == o.path && index == o.index && isInstalled == o.isInstalled;
  }
};

class DeviceFonts {
 public:
  virtual ~DeviceFonts() = default;
  // The face for the language; invalid when the device has no font for it at all.
  virtual FontFace faceFor(std::string_view languageCode, bool isBold) = 0;
  // A face for the language that also has `codePoints` (those faceFor's face lacks); invalid when
  // the device knows of none.
  virtual FontFace faceCovering(std::string_view languageCode, bool isBold,
                                const std::vector<char32_t>& codePoints) = 0;
};

// This platform's own: fontconfig on the desktop, the system font folder on Android.
std::shared_ptr<DeviceFonts> platformDeviceFonts();

}  // namespace pf
