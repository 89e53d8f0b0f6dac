#include "tools/artgen/document.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/motifs.h"
#include "tools/artgen/ui_art.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

// Design size of the stage that the document's artwork is drawn for (portrait).
constexpr double kStageW = 1080, kStageH = 1920;
// Panels, cover and dialog wait out of sight until the code places them.
constexpr double kParked = -5000;

const Colour kPink = Colour::hex("#ff5fa2");

TextField text(const std::string& name, const std::string& value, const std::string& font, double size,
               const std::string& colour, double x, double y, double w, double h) {
  TextField t;
  t.name = name;
  t.text = value;
  t.font = font;
  t.size = size;
  t.colour = colour;
  t.x = x;
  t.y = y;
  t.width = w;
  t.height = h;
  t.bold = font == "MyFont3";
  return t;
}

// A full-screen pastel background with a sunburst and dots.
Drawing sunburstDrawing(const std::string& id, const Colour& base, const Colour& ray) {
  Svg svg(id);
  svg.rect(0, 0, kStageW, kStageH, 0, Paint{svg.linear({{0, base.lighter(0.45)}, {1, base}})});
  const double cx = kStageW / 2, cy = kStageH * 0.42;
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
    svg.polygon({{cx, cy},
                 {cx + std::cos(a0) * 2400, cy + std::sin(a0) * 2400},
                 {cx + std::cos(a1) * 2400, cy + std::sin(a1) * 2400}},
                Paint::solid(ray).withOpacity(0.18));
  }
  Rng rng(3);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, kStageW), y = rng.range(0, kStageH);
    if (i % 3 == 0)
      svg.path(starPath(x, y, 16, 7, 5), Paint::solid(c("#ffffff")).withOpacity(0.6));
    else
      svg.circle(x, y, rng.range(6, 14), Paint::solid(c("#ffffff")).withOpacity(0.45));
  }
  svg.rect(0, kStageH * 0.92, kStageW, kStageH * 0.08, 0, Paint::solid(base.darker(0.1)).withOpacity(0.5));
  return svg.finishArea(0, 0, kStageW, kStageH);
}

// The title ribbon behind the logo texts.
Drawing logoRibbonDrawing(const std::string& id) {
  Svg svg(id);
  const Colour ribbon = kPink;
  svg.polygon({{10, 110}, {120, 110}, {120, 300}, {10, 300}, {60, 205}},
              Paint::outlined(ribbon.darker(0.25), kLine));
  svg.polygon({{1070, 110}, {960, 110}, {960, 300}, {1070, 300}, {1020, 205}},
              Paint::outlined(ribbon.darker(0.25), kLine));
  svg.rect(70, 60, 940, 230, 60, Paint::outlined(svg.soft(ribbon, 0.3, 0.1), ribbon.outline(), 8));
  svg.rect(100, 80, 880, 40, 20, Paint::solid(c("#ffffff")).withOpacity(0.35));
  for (int i = 0; i < 5; ++i)
    svg.path(starPath(140 + i * 200, 40 + (i % 2) * 14, 22, 10, 5), Paint::outlined(c("#ffd23f"), kThin));
  svg.rect(220, 300, 640, 120, 60, Paint::outlined(c("#ffffff"), ribbon.outline(), 6));
  return svg.finishArea(0, 0, 1080, 440);
}

// The logo is designed at 1.5 times the ribbon drawing's units, so a translated title, set at size 150
// in the logo's own units, fits the ribbon in any script (the longest is the Russian one).
constexpr double kLogoUnits = 1.5;

Json logoNode(const std::string& name) {
  const double u = kLogoUnits;
  TextField title =
      text("dressup", "COOKING", "MyFont3", 180 * u, "#ffffff", 20 * u, 66 * u, 1040 * u, 220 * u);
  TextField subtitle =
      text("girls", "For Girls", "MyFont3", 84 * u, "#ff4f8b", 220 * u, 318 * u, 640 * u, 110 * u);
  subtitle.rotation = -4;
  Json ribbon = shapeNode("ribbon", "logoRibbon");
  scaled(ribbon, u, u);
  return clipNode(name, {ribbon, textNode(title), textNode(subtitle)});
}

