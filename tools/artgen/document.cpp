#include "tools/artgen/document.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/gate_art.h"
#include "tools/artgen/motifs.h"
#include "tools/artgen/promo_art.h"
#include "tools/artgen/ui_art.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

// Design size of the stage that the document's artwork is drawn for (portrait).
constexpr double kStageW = 1080, kStageH = 1920;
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

// A full-screen pastel gradient with a sunburst.
void paintSunburst(Svg& svg, const Colour& base, const Colour& ray) {
  svg.rect(0, 0, kStageW, kStageH, 0, Paint{svg.linear({{0, base.lighter(0.45)}, {1, base}})});
  const double cx = kStageW / 2, cy = kStageH * 0.42;
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
    svg.polygon({{cx, cy},
                 {cx + std::cos(a0) * 2400, cy + std::sin(a0) * 2400},
                 {cx + std::cos(a1) * 2400, cy + std::sin(a1) * 2400}},
                Paint::solid(ray).withOpacity(0.18));
  }
}

// The home screen's background. The home setup stretches it to the screen, by as much as 1.42
// across and 1.07 down on a tablet, so it holds only what a stretch leaves looking right: the
// gradient, the rays of the sunburst and bands of waves running across, and no round motifs.
Drawing homeBackgroundDrawing(const std::string& id, const Colour& base, const Colour& ray) {
  Svg svg(id);
  paintSunburst(svg, base, ray);
  struct Band {
    double topY, amplitude, waves, opacity;
  };
  for (const Band& band : {Band{0.80, 16, 5, 0.35}, Band{0.86, 12, 7, 0.45}}) {
    Path wave;
    const double top = kStageH * band.topY;
    wave.moveTo(0, top);
    constexpr int kSteps = 48;
    for (int i = 1; i <= kSteps; ++i) {
      const double x = kStageW * i / kSteps;
      wave.lineTo(x, top + band.amplitude * std::sin(2 * M_PI * band.waves * i / kSteps));
    }
    wave.lineTo(kStageW, kStageH).lineTo(0, kStageH).close();
    svg.path(wave, Paint::solid(c("#ffffff")).withOpacity(band.opacity));
  }
  svg.rect(0, kStageH * 0.92, kStageW, kStageH * 0.08, 0, Paint::solid(base.darker(0.1)).withOpacity(0.5));
  return svg.finishArea(0, 0, kStageW, kStageH);
}

// The dish screen's background while a dish loads, with scattered dots and stars. It is scaled
// evenly (never stretched), large enough to cover any portrait screen.
Drawing dishBackgroundDrawing(const std::string& id, const Colour& base, const Colour& ray) {
  Svg svg(id);
  paintSunburst(svg, base, ray);
  Rng rng(3);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, kStageW), y = rng.range(0, kStageH);
    if (i % 3 == 0)
      svg.path(starPath(x, y, 16, 7, 5), Paint::solid(c("#ffffff")).withOpacity(0.6));
    else
      svg.circle(x, y, rng.range(6, 14), Paint::solid(c("#ffffff")).withOpacity(0.45));
  }
  return svg.finishArea(0, 0, kStageW, kStageH);
}

// The logo's layout in the ribbon drawing's units (the logo clip is fitted to the screen's width,
// so one unit is one pixel on a 1080-wide stage). The title sits in the ribbon's body, the
// subtitle in a pill tilted with it; both fields fill their shape and centre their lines on it.
struct LogoLayout {
  static constexpr double kWidth = 1080, kHeight = 460;
  static constexpr double kBodyX = 60, kBodyY = 64, kBodyW = 960, kBodyH = 230, kBodyRadius = 60;
  static constexpr double kPillCentreX = 540, kPillCentreY = 362, kPillW = 780, kPillH = 124;
  static constexpr double kPillTilt = -4;  // degrees, clockwise on screen
};

