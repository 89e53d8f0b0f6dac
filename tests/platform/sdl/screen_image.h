#pragma once
// Pictures the window test compares: the X server's screen (Xvfb keeps it as an XWD file under
// -fbdir) and the headless run's PNG screenshots, both as 0xRRGGBB pixels.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pf::testing {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool isEmpty() const { return pixels.empty(); }
};

// The screen Xvfb shows, from its framebuffer file. Empty (with `error`) when unreadable.
RgbImage readXwdScreen(const std::filesystem::path& file, std::string& error);
// A PNG file (SDL_image). Empty (with `error`) when unreadable.
RgbImage readPng(const std::filesystem::path& file, std::string& error);
// `w` x `h` pixels of `image` from (x, y); the area must lie inside.
RgbImage crop(const RgbImage& image, int x, int y, int w, int h);
// The picture turned a quarter to the left, as a portrait stage lies on a screen held sideways:
// its top row becomes the left column.
RgbImage turnedLeft(const RgbImage& image);
// For looking at a failure: writes the image as a PNG.
void writePng(const RgbImage& image, const std::filesystem::path& file);

}  // namespace pf::testing