// A home thumbnail card.
Drawing cardDrawing(const std::string& id, const Colour& colour) {
  Svg svg(id);
  svg.rect(8, 18, 384, 384, 70, Paint::solid(colour.darker(0.35)).withOpacity(0.5));
  svg.rect(8, 8, 384, 384, 70,
           Paint::outlined(svg.linear({{0, colour.lighter(0.55)}, {1, colour}}), colour.outline(), 8));
  svg.rect(28, 28, 344, 344, 54, Paint::line(c("#ffffff").withAlpha(0.8), 6));
  svg.ellipse(200, 330, 150, 34, Paint::solid(c("#ffffff")).withOpacity(0.55));
  return svg.finishArea(0, 0, 400, 410);
}

Json thumbnailNode(Package& package, const DishPreview& preview, size_t index) {
  static const char* const colours[] = {"#ffd166", "#8fd3ff", "#a5e887", "#ffadc6", "#ff9f80",
                                        "#ffe08a", "#c9a2ff", "#d7b8ff", "#ffb3d9", "#7fe0d0"};
  const std::string cardId = "card_" + preview.themeKey;
  package.addDrawing(cardDrawing(cardId, c(colours[index % 10])));
  package.addDrawing(preview.picture);
  const Drawing& pic = preview.picture;
  const double scale = std::min(320 / pic.width, 320 / pic.height);
  const double px = 200 - pic.width * scale / 2, py = 200 - pic.height * scale / 2 + 6;
  // Timeline parts keep identity transforms: the frames place them.
  Json picture = shapeNode("picture", pic.id, px, py);
  scaled(picture, scale, scale);
  std::vector<Json> parts = {containerNode("card", {shapeNode("picture", cardId)}),
                             containerNode("dish", {picture})};
  // Frame 1: at rest. Frame 2: pressed (a little smaller, about the card's centre).
  const std::vector<std::vector<Placement>> frames = {
      {{0, 0, 0, 1, 1, 0, 1}, {1, 0, 0, 1, 1, 0, 1}},
      {{0, 12, 12, 0.94, 0.94, 0, 1}, {1, 12, 12, 0.94, 0.94, 0, 1}}};
  Json node = timelineClip(preview.themeKey, std::move(parts), frames, false);
  at(node, 20 + index * 236.0, (index % 2) * 430.0);
  return node;
}

// ---- The more-apps panel, its cover and the exit dialog (panel coordinates centred).

Drawing panelDrawing(const std::string& id) {
  Svg svg(id);
  const Colour base = c("#ffe3f1");
  svg.rect(10, 10, 1060, 1900, 80,
           Paint::outlined(svg.linear({{0, c("#fff6fb")}, {1, base}}), kPink.outline(), 10));
  svg.rect(40, 40, 1000, 1840, 60, Paint::line(kPink.lighter(0.4), 6));
  Rng rng(9);
  for (int i = 0; i < 30; ++i)
    svg.circle(rng.range(80, 1000), rng.range(80, 1840), rng.range(8, 18),
               Paint::solid(kPink.lighter(0.6)).withOpacity(0.6));
  return svg.finishArea(0, 0, 1080, 1920);
}

Drawing tileDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(4, -6, 314, 376, 40, Paint::outlined(c("#ffffff"), c("#e7a3c4"), 6));
  svg.rect(16, 292, 290, 70, 30, Paint::solid(c("#ffe3f1")));
  return svg.finishArea(0, -10, 322, 380);
}

Drawing tagDrawing(const std::string& id) {
  Svg svg(id);
  svg.polygon({{0, 0}, {560, 0}, {520, 45}, {560, 90}, {0, 90}},
              Paint::outlined(svg.soft(c("#ffb703"), 0.3, 0.1), c("#ffb703").outline(), 6));
  return svg.finishArea(-4, -4, 568, 98);
}

