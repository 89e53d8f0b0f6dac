#pragma once
// Comparing what the window shows with what a headless run drew. Two renderers draw the same
// scene with edges a pixel apart here and there (a rotated quad's rim), so a pixel counts as
// different only when no pixel within one step of it in the other picture is close in colour.
#include <cstdint>

#include "screen_image.h"

namespace pf::testing {

struct PictureMatchOptions {
  int channelTolerance = 40;  // per colour channel, 0..255
};

// Pixels of `expected` that `actual` (the same size) does not show.
int differingPixels(const RgbImage& expected, const RgbImage& actual, PictureMatchOptions options = {});

// The mean colour of each cell of a `columns` x `rows` grid over the picture, for comparing a
// picture with a scaled copy of it: the largest difference of any cell's mean, per channel.
int largestCellDifference(const RgbImage& a, const RgbImage& b, int columns, int rows);

}  // namespace pf::testing
