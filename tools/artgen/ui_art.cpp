/*
 * Draws interface pictures from plain shapes laid back to front, since a later shape covers an
 * earlier one. The drawing functions each build a local Svg and finish it over a fixed area, so
 * the size of the result depends on the constants or arguments and not on what was painted. The
 * icon and backdrop painters instead add to an Svg the caller owns and leave finishing to the
 * caller. Shading is derived from one base colour by lightening and darkening it.
 */
#include "tools/artgen/ui_art.h"

#include <cmath>

#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

const Colour kWhite = Colour::hex("#ffffff");
const Colour kInk = Colour::hex("#4a2c2a");

}  // namespace

Drawing itemTileDrawing(const std::string& id, const Colour& accent) {
  Svg svg(id);
  const double s = kTileSize;
  // Half of an outline lies outside its shape: an inset of 3 with a width of 6 puts the outer edge
  // exactly on the tile's border.
  svg.rect(3, 3, s - 6, s - 6, 38,
           Paint::outlined(svg.linear({{0, kWhite}, {1, accent.lighter(0.82)}}), accent.darker(0.15), 6));
  svg.rect(14, 14, s - 28, s - 28, 28, Paint::line(accent.lighter(0.45), 3));
  return svg.finishArea(0, 0, s, s);
}

Drawing blankSignDrawing(const std::string& id) {
  Svg svg(id);
  const Colour red = Colour::hex("#ff5a6e");
  const double c = kTileSize / 2;
  // Each stroke is laid twice, dark at 26 and red at 17, which leaves a dark rim of (26 - 17) / 2
  // = 4.5 on both sides. The slash comes after the ring, so its rim stays visible where it crosses
  // the red.
  svg.circle(c, c, 56, Paint::line(red.outline(), 26));
  svg.circle(c, c, 56, Paint::line(red, 17));
  svg.lineSegment(c - 40, c + 40, c + 40, c - 40, red.outline(), 26);
  svg.lineSegment(c - 40, c + 40, c + 40, c - 40, red, 17);
  return svg.finishArea(0, 0, kTileSize, kTileSize);
}

Drawing barDrawing(const std::string& id, const Colour& colour) {
  Svg svg(id);
  svg.rect(0, 0, 750, 100, 0, Paint{svg.linear({{0, colour.lighter(0.35)}, {1, colour.darker(0.1)}})});
  svg.rect(0, 0, 750, 8, 0, Paint::solid(colour.lighter(0.6)));
  // The dots run from x 15 to 15 + 24 * 30 = 735, which leaves the same 15 at both ends of the 750
  // wide bar.
  for (int i = 0; i < 25; ++i) svg.circle(15 + i * 30, 56, 6, Paint::solid(kWhite).withOpacity(0.35));
  return svg.finishArea(0, 0, 750, 100);
}

Drawing categoryButtonDrawing(const std::string& id, const Colour& colour) {
  return pillButtonDrawing(id, colour, kCategoryButtonWidth, kCategoryButtonHeight);
}

Drawing pillButtonDrawing(const std::string& id, const Colour& base, double width, double height) {
  Svg svg(id);
  const double r = height * 0.42;
  // The darker copy ends at height - 2 and the face at height - 8, so a strip of shade shows under
  // the face and gives the button its thickness. It has to be drawn first.
  svg.rect(4, 8, width - 8, height - 10, r, Paint::solid(base.darker(0.3)));
  svg.rect(4, 4, width - 8, height - 12, r, Paint::outlined(svg.soft(base, 0.35, 0.1), base.outline(), 5));
  svg.rect(width * 0.12, 12, width * 0.76, height * 0.18, height * 0.09,
           Paint::solid(kWhite).withOpacity(0.45));
  return svg.finishArea(0, 0, width, height);
}