Json tileNode(size_t index) {
  Json tile = clipNode("img" + std::to_string(index),
                       {shapeNode("frame", "moreAppTile"),
                        textNode(text("txt", "App", "Body", 34, "#4a2c2a", 10, 296, 302, 64))});
  const double x = -501 + static_cast<double>(index % 3) * 340;
  const double y = -330 + static_cast<double>(index / 3) * 410;
  return at(tile, x, y);
}

Json titleBlockNode(const std::string& name, bool visible) {
  Json logo = logoNode("logoTxt");
  at(logo, -540, -900);
  Json start = clipNode("start", {shapeNode("face", "playButton")});
  at(start, -130, 560);
  Json block = clipNode(name, {logo, start});
  if (!visible) hidden(block);
  return block;
}

Json moreAppPanel() {
  Json background = shapeNode("background", "moreAppPanel", -540, -960);
  Json tag = clipNode("moreAppTag",
                      {shapeNode("ribbon", "moreAppTag"),
                       textNode(text("txt", "Play New Games", "Body", 50, "#ffffff", 20, 10, 500, 70))});
  at(tag, -491, -440);
  std::vector<Json> children = {background, tag};
  for (size_t i = 0; i < 6; ++i) children.push_back(tileNode(i));
  children.push_back(titleBlockNode("appName1", true));
  children.push_back(titleBlockNode("appName2", false));
  Json panel = clipNode("containerMoreApp", std::move(children));
  return at(panel, kParked, kParked);
}

Json exitDialog() {
  Json question = textNode([] {
    TextField t =
        text("downloadtxt", "There are other food items you can prepare. Do you really want to exit?", "Body",
             54, "#4a2c2a", 60, 70, 880, 360);
    t.wordWrap = true;
    t.multiline = true;
    return t;
  }());
  Json no = clipNode("btndialogno", {shapeNode("face", "noButton"),
                                     textNode(text("No", "No", "Body", 64, "#ffffff", 0, 36, 360, 90))});
  at(no, 90, 480);
  Json yes = clipNode("btndialogyes", {shapeNode("face", "yesButton"),
                                       textNode(text("Yes", "Yes", "Body", 64, "#ffffff", 0, 36, 360, 90))});
  at(yes, 550, 480);
  Json box = clipNode("BckdownAlertBox", {shapeNode("card", "dialogCard"), question, no, yes});
  at(box, -500, 0);
  Json dialog = clipNode("containerMoreApp1", {box});
  return at(dialog, kParked, kParked);
}

Drawing dialogCardDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(6, 16, 988, 690, 60, Paint::solid(c("#000000")).withOpacity(0.18));
  svg.rect(6, 6, 988, 690, 60,
           Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#fff0f7")}}), kPink.outline(), 8));
  svg.rect(30, 30, 940, 642, 44, Paint::line(kPink.lighter(0.45), 5));
  return svg.finishArea(0, 0, 1000, 710);
}

// ---- Scene 2 pieces

Drawing spinnerDrawing(const std::string& id) {
  Svg svg(id);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * M_PI / 10;
    const Colour col = candyColours()[static_cast<size_t>(i) % 6];
    svg.circle(100 + std::cos(a) * 72, 100 + std::sin(a) * 72, 12 + i * 1.3,
               Paint::outlined(col, kThin).withOpacity(0.45 + i * 0.055));
  }
  return svg.finishArea(0, 0, 200, 200);
}

Drawing sparkleDrawing(const std::string& id, const Colour& colour, bool bubble) {
  Svg svg(id);
  if (bubble) {
    svg.circle(40, 40, 34, Paint::outlined(c("#ffffff").withAlpha(0.25), c("#ffffff"), 4));
    gloss(svg, 28, 26, 10, 6, 0.8, -30);
  } else {
    svg.path(starPath(40, 40, 36, 12, 4, -90), Paint::outlined(colour, colour.outline(), 3));
    svg.circle(40, 40, 6, Paint::solid(c("#ffffff")));
  }
  return svg.finishArea(0, 0, 80, 80);
}

