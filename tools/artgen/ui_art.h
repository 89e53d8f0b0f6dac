// Interface artwork shared by the dish packages and the app's document: item tiles, the blank
// item, bars, buttons and their icons, the dish backdrop.
#pragma once

#include <string>

#include "tools/artgen/dish.h"
#include "tools/artgen/svg.h"

namespace artgen {

inline constexpr double kTileSize = 200;  // item tiles in the strips, square
inline constexpr double kTileGap = 16;    // between tiles in a strip

Drawing itemTileDrawing(const std::string& id, const Colour& accent);
// The "none" sign of a blank item, centred in a tile.
Drawing blankSignDrawing(const std::string& id);
// A bar background (750 x 100, stretched by the composer).
Drawing barDrawing(const std::string& id, const Colour& colour);
// The category button face (260 x 130) of the bottomBtn symbol.
inline constexpr double kCategoryButtonWidth = 260;
inline constexpr double kCategoryButtonHeight = 130;
Drawing categoryButtonDrawing(const std::string& id, const Colour& colour);

enum class Icon { kHome, kCheck, kCamera, kBack, kNext, kTrash, kUndo, kPlay, kUp, kDown, kCross, kTick };
// Paints an icon centred on (cx, cy), about `size` wide, white with a dark outline unless
// `colour` says otherwise.
void paintIcon(Svg& svg, Icon icon, double cx, double cy, double size, const Colour& colour);
// A round glossy button with an icon, `size` across, its top-left corner at (0, 0).
Drawing roundButtonDrawing(const std::string& id, Icon icon, const Colour& base, double size);
// A pill-shaped button face, its top-left corner at (0, 0).
Drawing pillButtonDrawing(const std::string& id, const Colour& base, double width, double height);

}  // namespace artgen
