/*
 * Takes the declared width and height from the first 33 bytes of a PNG and words the refusal of a
 * size over the cap; no pixel is decoded.
 */
#include "platform/files/png_header.h"

#include <cstring>

namespace pf {

namespace {

// The casts come before the shifts, so a top byte of 0x80 or more is not shifted into an int's
// sign bit. Bytes 00 00 10 00 give 4096.
uint32_t bigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::optional<PngHeader> readPngHeader(std::string_view bytes) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, then the header chunk: length 13, "IHDR", width, height.
  if (bytes.size() < 8 + 8 + 13 + 4) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (std::memcmp(p, kSignature, 8) != 0) return std::nullopt;
  if (bigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
  const uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
  // The upper bound keeps both casts to int in range.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return PngHeader{int(w), int(h)};
}

std::string pictureSizeProblem(const PngHeader& header) {
  if (header.widthPx <= kMaxPictureSidePx && header.heightPx <= kMaxPictureSidePx) return {};
  const std::string most = std::to_string(kMaxPictureSidePx);
  return "declares " + std::to_string(header.widthPx) + " x " + std::to_string(header.heightPx) +
         " pixels, more than the " + most + " x " + most + " allowed";
}

}  // namespace pf
