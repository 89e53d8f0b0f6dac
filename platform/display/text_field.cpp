/*
 * Holds a field's text, format and box, and measures them through the environment or, without one,
 * by estimate. Setters that alter what is shown call contentChanged; layout stores nothing here,
 * so each call asks afresh.
 */
#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/display/display_environment.h"

namespace pf {

namespace {

// Without real fonts: half an em per character, lines broken at spaces when wrapping.
TextLayoutInfo estimateLayout(const TextField& f) {
  double size = f.format().size.value_or(12);
  double charWidth = size * 0.5;
  int lines = 0;
  double widest = 0;
  size_t start = 0;
  const std::string& t = f.text();
  while (start <= t.size()) {
    size_t end = t.find('\n', start);
    if (end == std::string::npos) end = t.size();
    double lineWidth = double(end - start) * charWidth;
    int wrapped = 1;
    // At size 12 a character is 6 wide, so 30 of them make 180; in a field 100 wide that gives 1 +
    // 1 = 2 lines.
    if (f.isWordWrap() && f.fieldWidth() > 0 && lineWidth > f.fieldWidth())
      wrapped = clampToInt(lineWidth / f.fieldWidth(), 0, 1 << 20) + 1;
    lines += wrapped;
    widest = std::max(widest, std::min(lineWidth, f.isWordWrap() ? f.fieldWidth() : lineWidth));
    // After a trailing newline start equals the size, so the loop runs once more and counts the
    // empty last line.
    start = end + 1;
    if (end == t.size()) break;
  }
  return {.numLines = std::max(1, lines), .textWidth = widest, .textHeight = std::max(1, lines) * size * 1.2};
}
}  // namespace

TextFormat TextFormat::mergedWith(const TextFormat& over) const {
  TextFormat r = *this;
  if (over.font) r.font = over.font;
  if (over.size) r.size = over.size;
  if (over.color) r.color = over.color;
  if (over.align) r.align = over.align;
  if (over.bold) r.bold = over.bold;
  return r;
}

// Font, size, color, align and bold are all set here and merging never unsets one, so both formats
// stay complete.
TextField::TextField() {
  defaultFormat_ = TextFormat{
      .font = std::string("Body"), .size = 12.0, .color = 0x000000u, .align = TextAlign::Left, .bold = false};
  format_ = defaultFormat_;
}

// Drops formatting from earlier setTextFormat calls, so a format must be applied after the text,
// not before.
void TextField::setText(std::string utf8) {
  text_ = std::move(utf8);
  format_ = defaultFormat_;
  contentChanged();
}

void TextField::setTextFormat(const TextFormat& f) {
  format_ = format_.mergedWith(f);
  contentChanged();
}

// Leaves the current format alone: the new default shows from the next setText, so no change is
// announced here.
void TextField::setDefaultFormat(const TextFormat& f) {
  defaultFormat_ = defaultFormat_.mergedWith(f);
}

void TextField::setFontMode(FontMode m) {
  if (fontMode_ == m) return;
  fontMode_ = m;
  contentChanged();
}

void TextField::setLanguage(std::string code) {
  language_ = std::move(code);
  contentChanged();
}

// Negative or NaN sizes become 0.
void TextField::setFieldSize(double w, double h) {
  fieldWidth_ = std::max(0.0, w);
  fieldHeight_ = std::max(0.0, h);
  contentChanged();
}

void TextField::setCentredVertically(bool v) {
  isCentredVertically_ = v;
  contentChanged();
}

void TextField::setWordWrap(bool v) {
  isWordWrap_ = v;
  contentChanged();
}

void TextField::setMultiline(bool v) {
  isMultiline_ = v;
  contentChanged();
}

TextLayoutInfo TextField::layout(const DisplayEnvironment* environment) const {
  return environment ? environment->measureText(*this) : estimateLayout(*this);
}

}  // namespace pf
