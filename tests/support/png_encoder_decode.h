/*
 * Bytes held in memory go through a small cursor that libpng pulls from, and come out as one
 * packed number per pixel, row after row from the top. decodePng sets up the cursor and the
 * result, decodeRgba drives libpng, and readFromMemory hands over the bytes. An error raised
 * inside libpng or the read callback jumps back into decodeRgba, which returns false, and
 * decodePng then sets its one fixed error text.
 */
#pragma once
// Decoding PNG bytes back into straight-alpha 0xAARRGGBB pixels with libpng, for checking encoders.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

// Check isDecoded first: when a decode fails part-way, the size and some of the pixels may already
// be filled in.
struct DecodedPicture {
  bool isDecoded = false;
  std::string error;
  int widthPx = 0, heightPx = 0;
  std::vector<uint32_t> argb;  // straight alpha
};

namespace detail {
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t offset = 0;
};
inline void readFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // png_error does not return, so a request past the end never reaches the memcpy.
  if (r->offset + count > r->size) png_error(png, "truncated PNG");
  std::memcpy(out, r->data + r->offset, count);
  r->offset += count;
}
// Reads an 8-bit RGBA PNG row by row; pointers only between setjmp and the libpng calls.
inline bool decodeRgba(MemoryReader* reader, DecodedPicture* out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) return false;
  // The pointer is set before setjmp and not changed after it, so the jump branch can still read
  // it and free the row.
  std::vector<png_byte>* row = new std::vector<png_byte>();
  if (setjmp(png_jmpbuf(png))) {
    delete row;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, reader, readFromMemory);
  png_read_info(png, info);
  // Nothing is converted: a palette, grey, 16-bit or alpha-less PNG counts as a failure.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA || png_get_bit_depth(png, info) != 8) {
    png_error(png, "not 8-bit RGBA");
  }
  out->widthPx = int(png_get_image_width(png, info));
  out->heightPx = int(png_get_image_height(png, info));
  row->resize(size_t(out->widthPx) * 4);
  out->argb.resize(size_t(out->widthPx) * size_t(out->heightPx));
  for (int y = 0; y < out->heightPx; ++y) {
    png_read_row(png, row->data(), nullptr);
    for (int x = 0; x < out->widthPx; ++x) {
      const png_byte* p = row->data() + size_t(x) * 4;
      // Bytes 11 22 33 FF (red, green, blue, alpha) become 0xFF112233.
      out->argb[size_t(y) * size_t(out->widthPx) + size_t(x)] =
          uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
    }
  }
  // Reads on to the end chunk, so a PNG cut off after its last row still fails.
  png_read_end(png, nullptr);
  delete row;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}
}  // namespace detail

inline DecodedPicture decodePng(const std::vector<uint8_t>& bytes) {
  DecodedPicture out;
  detail::MemoryReader reader{bytes.data(), bytes.size()};
  out.isDecoded = detail::decodeRgba(&reader, &out);
  if (!out.isDecoded) out.error = "libpng could not decode the bytes";
  return out;
}

inline DecodedPicture decodePng(const std::string& bytes) {
  return decodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace test_support
