/*
 * Saves a bitmap as PNG by giving the atomic file replacement a callback that encodes into its
 * sink.
 */
#include "platform/render/screenshot.h"

#include "platform/codec/png_row_encoder.h"
#include "platform/storage/atomic_file.h"

namespace pf {

// A zero width or height, such as 0x40, fails before `path` is touched.
ServiceStatus savePng(const std::filesystem::path& path, const BitmapData& pixels) {
  if (pixels.width() == 0 || pixels.height() == 0) return ServiceStatus::failure("the picture is empty");
  PngRowEncoderDef def;
  def.widthPx = pixels.width();
  def.heightPx = pixels.height();
  return replaceFileAtomically(
      path, [&](const ByteSink& sink) { return encodePng(pixels.pixels().data(), def, sink); });
}

}  // namespace pf
