#pragma once
// What a PNG file says of itself before any of it is decoded: its signature and header chunk, and
// so its declared size, which is checked against the cap on every picture the app reads (decoding
// reserves memory for every declared pixel).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// The largest picture the app reads: 4096 x 4096 pixels (64 MiB decoded), in a file of at most 16 MiB.
inline constexpr int kMaxPictureSidePx = 4096;
inline constexpr std::uintmax_t kMaxPictureFileBytes = 16u << 20;

struct PngHeader {
  int widthPx = 0;
  int heightPx = 0;
};

// The size the PNG in `bytes` declares, when they start as a PNG file does (signature, then the
// header chunk); nullopt for anything else. No more of the file is read.
std::optional<PngHeader> readPngHeader(std::string_view bytes);

// "" for a declared size within the cap, else "declares 30000 x 30000 pixels, more than the
// 4096 x 4096 allowed".
std::string pictureSizeProblem(const PngHeader& header);

}  // namespace pf