void paintIcon(Svg& svg, Icon icon, double cx, double cy, double s, const Colour& colour) {
  const Colour line = kInk;
  // The outline follows the icon's size but stops shrinking at 3: a size of 100 gives 6, and
  // anything under 50 gives 3.
  const double w = std::max(3.0, s * 0.06);
  const Paint fill = Paint::outlined(colour, w);
  Paint filled = fill;
  // The outline derived from the fill is replaced by the common ink colour, so icons keep a dark
  // edge whatever colour is passed.
  filled.stroke = line.rgbHex();
  switch (icon) {
    case Icon::kHome: {
      svg.polygon({{cx - s * 0.5, cy - s * 0.02}, {cx, cy - s * 0.46}, {cx + s * 0.5, cy - s * 0.02}},
                  filled);
      svg.rect(cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.48, s * 0.05, filled);
      svg.rect(cx - s * 0.1, cy + s * 0.12, s * 0.2, s * 0.3, s * 0.04,
               Paint::outlined(Colour::hex("#ff9f43"), w));
      svg.rect(cx + s * 0.18, cy - s * 0.4, s * 0.12, s * 0.2, 0, filled);
      break;
    }
    case Icon::kCheck:
    case Icon::kTick: {
      Path p;
      p.moveTo(cx - s * 0.38, cy).lineTo(cx - s * 0.1, cy + s * 0.28).lineTo(cx + s * 0.4, cy - s * 0.3);
      // An open line has no fill to outline, so a wide dark stroke goes under a narrower coloured
      // one. At s = 100 these are 26 and 16, a rim of 5 on each side.
      svg.path(p, Paint::line(line, s * 0.26));
      svg.path(p, Paint::line(colour, s * 0.16));
      break;
    }
    case Icon::kCamera: {
      svg.rect(cx - s * 0.18, cy - s * 0.36, s * 0.36, s * 0.16, s * 0.05, filled);
      svg.rect(cx - s * 0.5, cy - s * 0.26, s, s * 0.62, s * 0.12, filled);
      svg.circle(cx, cy + s * 0.05, s * 0.22, Paint::outlined(Colour::hex("#5ec8f2"), w));
      svg.circle(cx, cy + s * 0.05, s * 0.1, Paint::solid(Colour::hex("#2b6f9e")));
      svg.circle(cx + s * 0.34, cy - s * 0.14, s * 0.05, Paint::solid(Colour::hex("#ff5a6e")));
      break;
    }
    case Icon::kBack:
    case Icon::kNext: {
      // Mirrors the arrow about cx: the tip is at cx + 0.48 s for kNext and at cx - 0.48 s for
      // kBack.
      const double d = icon == Icon::kNext ? 1 : -1;
      svg.polygon({{cx - d * s * 0.45, cy - s * 0.12},
                   {cx + d * s * 0.02, cy - s * 0.12},
                   {cx + d * s * 0.02, cy - s * 0.36},
                   {cx + d * s * 0.48, cy},
                   {cx + d * s * 0.02, cy + s * 0.36},
                   {cx + d * s * 0.02, cy + s * 0.12},
                   {cx - d * s * 0.45, cy + s * 0.12}},
                  filled);
      break;
    }
    case Icon::kTrash: {
      svg.rect(cx - s * 0.12, cy - s * 0.46, s * 0.24, s * 0.12, s * 0.04, filled);
      svg.rect(cx - s * 0.42, cy - s * 0.38, s * 0.84, s * 0.14, s * 0.05, filled);
      svg.path(Path::polygon({{cx - s * 0.34, cy - s * 0.22},
                              {cx + s * 0.34, cy - s * 0.22},
                              {cx + s * 0.27, cy + s * 0.46},
                              {cx - s * 0.27, cy + s * 0.46}}),
               filled);
      // The ribs lean inwards towards the bottom, from 0.14 s to 0.12 s off centre, to follow the
      // tapering sides.
      for (int i = -1; i <= 1; ++i)
        svg.lineSegment(cx + i * s * 0.14, cy - s * 0.1, cx + i * s * 0.12, cy + s * 0.34, line, w * 0.8);
      break;
    }
    case Icon::kUndo: {
      Path arc;
      arc.moveTo(cx - s * 0.2, cy - s * 0.18)
          .cubicTo(cx + s * 0.35, cy - s * 0.3, cx + s * 0.55, cy + s * 0.25, cx + s * 0.05, cy + s * 0.38);
      svg.path(arc, Paint::line(line, s * 0.24));
      svg.path(arc, Paint::line(colour, s * 0.14));
      // The arc starts inside this triangle, so the arrowhead must be drawn after it to cover the
      // join.
      svg.polygon(
          {{cx - s * 0.46, cy - s * 0.16}, {cx - s * 0.12, cy - s * 0.46}, {cx - s * 0.08, cy + s * 0.08}},
          filled);
      break;
    }
    case Icon::kPlay:
      // The fourth point lies 0.04 s further left than the two left corners, which bows the back
      // edge slightly outwards.
      svg.path(Path::smoothClosed({{cx - s * 0.28, cy - s * 0.42},
                                   {cx + s * 0.44, cy},
                                   {cx - s * 0.28, cy + s * 0.42},
                                   {cx - s * 0.32, cy}}),
               filled);
      break;
    case Icon::kUp:
    case Icon::kDown: {
      // y grows downwards, so d = 1 puts the tip at cy + 0.3 s, below the centre, and -1 puts it
      // above.
      const double d = icon == Icon::kDown ? 1 : -1;
      svg.polygon(
          {{cx - s * 0.4, cy - d * s * 0.15}, {cx, cy + d * s * 0.3}, {cx + s * 0.4, cy - d * s * 0.15}},
          filled);
      break;
    }
    case Icon::kCross:
      // Both dark strokes come before both coloured ones; finishing one arm at a time would draw a
      // dark rim across the other.
      svg.lineSegment(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, line, s * 0.26);
      svg.lineSegment(cx - s * 0.3, cy + s * 0.3, cx + s * 0.3, cy - s * 0.3, line, s * 0.26);
      svg.lineSegment(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, colour, s * 0.16);
      svg.lineSegment(cx - s * 0.3, cy + s * 0.3, cx + s * 0.3, cy - s * 0.3, colour, s * 0.16);
      break;
  }
}

