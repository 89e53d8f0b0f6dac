// The seven cross-promotion icons (moreApp/*.png, 256 x 256), drawn with a small anti-aliased
// shape rasteriser and written as PNG (libpng).
#pragma once

#include <string>
#include <vector>

namespace artgen {

// File names of the icons, in the order of the cross-promotion table.
const std::vector<std::string>& moreAppIconFiles();
// Writes every icon into `folder`; false with a message on stderr on failure.
bool writeMoreAppIcons(const std::string& folder);

}  // namespace artgen
