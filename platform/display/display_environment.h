#pragma once
// What the display tree needs from the layer that draws it and cannot do itself: drawing objects
// into bitmaps, captures that keep their rasters, hit masks of SVG drawings, text measured with the
// real fonts, which characters those fonts lack, and the device's language for device-font text. The host
// makes one (the renderer's) for each stage it makes and hands it to the stage; an object on the stage
// reaches it through the stage (DisplayObject::environment()), and code that works on objects not on a stage
// yet gets it from whoever asked for them. It must outlive the stage. Display thread only.
#include <memory>
#include <string>
#include <vector>

namespace pf {

class BitmapCapture;
class BitmapData;
class DisplayObject;
class SvgDrawing;
class TextField;
struct AlphaMask;
struct Matrix;
struct TextLayoutInfo;

class DisplayEnvironment {
 public:
  virtual ~DisplayEnvironment() = default;

  // `source` and its descendants in the source's own coordinates (its own transform and any
  // ancestor's zoom not applied), carried by `extra`, composited over what `target` holds and cut
  // at its edges.
  virtual void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra) = 0;
  // A capture for bitmaps of `widthPx` x `heightPx` (see bitmap_capture.h).
  virtual std::unique_ptr<BitmapCapture> makeCapture(int widthPx, int heightPx) = 0;
  // The coverage of `drawing`, for hit tests by its drawn shape.
  virtual AlphaMask makeHitMask(const SvgDrawing& drawing) const = 0;
  // The lines and the size `field`'s text takes in its box.
  virtual TextLayoutInfo measureText(const TextField& field) const = 0;
  // The characters of `field`'s text that the font it is drawn with has no glyph for, in order
  // (empty when it has them all), as that font's own tables say: what would show as empty boxes.
  virtual std::vector<char32_t> missingGlyphs(const TextField& field) const = 0;
  // The language that picks the face of a device-font field without a language of its own.
  virtual const std::string& deviceLanguage() const = 0;
};

}  // namespace pf
