#pragma once
// The fonts text fields draw with. Embedded mode uses the app's own font files by name
// (fonts/<name>.ttf of the installed files, "Body" when the name is unknown), so characters they
// lack show as the font's missing-glyph box. Device mode uses the device's face for the field's
// language (the device's language when it has none) and, when that face lacks characters of the
// text, a device face that has them (device_fonts.h). Display thread only.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/text_field.h"
#include "platform/files/asset_source.h"
#include "platform/render/device_fonts.h"
#include "platform/render/sdl_handles.h"

namespace pf {

// What a text field asks of the fonts.
struct FontChoice {
  FontMode mode = FontMode::Embedded;
  std::string name;      // embedded font name
  std::string language;  // the language picking a device face
  bool isBold = false;
};

class FontLibrary {
 public:
  // `deviceFonts` null: this platform's own (platformDeviceFonts).
  explicit FontLibrary(Assets assets, std::string deviceLanguage = "en",
                       std::shared_ptr<DeviceFonts> deviceFonts = nullptr);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for `choice` at `pixelSize` that can show `text`; nullptr when no font file opens.
  // Owned by the library; valid until the next call.
  TTF_Font* fontFor(const FontChoice& choice, int pixelSize, std::string_view text);

  // The face a choice resolves to for `text` (for tests and messages).
  FontFace faceFor(const FontChoice& choice, std::string_view text);
  // The characters of `text` (line breaks and tabs aside) that the face `choice` resolves to for it
  // does not provide, by the font's own coverage; all of them when no font file opens.
  std::vector<char32_t> missingGlyphs(const FontChoice& choice, std::string_view text);

  // The language the device reports (see RenderEnvironmentDef).
  const std::string& deviceLanguage() const { return deviceLanguage_; }
  // The choice a field's format and mode make (its language, or the device's when it has none).
  FontChoice choiceFor(const TextField& field) const;

 private:
  FontFace embeddedFace(const std::string& name);
  TTF_Font* open(const FontFace& face, int pixelSize, bool isBold);
  // The bytes of an installed font file, read once; nullptr when they cannot be read.
  std::shared_ptr<const std::string> installedFontBytes(const std::string& name);
  bool hasEveryGlyph(const FontFace& face, std::string_view text, std::vector<char32_t>* missing);

  struct OpenFont {
    FontFace face;
    int pixelSize = 0;
    bool isBold = false;
    std::shared_ptr<const std::string> bytes;  // what an installed font reads from; outlives `font`
    FontPtr font;
  };
  Assets assets_;
  std::string deviceLanguage_;
  std::shared_ptr<DeviceFonts> device_;
  std::map<std::string, std::shared_ptr<const std::string>> installedBytes_;
  std::list<OpenFont> open_;  // most recently used first
  std::string lastWarning_;
};

}  // namespace pf