Json sparkleClip(size_t index) {
  constexpr int kFrames = 80;
  std::vector<std::vector<Placement>> frames;
  const double sway = 18 + static_cast<double>(index % 4) * 6;
  for (int f = 0; f < kFrames; ++f) {
    const double t = f / double(kFrames - 1);
    Placement p;
    p.x = std::sin(t * 2 * M_PI + static_cast<double>(index)) * sway;
    p.y = -t * 220;
    p.rotation = index % 2 == 0 ? t * 180 : 0;
    const double s = 0.6 + 0.4 * std::sin(t * M_PI);
    p.scaleX = s;
    p.scaleY = s;
    p.alpha = std::sin(t * M_PI);
    frames.push_back({p});
  }
  const std::string drawing = index % 3 == 2 ? "bubble" : "sparkle" + std::to_string(index % 6);
  return timelineClip("a" + std::to_string(index + 1),
                      {containerNode("sparkle", {shapeNode("art", drawing, -40, -40)})}, frames, true);
}

Json sparklesNode() {
  std::vector<Json> parts;
  for (size_t i = 0; i < 12; ++i) parts.push_back(sparkleClip(i));
  Rng rng(12);
  std::vector<Placement> spots;
  for (int i = 0; i < 12; ++i) {
    Placement p;
    p.part = i;
    p.x = 90 + (i % 6) * 180 + rng.range(-30, 30);
    p.y = 500 + (i / 6) * 800 + rng.range(-80, 80);
    spots.push_back(p);
  }
  std::vector<std::vector<Placement>> frames(100, spots);
  Json clip = timelineClip("sparklesMc", std::move(parts), frames, true);
  return clip;
}

Json roundButton(Package& package, const std::string& name, Icon icon, const Colour& colour, double x,
                 double y) {
  package.addDrawing(roundButtonDrawing(name + "Art", icon, colour, 170));
  Json button = clipNode(name, {shapeNode("face", name + "Art")});
  return at(button, x, y);
}

// The clear buttons stand side by side under the bunting, clear last from 0.15 W rightwards and
// clear all leftwards from 0.73 W (its registration point is its top-right corner), so that
// neither reaches the finish button. Long translations wrap onto a second line.
constexpr double kClearButtonWidth = 330;
constexpr double kClearButtonHeight = 120;

Json clearButton(Package& package, const std::string& name, const std::string& field,
                 const std::string& label, Icon icon, const Colour& colour, bool isRightAligned) {
  package.addDrawing(pillButtonDrawing(name + "Face", colour, kClearButtonWidth, kClearButtonHeight));
  Svg iconSvg(name + "Icon");
  paintIcon(iconSvg, icon, 56, 58, 58, c("#ffffff"));
  package.addDrawing(iconSvg.finishArea(0, 0, 110, kClearButtonHeight));
  // The box sits a little low, so one line and two lines are both near the middle.
  TextField t = text(field, label, "Body", 28, "#ffffff", 98, 27, 222, 84);
  t.bold = true;
  t.wordWrap = true;
  t.multiline = true;
  const double left = isRightAligned ? -kClearButtonWidth : 0;
  t.x += left;
  return clipNode("", {shapeNode("face", name + "Face", left, 0), shapeNode("icon", name + "Icon", left, 0),
                       textNode(t)});
}

}  // namespace

