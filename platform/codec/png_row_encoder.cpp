/*
 * Drives libpng one row at a time and hands the compressed bytes to the sink as libpng emits them.
 * The calls go begin, writeRow once per row from the top, then finish; encodePng runs that whole
 * sequence. libpng reports errors by jumping: onPngError stores the message and jumps to the
 * setjmp of the method now running, which returns failure() and so blocks further rows through
 * hasFailed_. The allocator callbacks reach the encoder through libpng's memory pointer and keep
 * the byte counts.
 */
#include "platform/codec/png_row_encoder.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pf {

namespace {

// Each block remembers its size so that release can count it; the header keeps max alignment.
struct alignas(std::max_align_t) BlockHeader {
  size_t size;
};

int pngFilterFlags(PngRowFilter filter) {
  switch (filter) {
    case PngRowFilter::None:
      return PNG_FILTER_NONE;
    case PngRowFilter::Sub:
      return PNG_FILTER_SUB;
    case PngRowFilter::Up:
      return PNG_FILTER_UP;
    case PngRowFilter::Average:
      return PNG_FILTER_AVG;
    case PngRowFilter::Paeth:
      return PNG_FILTER_PAETH;
    case PngRowFilter::Adaptive:
      return PNG_ALL_FILTERS;
  }
  return PNG_ALL_FILTERS;
}

int zlibStrategy(ZlibStrategy s) {
  switch (s) {
    case ZlibStrategy::Default:
      return Z_DEFAULT_STRATEGY;
    case ZlibStrategy::Filtered:
      return Z_FILTERED;
    case ZlibStrategy::Rle:
      return Z_RLE;
  }
  return Z_FILTERED;
}

// Divides each colour by alpha, rounding to nearest: alpha 128 with channel 64 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 has no colour to recover and must return before the division. A channel
// larger than its alpha would pass 255, so it is clamped to keep it from spilling into the
// neighbouring channel's bits.
uint32_t unpremultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto channel = [a](uint32_t c) {
    uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
         channel(argb & 0xFF);
}

}  // namespace

PngRowEncoder::PngRowEncoder(const PngRowEncoderDef& def, ByteSink sink)
    : def_(def), sink_(std::move(sink)) {}

PngRowEncoder::~PngRowEncoder() {
  // This calls release() for libpng's blocks, which still updates the counters; info_ is null when
  // its creation failed.
  if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
  if (unpremultipliedRow_) {
    delete[] unpremultipliedRow_;
    workingBytes_ -= sizeof(uint32_t) * size_t(def_.widthPx);
  }
}

// Returns the address just past the header, which release() steps back from. Only the requested
// size is counted, so a 100-byte request adds 100 whatever the header takes. When malloc fails,
// the counters stay as they were.
void* PngRowEncoder::allocate(png_struct_def* png, size_t size) {
  auto* self = static_cast<PngRowEncoder*>(png_get_mem_ptr(png));
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!header) return nullptr;
  header->size = size;
  self->workingBytes_ += size;
  if (self->workingBytes_ > self->peakWorkingBytes_) self->peakWorkingBytes_ = self->workingBytes_;
  return header + 1;
}

void PngRowEncoder::release(png_struct_def* png, void* block) {
  if (!block) return;
  auto* self = static_cast<PngRowEncoder*>(png_get_mem_ptr(png));
  auto* header = static_cast<BlockHeader*>(block) - 1;
  self->workingBytes_ -= header->size;
  std::free(header);
}

void PngRowEncoder::onPngError(png_struct_def* png, const char* message) {
  auto* self = static_cast<PngRowEncoder*>(png_get_error_ptr(png));
  // Copied, and cut to 159 characters, because the text may sit in a stack frame that the jump
  // abandons.
  std::snprintf(self->errorMessage_, sizeof self->errorMessage_, "%s", message);
  png_longjmp(png, 1);
}

void PngRowEncoder::onPngWarning(png_struct_def*, const char*) {}

void PngRowEncoder::onPngWrite(png_struct_def* png, unsigned char* data, size_t size) {
  auto* self = static_cast<PngRowEncoder*>(png_get_io_ptr(png));
  // png_error does not return: a sink that refuses its bytes ends the current method through
  // onPngError.
  if (!self->sink_(data, size)) png_error(png, "the output could not be written");
}

void PngRowEncoder::onPngFlush(png_struct_def*) {}

ServiceStatus PngRowEncoder::failure(const char* what) {
  hasFailed_ = true;
  return ServiceStatus::failure(std::string("PNG encoding failed ") + what + ": " +
                                (errorMessage_[0] ? errorMessage_ : "unknown error"));
}

