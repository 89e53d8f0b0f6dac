#include "tools/artgen/promo_art.h"

#include "tools/artgen/motifs.h"
#include "tools/artgen/ui_art.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

constexpr double kParked = -5000;
// The panel is drawn for a 1080 x 1920 portrait screen, centred on its registration point. Its
// top and bottom 160 units show only its background: the advert banner lies along one of those
// edges.
constexpr double kPanelW = 1080, kPanelH = 1920;
const Colour kPink = Colour::hex("#ff5fa2");
const Colour kTagColour = Colour::hex("#ff8c42");

// Tiles: three columns, two rows, symmetric about the centre. The icon (256 px, shown at 1.1 by
// the code from (20, 0)) fills the tile above its title band.
constexpr double kTileW = 322, kTileH = 380;
constexpr double kTileLeft = -501, kTileColumnStep = 340;
constexpr double kTileTop = -274, kTileRowStep = 400;
// The tag stands just above the first row.
constexpr double kTagTop = -405;
// The title block: the logo across the top, the play button under the tiles, ending high enough
// that a bottom banner on a 16:9 phone stays 8 dp clear of it.
constexpr double kLogoTop = -800;
constexpr double kPlaySize = 240, kPlayTop = 520;
// The dialog hangs from the top edge: a clear band where a top banner lies, then the card, wide
// enough that nothing of the panel shows beside it.
constexpr double kDialogW = 1360, kDialogBand = 280, kDialogCardH = 620;

TextField text(const std::string& name, const std::string& value, double size, const std::string& colour,
               double x, double y, double w, double h) {
  TextField t;
  t.name = name;
  t.text = value;
  t.size = size;
  t.colour = colour;
  t.x = x;
  t.y = y;
  t.width = w;
  t.height = h;
  return t;
}

Drawing panelDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(10, 10, kPanelW - 20, kPanelH - 20, 80,
           Paint::outlined(svg.linear({{0, c("#fff6fb")}, {1, c("#ffe3f1")}}), kPink.outline(), 10));
  svg.rect(40, 40, kPanelW - 80, kPanelH - 80, 60, Paint::line(kPink.lighter(0.4), 6));
  Rng rng(9);
  for (int i = 0; i < 30; ++i) {
    const double r = rng.range(8, 18);
    const double y = rng.range(80, 1840);
    const double x = rng.range(80, 1000);
    svg.circle(x, y, r, Paint::solid(kPink.lighter(0.6)).withOpacity(0.6));
  }
  return svg.finishArea(0, 0, kPanelW, kPanelH);
}

// A plain field of the panel's pink that the code stretches over the screen around the card where
// the card does not cover it (a screen wider or taller than 9:16).
Drawing backdropDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(0, 0, 64, 64, 0, Paint::solid(c("#ffd6ea")));
  return svg.finishArea(0, 0, 64, 64);
}

Drawing coverDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(0, 0, kPanelW, kPanelH, 0, Paint::solid(c("#ff9cc8")).withOpacity(0.85));
  for (int i = 0; i < 3; ++i) svg.circle(440 + i * 100, 960, 26, Paint::solid(c("#ffffff")).withOpacity(0.9));
  return svg.finishArea(0, 0, kPanelW, kPanelH);
}

Drawing tileDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(6, 4, kTileW - 8, kTileH - 6, 40, Paint::solid(c("#e7a3c4")).withOpacity(0.45));
  svg.rect(4, -6, kTileW - 8, kTileH - 4, 40, Paint::outlined(c("#ffffff"), c("#e7a3c4"), 6));
  svg.rect(16, 292, kTileW - 32, 70, 30, Paint::solid(c("#ffe3f1")));
  return svg.finishArea(0, -10, kTileW, kTileH + 12);
}

