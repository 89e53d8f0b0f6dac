#pragma once
// Screenshots checked against reference pictures kept in the repository (tests/reference-pictures),
// a sixth of the screen's width and height so that the repository stays light: the screenshot is scaled down
// the same way and must match within a small tolerance. A reference at the screenshot's own size
// is compared pixel for pixel. scripts/refresh-reference-pictures.sh writes them anew when the art
// changes on purpose.
//
//   COOKING_REFERENCE_PICTURES=DIR          compare with the references in DIR instead
//   COOKING_REFRESH_REFERENCE_PICTURES=1    write the references instead of comparing
//   COOKING_REFERENCE_SCALE=1               written at full size (default 6: a sixth)
#include <string>

#include "platform/display/bitmap.h"

namespace testing_app {

struct PictureVerdict {
  bool isMatch = false;
  std::string message;  // what differs, or where the reference was written
};

// Compares `picture` with the reference `<name>.png`, or writes it when refreshing.
PictureVerdict checkReferencePicture(const pf::BitmapData& picture, const std::string& name);

// Two full-size pictures of the same thing (the same session from two builds) compared by the rule
// references are held to: both scaled down as references are, then within the same tolerance. The
// message also says how many full-size pixels differ at all, and by how much at most.
PictureVerdict compareWithinTolerance(const pf::BitmapData& picture, const pf::BitmapData& other);

// `picture` scaled down by a whole `factor`, each pixel the rounded mean of its factor x factor block.
pf::BitmapData scaledDown(const pf::BitmapData& picture, int factor);

}  // namespace testing_app