ServiceStatus PngRowEncoder::begin() {
  // A begin that failed inside libpng cannot be repeated, as hasFailed_ stays set; the refusal of
  // an empty picture sets nothing.
  if (png_ || hasFailed_) return ServiceStatus::failure("PNG encoder: begin called twice");
  if (def_.widthPx <= 0 || def_.heightPx <= 0)
    return ServiceStatus::failure("PNG encoder: the picture is empty (" + std::to_string(def_.widthPx) +
                                  " x " + std::to_string(def_.heightPx) + ")");
  png_ = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, this, &PngRowEncoder::onPngError,
                                   &PngRowEncoder::onPngWarning, this, &PngRowEncoder::allocate,
                                   &PngRowEncoder::release);
  if (png_) info_ = png_create_info_struct(png_);
  if (!png_ || !info_) {
    hasFailed_ = true;
    return ServiceStatus::failure("PNG encoder: out of memory");
  }
  // begin, writeRow and finish each set the jump target anew, since a setjmp is void once the
  // function that made it has returned.
  if (setjmp(png_jmpbuf(png_))) return failure("in the header");
  png_set_write_fn(png_, this, &PngRowEncoder::onPngWrite, &PngRowEncoder::onPngFlush);
  png_set_IHDR(png_, info_, png_uint_32(def_.widthPx), png_uint_32(def_.heightPx), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_filter(png_, PNG_FILTER_TYPE_BASE, pngFilterFlags(def_.compression.filter));
  png_set_compression_level(png_, def_.compression.zlibLevel);
  png_set_compression_strategy(png_, zlibStrategy(def_.compression.strategy));
  png_set_compression_buffer_size(png_, 32 * 1024);
  png_write_info(png_, info_);
  // A uint32 0xAARRGGBB is B, G, R, A in memory on little-endian machines, A, R, G, B on big-endian.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png_);
  } else {
    png_set_swap_alpha(png_);
  }
  if (def_.alpha == AlphaKind::Premultiplied) {
    // Its presence is what tells straightRow to convert; for straight alpha it stays null and rows
    // pass through without a copy.
    unpremultipliedRow_ = new uint32_t[size_t(def_.widthPx)];
    workingBytes_ += sizeof(uint32_t) * size_t(def_.widthPx);
    if (workingBytes_ > peakWorkingBytes_) peakWorkingBytes_ = workingBytes_;
  }
  return ServiceStatus::ok();
}

const uint32_t* PngRowEncoder::straightRow(const uint32_t* row) {
  if (!unpremultipliedRow_) return row;
  for (int x = 0; x < def_.widthPx; ++x) unpremultipliedRow_[x] = unpremultiply(row[x]);
  return unpremultipliedRow_;
}

ServiceStatus PngRowEncoder::writeRow(const uint32_t* row) {
  if (!png_ || hasFailed_) return ServiceStatus::failure("PNG encoder: not started or already failed");
  if (rowsWritten_ >= def_.heightPx)
    return ServiceStatus::failure("PNG encoder: more rows than the picture has");
  const uint32_t* straight = straightRow(row);
  if (setjmp(png_jmpbuf(png_))) return failure("in a row");
  // libpng copies the row before transforming it, so the caller's pixels are left as they are.
  png_write_row(png_, reinterpret_cast<png_const_bytep>(straight));
  // Reached only when no error jumped away, so a failed row is not counted.
  ++rowsWritten_;
  return ServiceStatus::ok();
}

ServiceStatus PngRowEncoder::finish() {
  if (!png_ || hasFailed_) return ServiceStatus::failure("PNG encoder: not started or already failed");
  // This refusal leaves hasFailed_ unset, so the remaining rows can still be written and finish
  // called again.
  if (rowsWritten_ != def_.heightPx)
    return ServiceStatus::failure("PNG encoder: finished before the last row");
  if (setjmp(png_jmpbuf(png_))) return failure("at the end");
  png_write_end(png_, nullptr);
  return ServiceStatus::ok();
}

ServiceStatus encodePng(const uint32_t* pixels, const PngRowEncoderDef& def, const ByteSink& sink) {
  PngRowEncoder encoder(def, sink);
  if (auto begun = encoder.begin(); !begun) return begun;
  for (int y = 0; y < def.heightPx; ++y) {
    // Widened before multiplying, as the offset in a picture of 50000 x 50000 pixels goes past the
    // int range.
    if (auto written = encoder.writeRow(pixels + size_t(y) * size_t(def.widthPx)); !written) return written;
  }
  return encoder.finish();
}

}  // namespace pf
