/*
 * Turns a block of RGBA pixels into a PNG held wholly in memory, then hands the finished bytes to
 * the atomic file writer. One Encoding passes through the whole run: libpng's callbacks reach it
 * through the error and I/O pointers, adding output or recording the failure text. A libpng error
 * jumps back into encode, which frees the libpng structures and returns false, so a failed
 * encoding never reaches the output path.
 */
#include "tools/artgen/png_file.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>

#include "tools/output/atomic_output.h"

namespace artgen {

namespace {

struct Encoding {
  std::string bytes;
  char error[160] = {};
};

// Must not return to libpng, hence the jump. The message is copied first, cut to 159 characters if
// longer.
void onError(png_structp png, png_const_charp message) {
  auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
  std::snprintf(encoding->error, sizeof encoding->error, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void onWrite(png_structp png, png_bytep data, size_t size) {
  static_cast<Encoding*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), size);
}

void onFlush(png_structp) {}

// Encodes into `encoding.bytes`; false with `encoding.error` set. Holds no C++ object that a
// longjmp out of libpng could skip.
bool encode(Encoding& encoding, int width, int height, const uint8_t* rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The destroy call takes no info pointer because at least the info struct does not exist here.
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(encoding.error, sizeof encoding.error, "out of memory");
    return false;
  }
  // The first pass yields 0 and carries on; an error in any later libpng call lands here again
  // with 1. Both pointers are set before this point and not changed after it, so they are still
  // valid for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &encoding, onWrite, onFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  // Every setting that shapes the bytes is fixed here rather than left to libpng's defaults.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_level(png, 9);
  png_set_compression_strategy(png, Z_FILTERED);
  png_set_compression_mem_level(png, 8);
  png_set_compression_window_bits(png, 15);
  // Writes the header chunks, so all settings above have to come first.
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // encode trusts its pointer and reads width * height * 4 bytes, so the size must match exactly:
  // 2 x 3 pixels need 24. The sign tests come first because a negative value would turn huge in
  // the cast.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    std::fprintf(stderr, "artgen: %s: %d x %d pixels do not match %zu bytes\n", path.c_str(), width, height,
                 rgba.size());
    return false;
  }
  Encoding encoding;
  if (!encode(encoding, width, height, rgba.data())) {
    std::fprintf(stderr, "artgen: cannot encode %s: %s\n", path.c_str(), encoding.error);
    return false;
  }
  return tools::writeFileAtomically(path, encoding.bytes, "artgen");
}

}  // namespace artgen
