/*
 * Two ways to compare pictures. For pictures of equal size, each expected pixel is looked for in
 * the 3 x 3 block around its place in the other picture. For a picture and its scaled copy, both
 * are cut into the same grid and only the cells' mean colours are compared.
 */
#include "picture_match.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace pf::testing {

namespace {

bool isClose(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

std::array<double, 3> cellMean(const RgbImage& image, int column, int row, int columns, int rows) {
  // Bounds are rounded down from the whole width, so neighbouring cells share an edge and none
  // overlap: 10 pixels in 3 columns split at 0, 3, 6 and 10.
  int x0 = column * image.width / columns, x1 = (column + 1) * image.width / columns;
  int y0 = row * image.height / rows, y1 = (row + 1) * image.height / rows;
  std::array<double, 3> sum{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      uint32_t p = image.at(x, y);
      sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
    }
  }
  // A grid finer than the picture leaves cells without pixels; their mean is then 0 instead of a
  // division by zero.
  double count = std::max(1, (x1 - x0) * (y1 - y0));
  return {sum[0] / count, sum[1] / count, sum[2] / count};
}

}  // namespace

int differingPixels(const RgbImage& expected, const RgbImage& actual, PictureMatchOptions options) {
  if (expected.width != actual.width || expected.height != actual.height)
    return expected.width * expected.height;
  int differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      uint32_t want = expected.at(x, y);
      bool isShown = false;
      for (int dy = -1; dy <= 1 && !isShown; ++dy) {
        for (int dx = -1; dx <= 1 && !isShown; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= actual.width || ny >= actual.height) continue;
          isShown = isClose(want, actual.at(nx, ny), options.channelTolerance);
        }
      }
      if (!isShown) ++differing;
    }
  }
  return differing;
}

int largestCellDifference(const RgbImage& a, const RgbImage& b, int columns, int rows) {
  double largest = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto ma = cellMean(a, column, row, columns, rows), mb = cellMean(b, column, row, columns, rows);
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(ma[c] - mb[c]));
    }
  }
  // Rounds to the nearest whole level: 24.4 gives 24, 24.5 gives 25.
  return int(largest + 0.5);
}

}  // namespace pf::testing