// The title ribbon behind the logo texts, with the subtitle's pill.
Drawing logoRibbonDrawing(const std::string& id) {
  using L = LogoLayout;
  Svg svg(id);
  const Colour ribbon = kPink;
  const double tailTop = L::kBodyY + 50, tailBottom = L::kBodyY + L::kBodyH + 10;
  const double tailMid = (tailTop + tailBottom) / 2;
  svg.polygon(
      {{0, tailTop}, {L::kBodyX + 70, tailTop}, {L::kBodyX + 70, tailBottom}, {0, tailBottom}, {44, tailMid}},
      Paint::outlined(ribbon.darker(0.25), kLine));
  svg.polygon({{L::kWidth, tailTop},
               {L::kWidth - L::kBodyX - 70, tailTop},
               {L::kWidth - L::kBodyX - 70, tailBottom},
               {L::kWidth, tailBottom},
               {L::kWidth - 44, tailMid}},
              Paint::outlined(ribbon.darker(0.25), kLine));
  svg.rect(L::kBodyX, L::kBodyY, L::kBodyW, L::kBodyH, L::kBodyRadius,
           Paint::outlined(svg.soft(ribbon, 0.3, 0.1), ribbon.outline(), 8));
  svg.rect(L::kBodyX + 30, L::kBodyY + 20, L::kBodyW - 60, 40, 20,
           Paint::solid(c("#ffffff")).withOpacity(0.35));
  for (int i = 0; i < 5; ++i)
    svg.path(starPath(140 + i * 200, 34 + (i % 2) * 12, 22, 10, 5), Paint::outlined(c("#ffd23f"), kThin));
  svg.push(Affine::rotate(L::kPillTilt, L::kPillCentreX, L::kPillCentreY));
  svg.rect(L::kPillCentreX - L::kPillW / 2, L::kPillCentreY - L::kPillH / 2, L::kPillW, L::kPillH,
           L::kPillH / 2, Paint::outlined(c("#ffffff"), ribbon.outline(), 6));
  svg.pop();
  return svg.finishArea(0, 0, L::kWidth, L::kHeight);
}

// The logo is designed at 1.9 times the ribbon drawing's units, so a translated title, set at size
// 150 in the logo's own units (79 ribbon units), fits the ribbon's body clear of its rounded ends in
// any script (the longest is the Russian one in the device's bold face, about 795 units of the
// body's 960).
constexpr double kLogoUnits = 1.9;

Json logoNode(const std::string& name) {
  using L = LogoLayout;
  const double u = kLogoUnits;
  TextField title = text("dressup", "COOKING", "MyFont3", 180 * u, "#ffffff", L::kBodyX * u, L::kBodyY * u,
                         L::kBodyW * u, L::kBodyH * u);
  title.isCentredVertically = true;
  // The field turns about its top-left corner: place that corner where the tilted pill has it.
  const double tilt = L::kPillTilt * M_PI / 180;
  const double halfW = L::kPillW / 2, halfH = L::kPillH / 2;
  const double cornerX = L::kPillCentreX - halfW * std::cos(tilt) + halfH * std::sin(tilt);
  const double cornerY = L::kPillCentreY - halfW * std::sin(tilt) - halfH * std::cos(tilt);
  TextField subtitle = text("girls", "For Girls", "MyFont3", 84 * u, "#ff4f8b", cornerX * u, cornerY * u,
                            L::kPillW * u, L::kPillH * u);
  subtitle.rotation = L::kPillTilt;
  subtitle.isCentredVertically = true;
  Json ribbon = shapeNode("ribbon", "logoRibbon");
  scaled(ribbon, u, u);
  return clipNode(name, {ribbon, textNode(title), textNode(subtitle)});
}

// The strip's thumbnails start this far in from its left edge; the last one keeps as much room
// after it, so that the strip scrolled to its right end has the same margin there.
constexpr double kStripMargin = 20;

