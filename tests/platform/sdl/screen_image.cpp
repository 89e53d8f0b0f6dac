/*
 * Loads pictures from an X screen dump or a PNG into one plain 0xRRGGBB form, so that they can be
 * compared whatever layout they came in. The readers report failure through an empty image and a
 * message in `error`, which they leave untouched on success. The remaining functions cut, turn or
 * save such an image.
 */
#include "screen_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <fstream>
#include <iterator>

#include "platform/display/bitmap.h"
#include "platform/render/screenshot.h"

namespace pf::testing {

namespace {

// Goes through uint8_t because a plain char may be signed: 0xFF would widen to 0xFFFFFFFF and
// spoil the other bytes. The caller makes sure four bytes exist at `offset`.
uint32_t readBigEndian32(const std::vector<char>& bytes, size_t offset) {
  auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[offset + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The channel under `mask` scaled to 8 bits.
uint32_t channel(uint32_t pixel, uint32_t mask) {
  // Without a set bit there is no channel to shift down, and the shift of 32 and the division by 0
  // below would be undefined.
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  uint32_t value = (pixel & mask) >> shift, max = mask >> shift;
  // For the 5-bit mask 0xF800 the shift is 11 and max is 31, so a value of 16 becomes 16 * 255 /
  // 31 = 131 and 31 becomes 255.
  return max == 255 ? value : value * 255 / max;
}

}  // namespace

RgbImage readXwdScreen(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr size_t kHeaderWords = 25;
  // A file that cannot be opened yields no bytes and ends here too; past this check every word
  // read below lies inside the buffer.
  if (bytes.size() < kHeaderWords * 4) {
    error = "no XWD screen in " + file.string();
    return {};
  }
  auto word = [&](int index) { return readBigEndian32(bytes, size_t(index) * 4); };
  uint32_t headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7),
           bitsPerPixel = word(11), bytesPerLine = word(12), redMask = word(14), greenMask = word(15),
           blueMask = word(16), colours = word(19);
  // The pixels follow the header and a colour table of 12 bytes an entry.
  size_t pixelsAt = size_t(headerSize) + size_t(colours) * 12;
  if (bitsPerPixel != 32 || pixelsAt + size_t(bytesPerLine) * height > bytes.size() ||
      bytesPerLine < width * 4) {
    error = "unexpected XWD layout in " + file.string() + " (want a 24-bit screen: -screen 0 WxHx24)";
    return {};
  }
  RgbImage image{
      .width = int(width), .height = int(height), .pixels = std::vector<uint32_t>(size_t(width) * height)};
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      // Rows are stepped by bytesPerLine, which may exceed width * 4 when they are padded.
      size_t at = pixelsAt + size_t(y) * bytesPerLine + size_t(x) * 4;
      auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
      uint32_t pixel = byteOrder == 0 ? (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0))
                                      : (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3));
      image.pixels[size_t(y) * width + x] =
          channel(pixel, redMask) << 16 | channel(pixel, greenMask) << 8 | channel(pixel, blueMask);
    }
  }
  return image;
}

RgbImage readPng(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    error = "cannot read " + file.string() + ": " + IMG_GetError();
    return {};
  }
  // After this each pixel is one native 32-bit value, whatever format the PNG had. The loaded
  // surface is freed before the result is checked, so the failure path leaks nothing.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    error = "cannot convert " + file.string();
    return {};
  }
  RgbImage image{
      .width = argb->w, .height = argb->h, .pixels = std::vector<uint32_t>(size_t(argb->w) * argb->h)};
  for (int y = 0; y < argb->h; ++y) {
    // pitch counts bytes, so the row is found through a byte pointer before the cast to pixels.
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                  size_t(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) image.pixels[size_t(y) * argb->w + x] = row[x] & 0xFFFFFF;
  }
  SDL_FreeSurface(argb);
  return image;
}

RgbImage crop(const RgbImage& image, int x, int y, int w, int h) {
  RgbImage out{.width = w, .height = h, .pixels = std::vector<uint32_t>(size_t(w) * h)};
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) out.pixels[size_t(row) * w + col] = image.at(x + col, y + row);
  return out;
}

RgbImage turnedLeft(const RgbImage& image) {
  RgbImage out{
      .width = image.height, .height = image.width, .pixels = std::vector<uint32_t>(image.pixels.size())};
  // For a 360 x 640 image the result is 640 x 360: its (0, 0) comes from (359, 0), and the old
  // top-left corner ends at (0, 359).
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[size_t(y) * out.width + x] = image.at(image.width - 1 - y, x);
  return out;
}

void writePng(const RgbImage& image, const std::filesystem::path& file) {
  BitmapData bitmap(image.width, image.height);
  // The image holds no alpha, so the top byte is filled in to make each pixel opaque.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) bitmap.setPixel(x, y, 0xFF000000u | image.at(x, y));
  savePng(file, bitmap);
}

}  // namespace pf::testing
