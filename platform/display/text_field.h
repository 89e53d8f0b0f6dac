#pragma once
// A text field: a box of a given size holding one run of text in one format.
#include <optional>

#include "platform/display/display_object.h"

namespace pf {

enum class TextAlign { Left, Center, Right };

// Unset members leave the field's value unchanged when the format is applied.
struct TextFormat {
  std::optional<std::string> font;  // an embedded font name (see render/fonts), e.g. "MyFont3"
  std::optional<double> size;       // pixels in the field's own units
  std::optional<uint32_t> color;    // 0xRRGGBB
  std::optional<TextAlign> align;
  std::optional<bool> bold;
  // Fields of `over` replace those of this format.
  TextFormat mergedWith(const TextFormat& over) const;
  bool operator==(const TextFormat&) const = default;
};

// Embedded: the app's own font files (glyphs they lack show as missing). Device: the system's
// fonts, choosing the face that suits the language (e.g. the Japanese face for "ja").
enum class FontMode { Embedded, Device };

struct TextLayoutInfo {
  int numLines = 1;
  double textWidth = 0;   // widest line, field units
  double textHeight = 0;  // all lines
};

class TextField : public DisplayObject {
 public:
  TextField();
  const char* typeName() const override { return "text"; }
  bool isInteractive() const override { return true; }

  const std::string& text() const { return text_; }
  // The new text takes the default format, as text written later always does.
  void setText(std::string utf8);

  // The format of the current text; set applies the given members to it.
  const TextFormat& format() const { return format_; }
  void setTextFormat(const TextFormat& f);
  const TextFormat& defaultFormat() const { return defaultFormat_; }
  void setDefaultFormat(const TextFormat& f);

  FontMode fontMode() const { return fontMode_; }
  void setFontMode(FontMode m);
  // The language used to pick a device face; empty means the device's (the environment's).
  const std::string& language() const { return language_; }
  void setLanguage(std::string code);

  // The field's box in its own coordinates; text is laid out inside it.
  double fieldWidth() const { return fieldWidth_; }
  double fieldHeight() const { return fieldHeight_; }
  void setFieldSize(double w, double h);
  bool isWordWrap() const { return isWordWrap_; }
  void setWordWrap(bool v);
  bool isMultiline() const { return isMultiline_; }
  void setMultiline(bool v);
  bool isSelectable() const { return isSelectable_; }
  void setSelectable(bool v) { isSelectable_ = v; }
  // Whether the lines sit in the middle of the box's height rather than from its top, so that a
  // title keeps to the middle of the artwork behind it at any size.
  bool isCentredVertically() const { return isCentredVertically_; }
  void setCentredVertically(bool v);

  // Lines the text takes in the box (wrapping at fieldWidth when word wrap is on), measured by the
  // environment of the stage the field is on; without one, roughly estimated.
  int numLines() const { return layout().numLines; }
  TextLayoutInfo layout() const { return layout(environment()); }
  // The same measured by `environment`, for a field that is not on the stage yet.
  TextLayoutInfo layout(const DisplayEnvironment* environment) const;

  Rect contentBounds() const override { return {0, 0, fieldWidth_, fieldHeight_}; }
  bool hitsContent(Point p) const override { return contentBounds().contains(p); }

 private:
  std::string text_;
  TextFormat format_, defaultFormat_;
  FontMode fontMode_ = FontMode::Embedded;
  std::string language_;
  double fieldWidth_ = 100, fieldHeight_ = 20;
  bool isWordWrap_ = false, isMultiline_ = false, isSelectable_ = true, isCentredVertically_ = false;
};

}  // namespace pf
