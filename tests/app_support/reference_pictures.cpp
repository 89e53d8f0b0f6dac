/*
 * Decides whether a screenshot still matches its stored PNG. checkReferencePicture first asks the
 * environment whether to write or to compare; when comparing, the two sizes choose between an
 * exact check and a tolerant one. The tolerant path averages blocks of pixels with scaledDown,
 * counts the steps that stand out and weighs that count against a share of the picture.
 * compareWithinTolerance runs the same path on two pictures in memory. The environment is read
 * again on each call and nothing is kept between calls.
 */
#include "app_support/reference_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/assets/picture_loader.h"
#include "platform/render/screenshot.h"

namespace testing_app {

namespace fs = std::filesystem;

namespace {

// compareWithinTolerance uses this scale too, whatever COOKING_REFERENCE_SCALE says.
constexpr int kDefaultScale = 6;
// A scaled-down pixel counts as different past this step in any channel (of 255)...
constexpr int kChannelTolerance = 8;
// ...and the picture as different when more than this share of its pixels are.
constexpr double kMostDifferingShare = 0.001;

fs::path referenceFolder() {
  // An empty variable counts as unset; a relative path is taken from the working directory.
  if (const char* dir = std::getenv("COOKING_REFERENCE_PICTURES"); dir && *dir) return dir;
  return fs::path(COOKING_SOURCE_DIR) / "tests" / "reference-pictures";
}

bool isRefreshing() {
  const char* v = std::getenv("COOKING_REFRESH_REFERENCE_PICTURES");
  return v && std::string(v) == "1";
}

int refreshScale() {
  const char* v = std::getenv("COOKING_REFERENCE_SCALE");
  // atoi gives 0 for text without leading digits, so "full", "0" and "-2" all fall back to 6.
  int scale = v ? std::atoi(v) : kDefaultScale;
  return scale >= 1 ? scale : kDefaultScale;
}

// The largest difference over the four bytes of two pixels: 0xFF102030 against 0xFF182028 has
// steps 0, 8, 0 and 8, so 8. The casts to int come before the subtraction because an unsigned
// difference would wrap round.
int channelStep(uint32_t a, uint32_t b) {
  int step = 0;
  for (int shift : {24, 16, 8, 0})
    step = std::max(step, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return step;
}

const char* kRefreshHint = "; if the art changed on purpose, run scripts/refresh-reference-pictures.sh";

}  // namespace

pf::BitmapData scaledDown(const pf::BitmapData& picture, int factor) {
  // `factor` must be at least 1. The division drops the remainder: at 6, widths 1080 and 1085 both
  // give 180.
  pf::BitmapData out(picture.width() / factor, picture.height() / factor);
  const int cell = factor * factor;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      uint32_t sums[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          uint32_t p = picture.pixel(x * factor + dx, y * factor + dy);
          for (int c = 0; c < 4; ++c) sums[c] += (p >> (8 * c)) & 0xFF;
        }
      uint32_t mean = 0;
      // Half a cell is added so that the division rounds to nearest: at factor 6 a sum of 90 gives
      // (90 + 18) / 36 = 3, not 2. A mean stays within 255, so no channel spills into the next.
      for (int c = 0; c < 4; ++c) mean |= ((sums[c] + cell / 2) / cell) << (8 * c);
      out.setPixel(x, y, mean);
    }
  }
  return out;
}

namespace {

// Scaled-down pixels of `picture` and `reference` (the same size) that differ past the tolerance,
// and the largest step among them.
std::pair<size_t, int> stepsPastTolerance(const pf::BitmapData& small, const pf::BitmapData& reference) {
  size_t differing = 0;
  int largest = 0;
  for (size_t i = 0; i < small.pixels().size(); ++i) {
    int step = channelStep(small.pixels()[i], reference.pixels()[i]);
    // A step of exactly 8 still passes and 9 counts. `largest` follows every pixel, so it can be
    // above 0 while the count is 0.
    differing += step > kChannelTolerance;
    largest = std::max(largest, step);
  }
  return {differing, largest};
}

bool isWithinShare(size_t differing, const pf::BitmapData& small) {
  // A 180x320 picture has 57600 pixels and a limit of 57.6: 57 differing pixels pass, 58 fail.
  return double(differing) <= kMostDifferingShare * double(small.pixels().size());
}

}  // namespace