// A home thumbnail card; `trailingRoom` of empty drawing after it.
Drawing cardDrawing(const std::string& id, const Colour& colour, double trailingRoom) {
  Svg svg(id);
  svg.rect(8, 18, 384, 384, 70, Paint::solid(colour.darker(0.35)).withOpacity(0.5));
  svg.rect(8, 8, 384, 384, 70,
           Paint::outlined(svg.linear({{0, colour.lighter(0.55)}, {1, colour}}), colour.outline(), 8));
  svg.rect(28, 28, 344, 344, 54, Paint::line(c("#ffffff").withAlpha(0.8), 6));
  svg.ellipse(200, 330, 150, 34, Paint::solid(c("#ffffff")).withOpacity(0.55));
  return svg.finishArea(0, 0, 400 + trailingRoom, 410);
}

Json thumbnailNode(Package& package, const DishPreview& preview, size_t index, size_t count) {
  static const char* const colours[] = {"#ffd166", "#8fd3ff", "#a5e887", "#ffadc6", "#ff9f80",
                                        "#ffe08a", "#c9a2ff", "#d7b8ff", "#ffb3d9", "#7fe0d0"};
  const std::string cardId = "card_" + preview.themeKey;
  package.addDrawing(cardDrawing(cardId, c(colours[index % 10]), index + 1 == count ? kStripMargin : 0));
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
  at(node, kStripMargin + index * 236.0, (index % 2) * 430.0);
  return node;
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
  TextField t = text(field, label, "Body", 28, "#ffffff", 98, 14, 222, 92);
  t.bold = true;
  t.wordWrap = true;
  t.multiline = true;
  t.isCentredVertically = true;
  const double left = isRightAligned ? -kClearButtonWidth : 0;
  t.x += left;
  return clipNode("", {shapeNode("face", name + "Face", left, 0), shapeNode("icon", name + "Icon", left, 0),
                       textNode(t)});
}

}  // namespace

Package buildDocument(const std::vector<DishPreview>& previews) {
  Package package("document");
  package.addDrawing(homeBackgroundDrawing("homeBackground", c("#ffc2dc"), c("#ffffff")));
  package.addDrawing(dishBackgroundDrawing("dishBackground", c("#bfe9ff"), c("#ffffff")));
  package.addDrawing(logoRibbonDrawing("logoRibbon"));
  package.addDrawing(spinnerDrawing("spinner"));
  for (size_t i = 0; i < 6; ++i)
    package.addDrawing(sparkleDrawing("sparkle" + std::to_string(i), candyColours()[i], false));
  package.addDrawing(sparkleDrawing("bubble", c("#ffffff"), true));

  // Scene 1: the home screen.
  std::vector<Json> thumbnails;
  for (size_t i = 0; i < previews.size(); ++i)
    thumbnails.push_back(thumbnailNode(package, previews[i], i, previews.size()));
  package.addScene("Scene 1",
                   {clipNode("mainBgImg", {shapeNode("art", "homeBackground")}), logoNode("logoTxt"),
                    containerNode("mainScrollContent", std::move(thumbnails)), moreAppCoverNode(package),
                    moreAppPanelNode(package), exitDialogNode(package)});

  // Scene 2: the dish screen.
  // 1.5 x 1080 covers the width of a tablet's 1536 x 2048 stage, 1.5 x 1920 the height of a tall phone.
  Json background = clipNode("dishBg", {shapeNode("art", "dishBackground")});
  scaled(background, 1.5, 1.5);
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

  // The app's own symbols: the clear buttons of the stacking dishes, and the grown-ups' gate that any
  // screen puts up before a link leaves the app.
  package.addSymbol("clearAllBtn", clearButton(package, "clearAllBtn", "clearAllTF", "Clear All",
                                               Icon::kTrash, c("#ff6b6b"), true));
  package.addSymbol("clearLastBtn", clearButton(package, "clearLastBtn", "clearLastTF", "Clear Last",
                                                Icon::kUndo, c("#ffa94d"), false));
  package.addSymbol("grownUpsGate", grownUpsGateNode(package));
  return package;
}

}  // namespace artgen