Drawing roundButtonDrawing(const std::string& id, Icon icon, const Colour& base, double size) {
  Svg svg(id);
  // The 5 taken off the radius makes room for the shadow, which is shifted down by 5. At size 200
  // the radius is 95 and the shadow's centre 105, so it ends exactly at 200.
  const double c = size / 2, r = size / 2 - 5;
  svg.circle(c, c + 5, r, Paint::solid(base.darker(0.35)));
  svg.circle(c, c, r, Paint::outlined(svg.glossy(base, 0.35, 0.15), base.outline(), 6));
  svg.circle(c, c, r - 12, Paint::line(kWhite.withAlpha(0.6), 5));
  gloss(svg, c - r * 0.3, c - r * 0.52, r * 0.38, r * 0.14, 0.45, -20);
  paintIcon(svg, icon, c, c + 2, size * 0.5, kWhite);
  return svg.finishArea(0, 0, size, size);
}

void paintBackdrop(Svg& svg, const Backdrop& b) {
  const double tableTop = 770;
  // The wall reaches 10 below the table's top edge, so no gap can show between them; the table is
  // painted over the overlap.
  svg.rect(0, 0, kDishWidth, tableTop + 10, 0, Paint{svg.linear({{0, b.wall.lighter(0.35)}, {1, b.wall}})});
  // Wall pattern.
  Rng rng(7);
  // Odd rows are shifted by 45, half a column. The fixed seed gives the stars the same tilts in
  // every run.
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 9; ++col) {
      const double x = col * 90 + (row % 2) * 45 + 10;
      const double y = row * 62 + 30;
      // Keeps motifs clear of the table: row 12 would be at 12 * 62 + 30 = 774, beyond 750, so row
      // 11 at 712 is the last one drawn.
      if (y > tableTop - 20) continue;
      switch (b.kind) {
        case Backdrop::Pattern::kDots:
          svg.circle(x, y, 11, Paint::solid(b.pattern).withOpacity(0.45));
          break;
        case Backdrop::Pattern::kHearts:
          svg.path(heartPath(x, y, 26), Paint::solid(b.pattern).withOpacity(0.45));
          break;
        case Backdrop::Pattern::kStars:
          svg.path(starPath(x, y, 14, 6, 5, -90 + rng.range(-15, 15)),
                   Paint::solid(b.pattern).withOpacity(0.5));
          break;
        // Stripes span the full wall height and are drawn once after the grid, not once per cell.
        case Backdrop::Pattern::kStripes:
          break;
      }
    }
  }
  if (b.kind == Backdrop::Pattern::kStripes)
    for (int i = 0; i < 13; ++i)
      svg.rect(i * 60 + 10, 0, 28, tableTop, 0, Paint::solid(b.pattern).withOpacity(0.35));
  // Bunting along the top. The dish screen's home and finish buttons start a tenth of the way down
  // (y 100 here, however the dish is fitted to a portrait screen), so the flags end above that.
  constexpr double kStringEndY = 6, kStringSagY = 70, kFlagLength = 42;
  Path string;
  string.moveTo(-10, kStringEndY).quadTo(375, kStringSagY, 760, kStringEndY);
  svg.path(string, Paint::line(kInk.lighter(0.3), 3));
  const std::vector<Colour>& candy = candyColours();
  for (int i = 0; i < 11; ++i) {
    const double t = (i + 0.5) / 11.0;
    // The control point's x, 375, is midway between -10 and 760, so x is linear in t and this
    // point lies exactly on the string. For the middle flag t = 0.5 gives x = 375 and yc = 38,
    // with the tip at 80, above the buttons.
    const double x = -10 + 770 * t;
    const double yc = (1 - t) * (1 - t) * kStringEndY + 2 * t * (1 - t) * kStringSagY + t * t * kStringEndY;
    // The modulus requires candyColours() to hold at least six colours. The top edge sits 2 above
    // the string's centre line to overlap it.
    svg.polygon({{x - 26, yc - 2}, {x + 26, yc - 2}, {x, yc + kFlagLength}},
                Paint::outlined(candy[i % 6], kThin));
  }
  // Table top.
  if (b.gingham) {
    // White goes down first because the bands are translucent. Where a column and a row cross, the
    // cover is 1 - 0.55 * 0.55, about 0.7 against 0.45 elsewhere, which makes the darker squares.
    svg.rect(0, tableTop, kDishWidth, kDishHeight - tableTop, 0, Paint::solid(Colour::hex("#ffffff")));
    for (int i = 0; i < 16; ++i) {
      svg.rect(i * 50, tableTop, 25, kDishHeight - tableTop, 0, Paint::solid(b.table).withOpacity(0.45));
    }
    for (double y = tableTop; y < kDishHeight; y += 50)
      svg.rect(0, y, kDishWidth, 25, 0, Paint::solid(b.table).withOpacity(0.45));
  } else {
    svg.rect(0, tableTop, kDishWidth, kDishHeight - tableTop, 0,
             Paint{svg.linear({{0, b.table.lighter(0.15)}, {1, b.table.darker(0.15)}})});
    for (int i = 1; i < 5; ++i)
      svg.lineSegment(0, tableTop + i * 48, kDishWidth, tableTop + i * 48, b.table.darker(0.25), 3, 0.6);
  }
  // Drawn last, from y 764 to 778, to hide the seam between wall and table.
  svg.rect(0, tableTop - 6, kDishWidth, 14, 0, Paint::solid(b.table.darker(0.2)));
}

}  // namespace artgen
