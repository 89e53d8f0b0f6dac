// Assembles a dish asset package from the theme tables and the dish's art module.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "tools/artgen/dish.h"
#include "tools/artgen/motifs.h"
#include "tools/artgen/ui_art.h"

namespace artgen {

namespace {

// Turns a theme and its art into a package of drawings and a node tree, along with a preview
// picture. buildDish chooses between two builders: one paints interchangeable layers that lie in
// place on the dish, the other makes ingredients that are piled on a plate. Both begin with the
// zoomall container, then add a hidden strip of item tiles for each category, and finally call
// addCommonParts, which relies on zoomall being the first child. Names link the theme tables to
// the art, so a mismatch stops the build through an assert, an abort or a failed lookup.
constexpr double kItemArtBox = 168;  // the picture on an item tile fits this square
const char* const kTileId = "itemTile";
const char* const kBlankSignId = "blankSign";

// Where a package puts a strip before the composer moves it (the composer places it itself).
constexpr double kStripX = 0;
constexpr double kStripY = 820;

// What every portrait screen from 9:22 to a foldable's 4:5 shows of zoomall's area once the dish
// is fitted to cover it: the narrowest the middle 1000 x 9/22 units across (the whole height),
// the widest the top 750 x 5/4 units (the whole width). The dish, its fixtures and every variant,
// is scaled about its bottom centre as little as lets it lie inside, a little in from the edges,
// so that no dish opens cut; the backdrop reaches further. A dish that lies inside already is
// left as it is.
constexpr double kShownHalfWidth = kDishHeight * 9 / 22 / 2;
constexpr double kShownHeight = kDishWidth * 5 / 4;
constexpr double kShownMargin = 4;

void addDrawnBox(Box& box, const Drawing& d) {
  box.add(d.x, d.y);
  box.add(d.x + d.width, d.y + d.height);
}

// Scales and moves zoomall's parts after the first (the backdrop) so that `dish`, the box of all
// of them, lies inside the shown area; a dish that already does is left as it is.
void fitIntoShownArea(std::vector<Json>& zoomChildren, const Box& dish) {
  const double centreX = kDishWidth / 2;
  const double reach = std::max(centreX - dish.minX, dish.maxX - centreX);
  const double bottom = std::min(dish.maxY, kShownHeight - kShownMargin);
  if (reach <= kShownHalfWidth - kShownMargin && bottom == dish.maxY) return;
  // A dish reaching further to one side (a decoration beside a glass) is centred as a whole.
  const double dishCentreX = (dish.minX + dish.maxX) / 2;
  double scale = std::min(1.0, (kShownHalfWidth - kShownMargin) / (dish.width() / 2));
  scale = std::round(scale * 1e4) / 1e4;
  for (size_t i = 1; i < zoomChildren.size(); ++i) {
    Json& part = zoomChildren[i];
    const double x = part.value("x", 0.0);
    const double y = part.value("y", 0.0);
    const double sx = part.value("scaleX", 1.0);
    const double sy = part.value("scaleY", 1.0);
    at(part, centreX + (x - dishCentreX) * scale, bottom + (y - dish.maxY) * scale);
    scaled(part, sx * scale, sy * scale);
  }
}

// Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole string is kept.
std::string packageName(const Theme& theme) {
  return theme.package.substr(theme.package.rfind('/') + 1);
}

// Picks the art module of a theme.
const LayeredDishArt& layeredArt(const std::string& key) {
  // The first call builds the art of all these dishes, and the map lives until the program ends,
  // so the returned reference stays valid. An unknown key makes at throw.
  static const std::map<std::string, LayeredDishArt> art = {
      {"icecreamThumb", coneIceCreamArt()}, {"cakeThumb", tieredCakeArt()},
      {"pizzaThumb", pizzaArt()},           {"cake1Thumb", filledCakeArt()},
      {"panCakeThumb", cupcakeArt()},       {"sundaeCakeThumb", layerCakeArt()},
      {"donutThumb", donutArt()},           {"iceCream2Thumb", scoopsArt()}};
  return art.at(key);
}

// Every key other than burgerThumb gets the sandwich, so a further stacking dish needs its own
// branch here.
StackingDishArt stackingArt(const std::string& key) {
  return key == "burgerThumb" ? burgerArt() : sandwichArt();
}

// An item: a tile with the picture of what it puts on the dish fitted into it. `pictures` are
// drawings in dish (or symbol) coordinates; the first ones are shown faintly when `faintCount` > 0.
Json itemNode(Package& package, const std::string& name, const std::vector<const Drawing*>& pictures,
              size_t faintCount) {
  // The tile comes first so that it lies behind the pictures. They share one scale and offset
  // taken from their common bounds, which keeps a picture in its right place on its faint context.
  // There must be at least one picture, and the bounds must have a size, as they are divided by
  // next.
  std::vector<Json> children;
  children.push_back(shapeNode("tile", kTileId));
  Box box;
  for (const Drawing* d : pictures) {
    box.add(d->x, d->y);
    box.add(d->x + d->width, d->y + d->height);
  }
  // The tighter direction decides: bounds of 336 by 168 give min(0.5, 1) = 0.5, so the picture
  // becomes 168 by 84 and is then centred on the tile.
  const double scale = std::min(kItemArtBox / box.width(), kItemArtBox / box.height());
  const double ox = kTileSize / 2 - (box.minX + box.width() / 2) * scale;
  const double oy = kTileSize / 2 - (box.minY + box.height() / 2) * scale;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Drawing* d = pictures[i];
    package.addDrawing(*d);
    Json art = shapeNode(i < faintCount ? "context" : "picture", d->id, ox + d->x * scale, oy + d->y * scale);
    scaled(art, scale, scale);
    if (i < faintCount) faded(art, 0.38);
    children.push_back(std::move(art));
  }
  return containerNode(name, std::move(children));
}

// The picture on a stacking item's tile. Ingredients are drawn side-on and most are thin slices; on
// the tile they are drawn taller (stretched up from where they rest) so that a child sees what
// each one is.
Drawing stackingIcon(const std::string& id, const Ingredient& ingredient) {
  constexpr double kMaxAspect = 2.2;
  // The ingredient is painted twice, first to measure it and then with the stretch applied, so its
  // painter must draw the same thing each time.
  Svg probe(id);
  ingredient.paint(probe);
  const Drawing flat = probe.finish();
  // A slice of 440 by 100 has an aspect of 4.4, which gives a stretch of 2 and a picture of 440 by
  // 200. Anything no wider than 2.2 times its height is returned as it is.
  const double stretch = flat.width / flat.height / kMaxAspect;
  if (stretch <= 1) return flat;
  const double bottom = flat.y + flat.height;
  Svg svg(id);
  // Moving the bottom edge to 0 before scaling and back afterwards keeps it fixed, so the picture
  // grows upwards only.
  svg.push(Affine::translate(0, -bottom).then(Affine::scale(1, stretch)).then(Affine::translate(0, bottom)));
  ingredient.paint(svg);
  svg.pop();
  return svg.finish();
}

Json blankItemNode() {
  return containerNode("blank", {shapeNode("tile", kTileId), shapeNode("picture", kBlankSignId)});
}

Json stripNode(const std::string& name, std::vector<Json> items) {
  // Tiles have a gap before each of them, so item 1 starts at two gaps plus one tile. This must
  // happen before the items are moved into the container.
  for (size_t i = 0; i < items.size(); ++i) at(items[i], kTileGap + i * (kTileSize + kTileGap), 0);
  Json strip = containerNode(name, std::move(items));
  at(strip, kStripX, kStripY);
  hidden(strip);
  return strip;
}

// The parts every dish package has besides zoomall and its strips, and the category button.
void addCommonParts(Package& package, std::vector<Json>& rootChildren, const Colour& accent) {
  package.addDrawing(itemTileDrawing(kTileId, accent));
  package.addDrawing(blankSignDrawing(kBlankSignId));
  Json bottomBar = package.place(barDrawing("bottomBarArt", accent.darker(0.05)), "bottomBar");
  at(bottomBar, 0, 900);
  Json topBar = package.place(barDrawing("topBarArt", accent.lighter(0.35)), "topBar");
  at(topBar, 0, 800);
  hidden(topBar);
  // Both bars go in right behind zoomall, and the second insertion pushes the first back, giving
  // zoomall, bottomBar, topBar and then the strips. The strips therefore lie over the bars.
  // rootChildren must not be empty here.
  rootChildren.insert(rootChildren.begin() + 1, std::move(topBar));
  rootChildren.insert(rootChildren.begin() + 1, std::move(bottomBar));

  const Drawing show = roundButtonDrawing("showOptionArt", Icon::kUp, accent, 110);
  const Drawing hide = roundButtonDrawing("hideOptionArt", Icon::kDown, accent, 110);
  Json showButton = clipNode("showOptionBtn", {package.place(show, "face")});
  // Both buttons take the same spot, as they are two states of one control. They are appended last
  // and so lie above the strips.
  at(showButton, 620, 690);
  Json hideButton = clipNode("hideOptionBtn", {package.place(hide, "face")});
  at(hideButton, 620, 690);
  rootChildren.push_back(std::move(showButton));
  rootChildren.push_back(std::move(hideButton));

  TextField label;
  label.name = "nameTF";
  label.text = "Category";
  label.size = 36;
  label.bold = true;
  // White on the darker buttons, ink on the light ones, so that every label reads.
  label.colour = accent.lightness() > 0.7 ? "#4a2c2a" : "#ffffff";
  label.x = 14;
  label.y = 20;
  // Leaves the left margin of 14 on the right side too.
  label.width = kCategoryButtonWidth - 28;
  label.height = 92;
  label.wordWrap = true;
  label.multiline = true;
  package.addSymbol(
      "bottomBtn",
      clipNode("", {package.place(categoryButtonDrawing("bottomBtnArt", accent), "face"), textNode(label)}));
}

BuiltDish buildLayered(const Theme& theme) {
  const LayeredDishArt& art = layeredArt(theme.key);
  BuiltDish built{Package(packageName(theme)), Drawing()};
  Package& package = built.package;
  Svg preview("preview_" + theme.key);

  std::vector<Json> zoomChildren;
  Svg backdrop("background");
  paintBackdrop(backdrop, art.backdrop);
  zoomChildren.push_back(package.place(backdrop.finishArea(0, 0, kDishWidth, kDishHeight), "background"));

  std::map<std::string, Drawing> variants;       // by variant name
  std::map<std::string, Drawing> itemBackdrops;  // by layer name
  Box dishBox;
  for (const ZoomallPart& part : art.parts) {
    if (!part.isLayer) {
      Svg svg(part.name);
      part.paint(svg, 0);
      const Drawing d = svg.finish();
      addDrawnBox(dishBox, d);
      zoomChildren.push_back(package.place(d, part.name));
      preview.include(d);
      continue;
    }
    const Layer* layer = nullptr;
    for (const Layer& l : theme.layers)
      if (l.name == part.name) layer = &l;
    assert(layer && "art module names a layer that the theme table does not have");
    for (int i = 0; i < layer->count(); ++i) {
      const std::string name = layer->variant(layer->first + i);
      Svg svg(name);
      part.paint(svg, i);
      const Drawing d = svg.finish();
      addDrawnBox(dishBox, d);
      Json node = package.place(d, name);
      const bool shown =
          std::find(theme.shownAtOpen.begin(), theme.shownAtOpen.end(), name) != theme.shownAtOpen.end();
      if (shown)
        preview.include(d);
      else
        hidden(node);
      zoomChildren.push_back(std::move(node));
      variants.emplace(name, d);
    }
    if (part.itemBackdrop) {
      Svg svg("context_" + layer->stem + layer->suffix + std::to_string(layer->first));
      part.itemBackdrop(svg);
      itemBackdrops.emplace(layer->name, svg.finish());
    }
  }
  // Every layer of the table must have been painted.
  for (const Layer& l : theme.layers) {
    if (!variants.count(l.variant(l.first))) {
      std::fprintf(stderr, "artgen: %s: layer \"%s\" has no art\n", theme.key.c_str(), l.name.c_str());
      std::abort();
    }
  }

  fitIntoShownArea(zoomChildren, dishBox);
  std::vector<Json> rootChildren;
  rootChildren.push_back(containerNode("zoomall", std::move(zoomChildren)));
  for (const Category& category : theme.categories) {
    const Layer* layer = layerForStrip(theme, category.strip);
    assert(layer && "a strip has no layer");
    std::vector<Json> items;
    if (layer->hasBlankItem) items.push_back(blankItemNode());
    const auto context = itemBackdrops.find(layer->name);
    for (int i = 0; i < layer->count(); ++i) {
      const std::string name = layer->variant(layer->first + i);
      assert(deriveVariantName(theme, name) == (theme.keepsLetterCase ? name : lowerCase(name)));
      std::vector<const Drawing*> pictures;
      if (context != itemBackdrops.end()) pictures.push_back(&context->second);
      pictures.push_back(&variants.at(name));
      items.push_back(itemNode(package, name, pictures, context != itemBackdrops.end() ? 1 : 0));
    }
    rootChildren.push_back(stripNode(category.strip, std::move(items)));
  }
  addCommonParts(package, rootChildren, art.backdrop.pattern);
  package.setRoot(clipNode("root", std::move(rootChildren)));
  built.preview = preview.finish();
  return built;
}

BuiltDish buildStacking(const Theme& theme) {
  const StackingDishArt art = stackingArt(theme.key);
  BuiltDish built{Package(packageName(theme)), Drawing()};
  Package& package = built.package;

  std::vector<Json> zoomChildren;
  Svg backdrop("background");
  paintBackdrop(backdrop, art.backdrop);
  zoomChildren.push_back(package.place(backdrop.finishArea(0, 0, kDishWidth, kDishHeight), "background"));

  // The plate: its registration point is the stacking origin; its picture is shifted left so that
  // items, which start at the origin and are 0.6 of the plate wide, sit in its middle.
  Svg plateSvg("plateArt");
  art.plate(plateSvg);
  const Drawing plate = plateSvg.finishArea(0, 0, kPlateWidth, kPlateHeight);
  package.addDrawing(plate);
  const double plateX = kDishWidth / 2 - 0.3 * kPlateWidth;
  const double plateY = 620;
  Json plateNode = containerNode("plate", {shapeNode("picture", plate.id, -0.2 * kPlateWidth, 0)});
  at(plateNode, plateX, plateY);
  zoomChildren.push_back(std::move(plateNode));
  // Scaled with the plate, the stacked items (sized from its width) stay in proportion to it.
  Box dishBox;
  dishBox.add(plateX - 0.2 * kPlateWidth, plateY);
  dishBox.add(plateX + 0.8 * kPlateWidth, plateY + kPlateHeight);
  fitIntoShownArea(zoomChildren, dishBox);

  std::map<std::string, Drawing> symbols;  // box drawings by symbol name
  std::vector<Json> rootChildren;
  rootChildren.push_back(containerNode("zoomall", std::move(zoomChildren)));
  for (const Category& category : theme.categories) {
    const auto strip = std::find_if(art.strips.begin(), art.strips.end(),
                                    [&](const auto& s) { return s.first == category.strip; });
    assert(strip != art.strips.end() && "a strip has no ingredients");
    std::vector<Json> items;
    for (const Ingredient& ingredient : strip->second) {
      const std::string itemName = category.strip + "_" + ingredient.word;
      const std::string symbol = deriveStackingName(theme, itemName);
      assert(symbol.rfind(theme.symbolPrefix, 0) == 0);
      Svg boxSvg(symbol);
      ingredient.paint(boxSvg);
      const Drawing box = boxSvg.finishArea(0, kIngredientTop, kIngredientWidth, kIngredientShownHeight);
      const Drawing icon = stackingIcon(symbol + "_icon", ingredient);
      package.addDrawing(box);
      package.addSymbol(symbol, clipNode("", {shapeNode("picture", box.id, 0, 0)}));
      symbols.emplace(symbol, box);
      items.push_back(itemNode(package, itemName, {&icon}, 0));
    }
    rootChildren.push_back(stripNode(category.strip, std::move(items)));
  }
  addCommonParts(package, rootChildren, art.backdrop.pattern);
  package.setRoot(clipNode("root", std::move(rootChildren)));

  // The preview: the plate with a sample stack placed by the stacking landing rule (on a
  // 1920-pixel-high screen).
  Svg preview("preview_" + theme.key);
  preview.include(plate, Affine::translate(plateX - 0.2 * kPlateWidth, plateY));
  const double itemWidth = 0.6 * kPlateWidth;
  const double itemHeight = itemWidth * kIngredientShownHeight / kIngredientWidth;
  const double screenH = 1920;
  double level = plateY, below = kPlateHeight;
  for (size_t i = 0; i < art.sample.size(); ++i) {
    const std::string& stripName = art.sample[i].first;
    const int index = art.sample[i].second;
    const auto strip = std::find_if(art.strips.begin(), art.strips.end(),
                                    [&](const auto& s) { return s.first == stripName; });
    const Ingredient& ingredient = strip->second.at(static_cast<size_t>(index));
    const std::string symbol = deriveStackingName(theme, stripName + "_" + ingredient.word);
    const double extra = i == 0 ? 0 : 0.002 * screenH;
    if (itemHeight > below)
      level -= 0.7 * itemHeight - below / 2 + extra;
    else
      level -= 0.3 * itemHeight + extra;
    below = itemHeight;
    const double s = itemWidth / kIngredientWidth;
    preview.include(symbols.at(symbol), Affine::translate(0, -kIngredientTop)
                                            .then(Affine::scale(s, s))
                                            .then(Affine::translate(plateX, level)));
  }
  built.preview = preview.finish();
  return built;
}

}  // namespace

// Any kind other than kLayered is built as a stacking dish.
BuiltDish buildDish(const Theme& theme) {
  return theme.kind == DishKind::kLayered ? buildLayered(theme) : buildStacking(theme);
}

}  // namespace artgen
