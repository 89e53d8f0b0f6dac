// artgen: writes all the app's artwork into an assets folder: the app's document, the ten dish
// asset packages and the cross-promotion icons. Deterministic: the same sources give the same
// bytes. Usage: artgen <assets folder>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/artgen/dish.h"
#include "tools/artgen/document.h"
#include "tools/artgen/icons.h"
#include "tools/artgen/themes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <assets folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<artgen::DishPreview> previews;
  for (const artgen::Theme& theme : artgen::allThemes()) {
    artgen::BuiltDish dish = artgen::buildDish(theme);
    if (!dish.package.write(folder + "/" + theme.package + ".pkg.json")) return 1;
    previews.push_back({theme.key, dish.preview});
  }
  if (!artgen::buildDocument(previews).write(folder + "/document.pkg.json")) return 1;
  if (!artgen::writeMoreAppIcons(folder + "/moreApp")) return 1;
  return 0;
}