Package buildDocument(const std::vector<DishPreview>& previews) {
  Package package("document");
  package.addDrawing(sunburstDrawing("homeBackground", c("#ffc2dc"), c("#ffffff")));
  package.addDrawing(sunburstDrawing("dishBackground", c("#bfe9ff"), c("#ffffff")));
  package.addDrawing(logoRibbonDrawing("logoRibbon"));
  package.addDrawing(panelDrawing("moreAppPanel"));
  package.addDrawing(tileDrawing("moreAppTile"));
  package.addDrawing(tagDrawing("moreAppTag"));
  package.addDrawing(roundButtonDrawing("playButton", Icon::kPlay, c("#7ed957"), 260));
  package.addDrawing(dialogCardDrawing("dialogCard"));
  package.addDrawing(pillButtonDrawing("noButton", c("#ff6b6b"), 360, 150));
  package.addDrawing(pillButtonDrawing("yesButton", c("#5ccf6a"), 360, 150));
  package.addDrawing(spinnerDrawing("spinner"));
  for (size_t i = 0; i < 6; ++i)
    package.addDrawing(sparkleDrawing("sparkle" + std::to_string(i), candyColours()[i], false));
  package.addDrawing(sparkleDrawing("bubble", c("#ffffff"), true));

  // Scene 1: the home screen.
  std::vector<Json> thumbnails;
  for (size_t i = 0; i < previews.size(); ++i) thumbnails.push_back(thumbnailNode(package, previews[i], i));
  Json cover = clipNode("containerMoreAppCover", {shapeNode("backdrop", "moreAppCover", -540, -960)});
  {
    Svg svg("moreAppCover");
    svg.rect(0, 0, kStageW, kStageH, 0, Paint::solid(c("#ff9cc8")).withOpacity(0.85));
    for (int i = 0; i < 3; ++i)
      svg.circle(440 + i * 100, 960, 26, Paint::solid(c("#ffffff")).withOpacity(0.9));
    package.addDrawing(svg.finishArea(0, 0, kStageW, kStageH));
  }
  at(cover, kParked, kParked);
  package.addScene("Scene 1", {clipNode("mainBgImg", {shapeNode("art", "homeBackground")}),
                               logoNode("logoTxt"), containerNode("mainScrollContent", std::move(thumbnails)),
                               cover, moreAppPanel(), exitDialog()});

  // Scene 2: the dish screen.
  Json background = clipNode("dishBg", {shapeNode("art", "dishBackground")});
  scaled(background, 1.25, 1.25);
  Json spinner = clipNode("loadingImg", {containerNode("sq4q", {shapeNode("art", "spinner", -100, -100)})});
  at(spinner, kStageW / 2, kStageH / 2);
  {
    Svg svg("captionPill");
    svg.rect(0, 0, 600, 160, 60, Paint::outlined(c("#ffffff").withAlpha(0.9), kPink.outline(), 5));
    package.addDrawing(svg.finishArea(0, 0, 600, 160));
  }
  TextField caption = text("loadingtext", "Loading...", "Body", 44, "#4a2c2a", -290, 14, 580, 132);
  caption.multiline = true;
  caption.wordWrap = true;
  Json captionClip =
      clipNode("loadingtextmc", {shapeNode("pill", "captionPill", -300, 0), textNode(caption)});
  at(captionClip, kStageW / 2, kStageH / 2 + 110);
  {
    Svg svg("savingOverlay");
    svg.rect(0, 0, kStageW, kStageH, 0, Paint::solid(c("#2a1a30")).withOpacity(0.6));
    package.addDrawing(svg.finishArea(0, 0, kStageW, kStageH));
  }
  Json saving = clipNode("savingView", {shapeNode("art", "savingOverlay")});
  hidden(saving);
  const double bottom = kStageH * 0.9;
  package.addScene(
      "Scene 2",
      {background, sparklesNode(), spinner, captionClip, saving,
       roundButton(package, "homeButton", Icon::kHome, c("#ff9f43"), 0, kStageH * 0.1),
       roundButton(package, "saveBtn", Icon::kCheck, c("#5ccf6a"), kStageW - 170, kStageH * 0.1),
       roundButton(package, "captureButton", Icon::kCamera, c("#3fb6ff"), kStageW / 2 - 85, bottom),
       roundButton(package, "backButton", Icon::kBack, c("#b36bff"), kStageW * 0.02, bottom),
       roundButton(package, "nextButton", Icon::kNext, c("#ff5fa2"), kStageW * 0.98 - 170, bottom)});

  // The app's own symbols: the clear buttons of the stacking dishes.
  package.addSymbol("clearAllBtn", clearButton(package, "clearAllBtn", "clearAllTF", "Clear All",
                                               Icon::kTrash, c("#ff6b6b"), true));
  package.addSymbol("clearLastBtn", clearButton(package, "clearLastBtn", "clearLastTF", "Clear Last",
                                                Icon::kUndo, c("#ffa94d"), false));
  return package;
}

}  // namespace artgen
