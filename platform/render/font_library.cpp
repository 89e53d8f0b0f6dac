/*
 * Turns a text field's font wishes into an open SDL_ttf font. A choice first resolves to a face:
 * by file name among the installed fonts, or through the device's finder, with a second lookup
 * when the first face lacks characters of the text. The face is then opened at the asked size, or
 * taken from a short list of open fonts kept in order of use. Coverage checks open fonts through
 * that same list, so even a question about glyphs can close a font handed out earlier.
 */
#include "platform/render/font_library.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/files/regular_file.h"
#include "platform/render/utf8.h"

namespace pf {

namespace {
// Past this, the least recently used font is closed; each pairing of face, size and boldness takes
// a place of its own.
constexpr size_t kMaxOpenFonts = 48;
// Larger than any font the app installs (its two are some tens of kilobytes each).
constexpr std::uintmax_t kMaxInstalledFontBytes = 32u << 20;
// The largest font collections a device has (CJK ones) are some tens of MB.
constexpr std::uintmax_t kMaxFontFileBytes = 256u << 20;
}  // namespace

FontChoice FontLibrary::choiceFor(const TextField& field) const {
  FontChoice c;
  c.mode = field.fontMode();
  c.name = field.format().font.value_or("Body");
  c.language = field.language().empty() ? deviceLanguage_ : field.language();
  c.isBold = field.format().bold.value_or(false);
  return c;
}

FontLibrary::FontLibrary(Assets assets, std::string deviceLanguage, std::shared_ptr<DeviceFonts> deviceFonts)
    : assets_(std::move(assets)),
      deviceLanguage_(std::move(deviceLanguage)),
      device_(deviceFonts ? std::move(deviceFonts) : platformDeviceFonts()) {}

// Tries the name itself, then Body, so an unknown or refused name still gets a face as long as
// Body is installed; the returned family tells which one was taken.
FontFace FontLibrary::embeddedFace(const std::string& name) {
  for (const std::string& candidate : {name, std::string("Body")}) {
    // Names come from artwork: only plain file names are looked up.
    if (candidate.empty() || candidate.find_first_of("/\\") != std::string::npos ||
        candidate.starts_with("."))
      continue;
    const std::string file = "fonts/" + candidate + ".ttf";
    if (assets_ && assets_->holds(file))
      return FontFace{.path = file, .index = 0, .family = candidate, .isInstalled = true};
  }
  std::string warning = "render: no embedded font '" + name + "' nor 'Body' in " +
                        (assets_ ? assets_->where() : std::string("(no installed files)")) + "/fonts";
  // Holds back only a repeat of the latest message, as each lookup of the same missing name comes
  // through here.
  if (warning != lastWarning_) {
    std::fprintf(stderr, "%s\n", warning.c_str());
    lastWarning_ = warning;
  }
  return {};
}

// The boldness asked for is part of the match because the style is set on the open font itself:
// plain and emboldened text from one regular file need separate entries.
TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize, bool isBold) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->face == face && it->pixelSize == pixelSize && it->isBold == isBold) {
      // Moving the node to the front keeps it from being the next one closed, and splice leaves
      // the font pointer unchanged.
      open_.splice(open_.begin(), open_, it);
      return open_.front().font.get();
    }
  }
  std::shared_ptr<const std::string> bytes;
  FontPtr font;
  if (face.isInstalled) {
    // Read through the installed files once, and drawn from memory.
    bytes = installedFontBytes(face.path);
    // The memory is read in place, not copied, so the list entry has to hold the bytes beside the
    // font.
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    if (source) font.reset(TTF_OpenFontIndexRW(source, 1, pixelSize, face.index));
  } else {
    // A device font by the one regular-file rule (a FIFO in a font's place is never waited on); the
    // font then reads its file as it needs it.
    OpenedForReading file = openRegularFile(face.path, kMaxFontFileBytes);
    FILE* stream = file.isOk() ? ::fdopen(file.fd, "rb") : nullptr;
    if (!stream) {
      // Until fdopen succeeds the descriptor is still ours to close; afterwards it goes with the
      // stream.
      if (file.isOk()) ::close(file.fd);
      std::fprintf(stderr, "render: cannot open font %s: %s\n", face.path.c_str(),
                   file.isOk() ? std::strerror(errno) : file.problem.c_str());
      return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (!source) std::fclose(stream);
    font.reset(source ? TTF_OpenFontIndexRW(source, 1, pixelSize, face.index) : nullptr);
  }
  if (!font) {
    std::fprintf(stderr, "render: cannot open font %s: %s\n", face.path.c_str(), TTF_GetError());
    return nullptr;
  }
  // A regular face asked for bold is drawn emboldened; a bold face (fontconfig's choice) is left as it is.
  const char* style = TTF_FontFaceStyleName(font.get());
  bool isFaceBold = style && std::string_view(style).find("Bold") != std::string_view::npos;
  TTF_SetFontStyle(font.get(), isBold && !isFaceBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  open_.push_front(OpenFont{.face = face,
                            .pixelSize = pixelSize,
                            .isBold = isBold,
                            .bytes = std::move(bytes),
                            .font = std::move(font)});
  // The new font is at the front, so this closes another one, never the one returned.
  if (open_.size() > kMaxOpenFonts) open_.pop_back();
  return open_.front().font.get();
}

// Expects assets_ to be set, which holds for faces from embeddedFace: it makes one only after
// assets_ reports the file.
std::shared_ptr<const std::string> FontLibrary::installedFontBytes(const std::string& name) {
  if (auto it = installedBytes_.find(name); it != installedBytes_.end()) return it->second;
  FileRead read = assets_->read(name, kMaxInstalledFontBytes);
  if (!read.isOk()) {
    std::fprintf(stderr, "render: cannot read font %s\n", read.problem.c_str());
    installedBytes_[name] = nullptr;  // said once
    return nullptr;
  }
  auto bytes = std::make_shared<const std::string>(std::move(read.bytes));
  installedBytes_[name] = bytes;
  return bytes;
}

// A face that does not open gives false with nothing added to `missing`; missingGlyphs tells that
// case apart by the empty list.
bool FontLibrary::hasEveryGlyph(const FontFace& face, std::string_view text, std::vector<char32_t>* missing) {
  // Coverage does not depend on size or boldness, so one fixed pair lets repeated checks of a face
  // share an open font.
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
  FontFace face = device_->faceFor(choice.language, choice.isBold);
  if (!face.isValid()) return face;
  std::vector<char32_t> missing;
  if (hasEveryGlyph(face, text, &missing)) return face;
  // The covering face is not checked again here, so it may still lack characters; without one, the
  // first face stays.
  FontFace covering = device_->faceCovering(choice.language, choice.isBold, missing);
  return covering.isValid() ? covering : face;
}

std::vector<char32_t> FontLibrary::missingGlyphs(const FontChoice& choice, std::string_view text) {
  std::vector<char32_t> missing;
  FontFace face = faceFor(choice, text);
  if (face.isValid() && hasEveryGlyph(face, text, &missing)) return {};
  if (missing.empty()) {
    // No font opens: nothing of the text can be drawn.
    for (size_t pos = 0; pos < text.size();)
      if (char32_t cp = nextCodePoint(text, pos); cp != '\n' && cp != '\r' && cp != '\t')
        missing.push_back(cp);
  }
  return missing;
}

TTF_Font* FontLibrary::fontFor(const FontChoice& choice, int pixelSize, std::string_view text) {
  FontFace face = faceFor(choice, text);
  if (!face.isValid()) return nullptr;
  return open(face, std::max(1, pixelSize), choice.isBold);
}

}  // namespace pf
