// What an art module provides for one dish, and the assembly of a dish asset package from it and
// the theme tables (the dish package contract): zoomall with backdrop, fixtures and every variant,
// item strips, bars, option buttons, the category button symbol and the stacking symbols.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/package.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/themes.h"

namespace artgen {

// The dish area (zoomall's local area) and what each item tile looks like.
inline constexpr double kDishWidth = 750;
inline constexpr double kDishHeight = 1000;

using Painter = std::function<void(Svg&)>;
using VariantPainter = std::function<void(Svg& svg, int index)>;  // index counts from 0

// The room behind a dish: a wall with a pattern and a table top (zoomall's first child).
struct Backdrop {
  enum class Pattern { kDots, kStripes, kHearts, kStars };
  Colour wall{};
  Colour pattern{};
  Colour table{};
  Pattern kind = Pattern::kDots;
  bool gingham = false;  // a checked table cloth instead of a wooden top
};
void paintBackdrop(Svg& svg, const Backdrop& backdrop);

// One child (or, for layers, one group of children) of zoomall, back to front.
struct ZoomallPart {
  std::string name;  // fixture part name, or the `name` of the theme's layer that it paints
  bool isLayer = false;
  VariantPainter paint;  // fixtures are painted with index 0
  Painter itemBackdrop;  // layers: drawn faintly behind each item's picture (optional)
};

struct LayeredDishArt {
  Backdrop backdrop;
  std::vector<ZoomallPart> parts;
};

// Stacking dishes. Each ingredient paints itself inside a kIngredientWidth x kIngredientHeight box,
// resting on the box's bottom edge; every symbol shows the part of that box from kIngredientTop
// down, so all stacked items are the same height and each one shows its lower band under the next
// (the stacking landing rule). The box is cut at the top so that a stack of ten stays below the
// clear buttons.
inline constexpr double kIngredientWidth = 400;
inline constexpr double kIngredientHeight = 200;
inline constexpr double kIngredientTop = 24;
inline constexpr double kIngredientShownHeight = kIngredientHeight - kIngredientTop;
inline constexpr double kPlateWidth = 520;
inline constexpr double kPlateHeight = 180;

struct Ingredient {
  std::string word;  // the item name is strip + "_" + word; the symbol prefix + lower case of both
  Painter paint;
};

struct StackingDishArt {
  Backdrop backdrop;
  Painter plate;  // painted in (0, 0)-(kPlateWidth, kPlateHeight)
  std::vector<std::pair<std::string, std::vector<Ingredient>>> strips;  // by strip name
  std::vector<std::pair<std::string, int>> sample;                      // the thumbnail's stack, base first
};

// Art modules, one per dish (or group of dishes).
StackingDishArt burgerArt();
StackingDishArt sandwichArt();
LayeredDishArt coneIceCreamArt();
LayeredDishArt tieredCakeArt();
LayeredDishArt pizzaArt();
LayeredDishArt filledCakeArt();
LayeredDishArt cupcakeArt();
LayeredDishArt layerCakeArt();
LayeredDishArt donutArt();
LayeredDishArt scoopsArt();

// A built dish package and a picture of the dish as it opens (for the home thumbnail), drawn in
// dish coordinates without the backdrop.
struct BuiltDish {
  Package package;
  Drawing preview;
};
BuiltDish buildDish(const Theme& theme);

}  // namespace artgen