Drawing tagDrawing(const std::string& id) {
  Svg svg(id);
  svg.polygon({{0, 0}, {720, 0}, {686, 40}, {720, 80}, {0, 80}},
              Paint::outlined(svg.soft(kTagColour, 0.3, 0.1), kTagColour.outline(), 6));
  svg.rect(14, 10, 640, 16, 8, Paint::solid(c("#ffffff")).withOpacity(0.3));
  return svg.finishArea(-4, -4, 728, 88);
}

// The panel's title ribbon: a banner with tails, stars along its top and a pill for the subtitle.
Drawing titleRibbonDrawing(const std::string& id) {
  Svg svg(id);
  const Colour ribbon = kPink;
  svg.polygon({{0, 110}, {100, 110}, {100, 260}, {0, 260}, {44, 185}},
              Paint::outlined(ribbon.darker(0.25), kLine));
  svg.polygon({{1000, 110}, {900, 110}, {900, 260}, {1000, 260}, {956, 185}},
              Paint::outlined(ribbon.darker(0.25), kLine));
  svg.rect(50, 50, 900, 220, 56, Paint::outlined(svg.soft(ribbon, 0.3, 0.1), ribbon.outline(), 8));
  svg.rect(80, 68, 840, 36, 18, Paint::solid(c("#ffffff")).withOpacity(0.35));
  for (int i = 0; i < 5; ++i)
    svg.path(starPath(140 + i * 180, 34 + (i % 2) * 12, 22, 10, 5), Paint::outlined(c("#ffd23f"), kThin));
  svg.rect(190, 258, 620, 104, 52, Paint::outlined(c("#ffffff"), ribbon.outline(), 6));
  return svg.finishArea(0, 0, 1000, 390);
}

// The logo of a title block. The first block is drawn with the logo face; the second, for the
// scripts that face lacks, with the device's fonts, its title smaller so the longest one fits.
Json titleLogoNode(bool usesDeviceFonts) {
  // Each title sits in the middle of the banner, whatever its size.
  TextField title = text("dressup", "COOKING", usesDeviceFonts ? 80 : 116, "#ffffff", 70,
                         usesDeviceFonts ? 100 : 84, 860, usesDeviceFonts ? 150 : 164);
  title.font = "MyFont3";
  title.bold = true;
  TextField subtitle = text("girls", "For Girls", usesDeviceFonts ? 54 : 60, "#ff4f8b", 210, 270, 580, 84);
  subtitle.font = "MyFont3";
  subtitle.bold = true;
  subtitle.rotation = -3;
  title.embedFonts = !usesDeviceFonts;
  subtitle.embedFonts = !usesDeviceFonts;
  Json logo =
      clipNode("logoTxt", {shapeNode("ribbon", "panelTitleRibbon"), textNode(title), textNode(subtitle)});
  return at(logo, -500, kLogoTop);
}

Json titleBlockNode(const std::string& name, bool usesDeviceFonts) {
  Json start = clipNode("start", {shapeNode("face", "panelPlayButton")});
  at(start, -kPlaySize / 2, kPlayTop);
  Json block = clipNode(name, {titleLogoNode(usesDeviceFonts), start});
  if (usesDeviceFonts) hidden(block);
  return block;
}

Json tileNode(size_t index) {
  TextField title = text("txt", "App", 32, "#4a2c2a", 14, 302, kTileW - 28, 52);
  title.bold = true;
  Json tile = clipNode("img" + std::to_string(index), {shapeNode("frame", "moreAppTile"), textNode(title)});
  return at(tile, kTileLeft + static_cast<double>(index % 3) * kTileColumnStep,
            kTileTop + static_cast<double>(index / 3) * kTileRowStep);
}

}  // namespace

Json moreAppCoverNode(Package& package) {
  package.addDrawing(coverDrawing("moreAppCover"));
  Json cover =
      clipNode("containerMoreAppCover", {shapeNode("backdrop", "moreAppCover", -kPanelW / 2, -kPanelH / 2)});
  return at(cover, kParked, kParked);
}

