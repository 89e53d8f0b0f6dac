#include "platform/render/font_library.h"

#include <cstdio>
#include <system_error>

#include "platform/render/utf8.h"

namespace pf {

namespace {
constexpr size_t kMaxOpenFonts = 48;
}

FontChoice FontLibrary::choiceFor(const TextField& field) const {
  FontChoice c;
  c.mode = field.fontMode();
  c.name = field.format().font.value_or("Body");
  c.language = field.language().empty() ? deviceLanguage_ : field.language();
  c.isBold = field.format().bold.value_or(false);
  return c;
}

FontLibrary::FontLibrary(std::filesystem::path embeddedFontsDir, std::string deviceLanguage)
    : fontsDir_(std::move(embeddedFontsDir)), deviceLanguage_(std::move(deviceLanguage)) {}

FontFace FontLibrary::embeddedFace(const std::string& name) {
  std::error_code ec;
  for (const std::string& candidate : {name, std::string("Body")}) {
    // Names come from artwork: only plain file names are looked up.
    if (candidate.empty() || candidate.find_first_of("/\\") != std::string::npos ||
        candidate.starts_with("."))
      continue;
    auto path = fontsDir_ / (candidate + ".ttf");
    if (std::filesystem::is_regular_file(path, ec))
      return FontFace{.path = path.string(), .index = 0, .family = candidate};
  }
  std::string warning = "render: no embedded font '" + name + "' nor 'Body' in " + fontsDir_.string();
  if (warning != lastWarning_) {
    std::fprintf(stderr, "%s\n", warning.c_str());
    lastWarning_ = warning;
  }
  return {};
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize, bool isBold) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->face == face && it->pixelSize == pixelSize && it->isBold == isBold) {
      open_.splice(open_.begin(), open_, it);
      return open_.front().font.get();
    }
  }
  FontPtr font(TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index));
  if (!font) {
    std::fprintf(stderr, "render: cannot open font %s: %s\n", face.path.c_str(), TTF_GetError());
    return nullptr;
  }
  // A regular face asked for bold is drawn emboldened; a bold face (fontconfig's choice) is left as it is.
  const char* style = TTF_FontFaceStyleName(font.get());
  bool isFaceBold = style && std::string_view(style).find("Bold") != std::string_view::npos;
  TTF_SetFontStyle(font.get(), isBold && !isFaceBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  open_.push_front(OpenFont{.face = face, .pixelSize = pixelSize, .isBold = isBold, .font = std::move(font)});
  if (open_.size() > kMaxOpenFonts) open_.pop_back();
  return open_.front().font.get();
}

bool FontLibrary::hasEveryGlyph(const FontFace& face, std::string_view text, std::vector<char32_t>* missing) {
  TTF_Font* probe = open(face, 16, false);
  if (!probe) return false;
  bool hasAll = true;
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = nextCodePoint(text, pos);
    if (cp == '\n' || cp == '\r' || cp == '\t') continue;
    if (!TTF_GlyphIsProvided32(probe, cp)) {
      hasAll = false;
      if (missing) missing->push_back(cp);
    }
  }
  return hasAll;
}

FontFace FontLibrary::faceFor(const FontChoice& choice, std::string_view text) {
  if (choice.mode == FontMode::Embedded) return embeddedFace(choice.name);
  FontFace face = device_.faceFor(choice.language, choice.isBold);
  if (!face.isValid()) return face;
  std::vector<char32_t> missing;
  if (hasEveryGlyph(face, text, &missing)) return face;
  FontFace covering = device_.faceCovering(choice.language, choice.isBold, missing);
  return covering.isValid() ? covering : face;
}

TTF_Font* FontLibrary::fontFor(const FontChoice& choice, int pixelSize, std::string_view text) {
  FontFace face = faceFor(choice, text);
  if (!face.isValid()) return nullptr;
  return open(face, std::max(1, pixelSize), choice.isBold);
}

}  // namespace pf
