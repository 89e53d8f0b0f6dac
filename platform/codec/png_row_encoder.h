#pragma once
// PNG writing one row at a time (libpng), streaming the compressed bytes to a sink as they come.
// Rows are read straight from 0xAARRGGBB pixels, so no converted copy of the picture is made.
#include <cstddef>
#include <cstdint>

#include "platform/codec/byte_sink.h"
#include "platform/services/service_status.h"

struct png_struct_def;
struct png_info_def;

namespace pf {

enum class PngRowFilter { None, Sub, Up, Average, Paeth, Adaptive };
enum class ZlibStrategy { Default, Filtered, Rle };

struct PngCompression {
  int zlibLevel = 6;  // 0..9
  ZlibStrategy strategy = ZlibStrategy::Filtered;
  PngRowFilter filter = PngRowFilter::Adaptive;

  // What libpng does when left alone: level 6, every filter tried per row, Z_FILTERED.
  static PngCompression libpngDefaults() { return {}; }
  // The app's choice (measured by bench/encoder_settings.cpp): trying all five filters on every
  // row is about half of the default's time, and on the app's pictures (flat fills, gradients,
  // repeated pixels) unfiltered rows compress as well once zlib's lazy matching (level 4 and up)
  // finds the repeats; Z_RLE cannot, as it only matches the previous byte, not the previous pixel.
  static PngCompression fast() {
    return {.zlibLevel = 4, .strategy = ZlibStrategy::Default, .filter = PngRowFilter::None};
  }
};

// Bitmaps hold straight alpha; premultiplied input (colour already multiplied by alpha) is divided
// back row by row, so both give the same PNG.
enum class AlphaKind { Straight, Premultiplied };

struct PngRowEncoderDef {
  int widthPx = 0;
  int heightPx = 0;
  PngCompression compression = PngCompression::fast();
  AlphaKind alpha = AlphaKind::Straight;
};

class PngRowEncoder {
 public:
  // `sink` gets the PNG's bytes in order; it must stay valid until the encoder is destroyed.
  PngRowEncoder(const PngRowEncoderDef& def, ByteSink sink);
  ~PngRowEncoder();
  PngRowEncoder(const PngRowEncoder&) = delete;
  PngRowEncoder& operator=(const PngRowEncoder&) = delete;

  // Writes the signature and header. Call once, first.
  ServiceStatus begin();
  // Encodes the next row: widthPx pixels 0xAARRGGBB.
  ServiceStatus writeRow(const uint32_t* row);
  // After the last row: flushes the compressor and writes the end of the PNG.
  ServiceStatus finish();

  int rowsWritten() const { return rowsWritten_; }
  // The most memory libpng and zlib held, in bytes (counted by the allocator this encoder gives
  // libpng), plus the row buffer for premultiplied input.
  size_t peakWorkingBytes() const { return peakWorkingBytes_; }

 private:
  static void onPngError(png_struct_def* png, const char* message);
  static void onPngWarning(png_struct_def* png, const char* message);
  static void onPngWrite(png_struct_def* png, unsigned char* data, size_t size);
  static void onPngFlush(png_struct_def* png);
  static void* allocate(png_struct_def* png, size_t size);
  static void release(png_struct_def* png, void* block);
  ServiceStatus failure(const char* what);
  const uint32_t* straightRow(const uint32_t* row);

  PngRowEncoderDef def_;
  ByteSink sink_;
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
  uint32_t* unpremultipliedRow_ = nullptr;
  int rowsWritten_ = 0;
  bool hasFailed_ = false;
  char errorMessage_[160] = {};
  size_t workingBytes_ = 0;
  size_t peakWorkingBytes_ = 0;
};

// Encodes a whole picture at once (for work already off the display thread).
ServiceStatus encodePng(const uint32_t* pixels, const PngRowEncoderDef& def, const ByteSink& sink);

}  // namespace pf
