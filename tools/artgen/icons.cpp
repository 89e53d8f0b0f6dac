/*
 * Paints the promotion icons as pixels and writes them as PNG files. One table, `icons()`, pairs
 * each file name with two background colours and an emblem function; both public functions walk
 * that table, so the listed names and the written files stay in step. For each icon a fresh canvas
 * gets the rounded background first and then the emblem, whose later shapes cover earlier ones.
 */
#include "tools/artgen/icons.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "tools/artgen/png_file.h"
#include "tools/artgen/raster.h"

namespace artgen {

namespace {

// Emblem coordinates are absolute pixels on a canvas of this size; they don't scale if it changes.
constexpr int kSize = 256;
Colour c(const char* hex) {
  return Colour::hex(hex);
}
const Colour kInk = Colour::hex("#4a2c2a");
constexpr double kEdge = 6;  // outline width in pixels

// `emblem` draws over a background that is already filled, and `file` is a bare name without a
// folder.
struct Icon {
  const char* file;
  Colour top, bottom;
  std::function<void(Canvas&)> emblem;
};

void candy(Canvas& k) {
  k.fillPolygon({{70, 128}, {28, 92}, {28, 164}}, c("#ff5fa2"), kEdge, kInk);
  k.fillPolygon({{186, 128}, {228, 92}, {228, 164}}, c("#ff5fa2"), kEdge, kInk);
  // The ball's radius of 62 hides the wrapper tips, which lie 58 from the centre.
  k.fillCircle(128, 128, 62, c("#ff8fc0"), kEdge, kInk);
  k.strokeLine(96, 100, 150, 174, 14, c("#ffffff"));
  k.strokeLine(120, 80, 170, 150, 14, c("#ffffff"));
}

void lemonade(Canvas& k) {
  k.fillPolygon({{72, 60}, {184, 60}, {168, 214}, {88, 214}}, c("#fff59d"), kEdge, kInk);
  // The drink's slanted sides follow the glass just inside its outline. It is drawn before the
  // straw, which therefore stays visible in front.
  k.fillPolygon({{78, 100}, {178, 100}, {168, 208}, {88, 208}}, c("#ffd54f"));
  k.strokeLine(150, 30, 130, 120, 10, c("#ff5fa2"));
  k.fillCircle(178, 70, 34, c("#fff176"), kEdge, kInk);
  k.fillCircle(178, 70, 22, c("#fffde7"));
}

void cookieIcon(Canvas& k) {
  k.fillCircle(128, 128, 84, c("#e0a35a"), kEdge, kInk);
  for (const auto& p : std::vector<std::pair<double, double>>{
           {96, 96}, {150, 90}, {128, 136}, {86, 156}, {170, 152}, {126, 182}})
    k.fillCircle(p.first, p.second, 12, c("#5a3220"));
}

void smoothie(Canvas& k) {
  k.strokeLine(150, 24, 136, 110, 12, c("#3fc1ff"));
  // Covers the straw's lower end, so the straw seems to stand in the glass.
  k.fillPolygon({{70, 84}, {186, 84}, {170, 222}, {86, 222}}, c("#ff9fc0"), kEdge, kInk);
  k.fillEllipse(128, 84, 62, 16, c("#ffd1e8"), kEdge, kInk);
  k.fillCircle(104, 150, 10, c("#ffffff"));
  k.fillCircle(146, 180, 8, c("#ffffff"));
}

void chefHat(Canvas& k) {
  k.fillRoundRect(80, 130, 96, 80, 10, c("#ffffff"), c("#eeeeee"), kEdge, kInk);
  k.fillCircle(90, 110, 40, c("#ffffff"), kEdge, kInk);
  k.fillCircle(166, 110, 40, c("#ffffff"), kEdge, kInk);
  k.fillCircle(128, 86, 48, c("#ffffff"), kEdge, kInk);
  // Has no outline: it paints over the ink arcs of the two side puffs, which reach down to y = 150
  // inside the band.
  k.fillRoundRect(86, 136, 84, 40, 8, c("#ffffff"), c("#ffffff"));
  k.strokeLine(84, 184, 172, 184, 8, c("#ff8c42"));
}

void chocolate(Canvas& k) {
  k.fillRoundRect(58, 44, 140, 170, 18, c("#8b5433"), c("#5e3520"), kEdge, kInk);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col)
      k.fillRoundRect(74 + col * 58, 60 + row * 50, 50, 42, 8, c("#a0663f"), c("#7a4a2e"));
  // Drawn last as the wrapper; its slanted top edge hides the bottom row of pieces and part of the
  // middle one.
  k.fillPolygon({{58, 150}, {198, 110}, {198, 214}, {58, 214}}, c("#ff5fa2"), kEdge, kInk);
}

void fruitBowl(Canvas& k) {
  k.fillCircle(96, 120, 30, c("#ff5a5a"), kEdge, kInk);
  k.fillCircle(150, 108, 32, c("#ffb74d"), kEdge, kInk);
  k.fillCircle(124, 128, 26, c("#7ed957"), kEdge, kInk);
  // The bowl's rim at y = 136 covers the lower part of each fruit.
  k.fillPolygon({{40, 136}, {216, 136}, {190, 200}, {66, 200}}, c("#8fd3ff"), kEdge, kInk);
}

// The order here is the order `moreAppIconFiles` returns, so a new icon's position matters as well
// as its name.
const std::vector<Icon>& icons() {
  static const std::vector<Icon> list = {{"candy_shop.png", c("#ffd1e8"), c("#ff8fc0"), candy},
                                         {"lemonade_stand.png", c("#fff9c4"), c("#ffd54f"), lemonade},
                                         {"cookie_bakery.png", c("#ffe0b2"), c("#ffb74d"), cookieIcon},
                                         {"smoothie_bar.png", c("#d7f4ff"), c("#7fd0ff"), smoothie},
                                         {"pasta_chef.png", c("#ffe3e3"), c("#ff8a80"), chefHat},
                                         {"chocolate_factory.png", c("#efe0ff"), c("#b388ff"), chocolate},
                                         {"fruit_salad.png", c("#e6ffd9"), c("#8fe07a"), fruitBowl}};
  return list;
}

}  // namespace

const std::vector<std::string>& moreAppIconFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> names;
    for (const Icon& icon : icons()) names.push_back(icon.file);
    return names;
  }();
  return files;
}

bool writeMoreAppIcons(const std::string& folder) {
  std::error_code error;
  // This overload reports through `error` instead of throwing. The result isn't examined; a folder
  // that could not be made shows up as a failed write below.
  std::filesystem::create_directories(folder, error);
  for (const Icon& icon : icons()) {
    Canvas canvas(kSize, kSize);
    canvas.fillRoundRect(6, 6, kSize - 12, kSize - 12, 52, icon.top, icon.bottom, kEdge, kInk);
    icon.emblem(canvas);
    // Stops at the first failure; icons written before it stay in the folder.
    if (!writePng(folder + "/" + icon.file, kSize, kSize, canvas.rgba())) {
      std::fprintf(stderr, "artgen: cannot write the icon %s\n", icon.file);
      return false;
    }
  }
  return true;
}

}  // namespace artgen