Json moreAppPanelNode(Package& package) {
  package.addDrawing(panelDrawing("moreAppPanel"));
  package.addDrawing(backdropDrawing("moreAppBackdrop"));
  package.addDrawing(tileDrawing("moreAppTile"));
  package.addDrawing(tagDrawing("moreAppTag"));
  package.addDrawing(titleRibbonDrawing("panelTitleRibbon"));
  package.addDrawing(roundButtonDrawing("panelPlayButton", Icon::kPlay, c("#7ed957"), kPlaySize));
  Json backdrop = shapeNode("backdrop", "moreAppBackdrop", -kPanelW / 2, -kPanelH / 2);
  hidden(backdrop);
  Json background = shapeNode("background", "moreAppPanel", -kPanelW / 2, -kPanelH / 2);
  TextField tagText = text("txt", "Play New Games", 42, "#ffffff", 20, 8, 650, 64);
  tagText.bold = true;
  Json tag = clipNode("moreAppTag", {shapeNode("ribbon", "moreAppTag"), textNode(tagText)});
  at(tag, kTileLeft + 10, kTagTop);
  std::vector<Json> children = {backdrop, background, tag};
  for (size_t i = 0; i < 6; ++i) children.push_back(tileNode(i));
  children.push_back(titleBlockNode("appName1", false));
  children.push_back(titleBlockNode("appName2", true));
  Json panel = clipNode("containerMoreApp", std::move(children));
  return at(panel, kParked, kParked);
}

Json exitDialogNode(Package& package) {
  package.addDrawing([] {
    Svg svg("dialogCard");
    const double top = kDialogBand;
    svg.rect(6, top + 10, kDialogW - 12, kDialogCardH - 14, 60, Paint::solid(c("#000000")).withOpacity(0.18));
    svg.rect(6, top, kDialogW - 12, kDialogCardH - 14, 60,
             Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#fff0f7")}}), kPink.outline(), 8));
    svg.rect(30, top + 24, kDialogW - 60, kDialogCardH - 62, 44, Paint::line(kPink.lighter(0.45), 5));
    return svg.finishArea(0, 0, kDialogW, kDialogBand + kDialogCardH);
  }());
  constexpr double kButtonW = 400, kButtonH = 150;
  // Staying is the inviting choice: No wears the green of the panel's play button; leaving is
  // the plain one, a quiet grey-white pill with a dark label.
  package.addDrawing(pillButtonDrawing("noButton", c("#5ccf6a"), kButtonW, kButtonH));
  package.addDrawing(pillButtonDrawing("yesButton", c("#eeeaec"), kButtonW, kButtonH));
  TextField question =
      text("downloadtxt", "There are other food items you can prepare. Do you really want to exit?", 62,
           "#4a2c2a", 90, kDialogBand + 56, kDialogW - 180, 300);
  question.wordWrap = true;
  question.multiline = true;
  // A label's box is the pill's face (pillButtonDrawing: from 4 to the height less 8, above its
  // shadow), its lines in the middle of it, whatever the script's ascent and descent.
  auto label = [&](const std::string& name, const char* colour) {
    TextField t = text(name, name, 68, colour, 10, 4, kButtonW - 20, kButtonH - 12);
    t.bold = true;
    t.isCentredVertically = true;
    return textNode(t);
  };
  const double buttonsTop = kDialogBand + kDialogCardH - kButtonH - 70;
  Json no = clipNode("btndialogno", {shapeNode("face", "noButton"), label("No", "#ffffff")});
  at(no, kDialogW / 2 - kButtonW - 60, buttonsTop);
  Json yes = clipNode("btndialogyes", {shapeNode("face", "yesButton"), label("Yes", "#4a2c2a")});
  at(yes, kDialogW / 2 + 60, buttonsTop);
  Json box = clipNode("BckdownAlertBox", {shapeNode("card", "dialogCard"), textNode(question), no, yes});
  at(box, -kDialogW / 2, 0);
  Json dialog = clipNode("containerMoreApp1", {box});
  return at(dialog, kParked, kParked);
}

}  // namespace artgen
