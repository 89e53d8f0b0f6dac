/*
 * Splits text into lines and measures them in a given font. Text is cut at newlines into
 * paragraphs, each paragraph into pieces that a line may end after, and the pieces are joined
 * greedily while the measured line still fits. Field layout supplies the font and wrap width at
 * scale 1, where a pixel equals a field unit, and measuring turns that layout into numbers.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/pixel_scale.h"
#include "platform/render/utf8.h"

namespace pf {

namespace {

// A failed measurement counts as width 0, so such text passes as fitting.
int widthOf(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

std::string trimmedRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Pieces a line may break after: a word with its trailing spaces, or one ideograph.
std::vector<std::string> breakablePieces(std::string_view paragraph) {
  std::vector<std::string> pieces;
  std::string piece;
  bool isInSpaces = false;
  for (size_t pos = 0; pos < paragraph.size();) {
    size_t start = pos;
    char32_t cp = nextCodePoint(paragraph, pos);
    std::string_view bytes = paragraph.substr(start, pos - start);
    bool isSpace = cp == ' ' || cp == '\t';
    if (isSpace) {
      piece += bytes;
      isInSpaces = true;
      continue;
    }
    // Spaces that open a paragraph or follow an ideograph become a piece of their own, since the
    // buffer holds no word for them to join.
    if (isInSpaces || isBreakAnywhereScript(cp)) {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      piece.clear();
      isInSpaces = false;
    }
    piece += bytes;
    if (isBreakAnywhereScript(cp)) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

void wrapParagraph(TTF_Font* font, std::string_view paragraph, int wrapWidthPx,
                   std::vector<std::string>& out) {
  std::string line;
  auto fits = [&](const std::string& s) { return widthOf(font, trimmedRight(s)) <= wrapWidthPx; };
  for (std::string& piece : breakablePieces(paragraph)) {
    // The joined line is measured as a whole, since kerning can make it differ from the sum of its
    // pieces. Spaces at its end do not count, so they alone never force a break.
    if (fits(line + piece)) {
      line += piece;
      continue;
    }
    if (!line.empty()) {
      out.push_back(trimmedRight(std::move(line)));
      line.clear();
    }
    if (fits(piece)) {
      line = std::move(piece);
      continue;
    }
    // A word wider than the whole line: break it between characters, one at least per line.
    for (size_t pos = 0; pos < piece.size();) {
      size_t start = pos;
      nextCodePoint(piece, pos);
      std::string next = line + piece.substr(start, pos - start);
      // Without the test for an empty line, a character wider than the wrap width would put an
      // empty line before itself.
      if (!line.empty() && !fits(next)) {
        out.push_back(std::move(line));
        line = piece.substr(start, pos - start);
      } else {
        line = std::move(next);
      }
    }
  }
  // Runs for an empty paragraph too, so blank lines survive wrapping.
  out.push_back(trimmedRight(std::move(line)));
}

}  // namespace

LaidOutText layOutLines(TTF_Font* font, std::string_view text, int wrapWidthPx) {
  LaidOutText out;
  out.lineSkipPx = TTF_FontLineSkip(font);
  size_t start = 0;
  for (;;) {
    size_t end = text.find_first_of("\r\n", start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (wrapWidthPx > 0) {
      wrapParagraph(font, paragraph, wrapWidthPx, out.lines);
    } else {
      out.lines.emplace_back(paragraph);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
    // A carriage return with its line feed is one break: in "a\r\nb" end is 1 and start moves from
    // 2 to 3.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  for (auto& line : out.lines) out.widestLinePx = std::max(out.widestLinePx, widthOf(font, line));
  return out;
}

int fontPixelSize(const TextField& field, double scale) {
  return clampToInt(std::round(field.format().size.value_or(12) * scale), 1, kMaxRasterSidePx);
}

LaidOutText layOutField(const TextField& field, FontLibrary& fonts) {
  TTF_Font* font = fonts.fontFor(fonts.choiceFor(field), fontPixelSize(field, 1), field.text());
  if (!font) return LaidOutText{.lines = {std::string()}, .widestLinePx = 0, .lineSkipPx = 0};
  int wrapWidth = 0;
  // The width is kept at 1 or more because 0 would turn wrapping off in layOutLines. A field 100
  // wide wraps at 96.
  if (field.isWordWrap())
    wrapWidth =
        clampToInt(std::floor(field.fieldWidth() - 2 * kTextGutter), 1, std::numeric_limits<int>::max());
  return layOutLines(font, field.text(), wrapWidth);
}

// Three lines with a skip of 14 give a height of 42; without a font the result is one line of zero
// size.
TextLayoutInfo measureTextField(const TextField& field, FontLibrary& fonts) {
  LaidOutText laid = layOutField(field, fonts);
  int lines = static_cast<int>(laid.lines.size());
  return {.numLines = lines,
          .textWidth = double(laid.widestLinePx),
          .textHeight = double(lines) * laid.lineSkipPx};
}

}  // namespace pf