PictureVerdict compareWithinTolerance(const pf::BitmapData& picture, const pf::BitmapData& other) {
  if (picture.width() != other.width() || picture.height() != other.height())
    return {false, std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + " against " +
                       std::to_string(other.width()) + "x" + std::to_string(other.height())};
  // These full-size figures only feed the message; the verdict rests on the scaled-down pair.
  size_t differing = 0;
  int largest = 0;
  for (size_t i = 0; i < picture.pixels().size(); ++i) {
    int step = channelStep(picture.pixels()[i], other.pixels()[i]);
    differing += step > 0;
    largest = std::max(largest, step);
  }
  // Averaging comes before the tolerance, so one pixel off by 255 moves the mean of its 36 by 7 or
  // 8 and is forgiven.
  pf::BitmapData small = scaledDown(picture, kDefaultScale);
  auto [past, largestSmall] = stepsPastTolerance(small, scaledDown(other, kDefaultScale));
  return {isWithinShare(past, small),
          std::to_string(differing) + " of " + std::to_string(picture.pixels().size()) +
              " pixels differ (largest step " + std::to_string(largest) + "); scaled down, " +
              std::to_string(past) + " of " + std::to_string(small.pixels().size()) + " by more than " +
              std::to_string(kChannelTolerance) + " (largest step " + std::to_string(largestSmall) + ")"};
}

PictureVerdict checkReferencePicture(const pf::BitmapData& picture, const std::string& name) {
  const fs::path file = referenceFolder() / (name + ".png");
  // This comes before any reading, so a reference that does not exist yet can be written. While
  // refreshing, isMatch tells only whether the write succeeded.
  if (isRefreshing()) {
    int scale = refreshScale();
    fs::create_directories(file.parent_path());
    auto status = pf::savePng(file, scale == 1 ? picture : scaledDown(picture, scale));
    return {bool(status), status ? "wrote " + file.string() : status.message};
  }
  std::string error;
  auto reference = pf::decodePictureFile(file, error);
  if (!reference) return {false, "no reference picture " + file.string() + " (" + error + ")" + kRefreshHint};

  // At equal size there is no tolerance: one pixel off by 1 fails.
  if (reference->width() == picture.width() && reference->height() == picture.height()) {
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < picture.pixels().size(); ++i) {
      int step = channelStep(picture.pixels()[i], reference->pixels()[i]);
      differing += step > 0;
      largest = std::max(largest, step);
    }
    if (differing == 0) return {true, ""};
    return {false, std::to_string(differing) + " pixels differ from " + file.string() + " (largest step " +
                       std::to_string(largest) + ")" + kRefreshHint};
  }

  // The factor comes from the reference itself, not from the environment, so references of
  // different scales can share a folder: 1080 over 180 gives 6. An empty reference gives 0, which
  // the `factor < 1` test catches before anything is divided by it.
  int factor = reference->width() > 0 ? picture.width() / reference->width() : 0;
  // Rows and columns past the last whole block are left out.
  if (factor < 1 || picture.width() / factor != reference->width() ||
      picture.height() / factor != reference->height())
    return {false, file.string() + " is " + std::to_string(reference->width()) + "x" +
                       std::to_string(reference->height()) + ", not a whole fraction of the " +
                       std::to_string(picture.width()) + "x" + std::to_string(picture.height()) +
                       " screenshot" + kRefreshHint};
  pf::BitmapData small = scaledDown(picture, factor);
  auto [differing, largest] = stepsPastTolerance(small, *reference);
  if (isWithinShare(differing, small)) return {true, ""};
  return {false, std::to_string(differing) + " of " + std::to_string(small.pixels().size()) +
                     " scaled-down pixels differ from " + file.string() + " by more than " +
                     std::to_string(kChannelTolerance) + " (largest step " + std::to_string(largest) + ")" +
                     kRefreshHint};
}

}  // namespace testing_app
