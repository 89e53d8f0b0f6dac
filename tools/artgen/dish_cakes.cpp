// The three cake dishes: "cakeThumb" (a tiered cake with toys), "cake1Thumb" (an iced and filled
// cake) and "sundaeCakeThumb" (a decorated two-tier layer cake). They share the pieces of
// cake_parts.h; each variant picks a style, colour or pattern by its index.
#include <cmath>

#include "tools/artgen/cake_parts.h"
#include "tools/artgen/dish.h"

namespace artgen {

namespace {

// Builds the layered art of three cakes: each art function returns a backdrop and a list of parts,
// whose painters are stored as lambdas and called later with a variant index. The painters share
// the tier constants, so sponge, icing and decorations drawn separately still line up, and the
// colour tables, which turn an index into a look. The parts list is the drawing order, so a sponge
// comes before whatever is laid on it and a lower tier before the one standing on it. Several
// tables are indexed without a check, so a layer's number of variants must fit its table.
Colour c(const char* hex) {
  return Colour::hex(hex);
}

// Icing colours, in a fixed order.
const std::vector<Colour>& icingColours() {
  // Built once, on the first call, and handed out by reference. Callers add offsets or factors to
  // their index without a range check (i + 10, i * 2 + 1), and the top filling wraps with a
  // literal 15, so changing the number of entries means revisiting them.
  static const std::vector<Colour> colours = {c("#ffffff"), c("#ff8fc0"), c("#6b3a22"), c("#8fd3ff"),
                                              c("#fff176"), c("#b9f6ca"), c("#d1a6ff"), c("#ffb74d"),
                                              c("#ff5c7a"), c("#f5deb3"), c("#4dd0c4"), c("#e1bee7"),
                                              c("#ffe082"), c("#a5d6a7"), c("#ffccbc")};
  return colours;
}

// Pairs of decoration colours, in a fixed order.
Colour decorColour(int index) {
  // The order matters: callers take a second colour a fixed distance along this table, so moving
  // an entry recolours many variants.
  static const std::vector<Colour> colours = {c("#ff4f8b"), c("#ffffff"), c("#3fc1ff"), c("#ffd23f"),
                                              c("#b36bff"), c("#7ed957"), c("#ff8c42"), c("#ff5a5a")};
  // Wraps around the eight entries, so larger indexes are fine: 9 gives the same white as 1.
  return colours[static_cast<size_t>(index) % colours.size()];
}

// ---- "cakeThumb": three tiers on a stand, decorations on each tier, candles and toys on top.

const Tier kBottomTier{.cx = 375, .cy = 600, .rx = 215, .ry = 42, .h = 148};
// The centre plus the height, 482 + 118 = 600, is the bottom tier's cy, so this tier's base rests
// on the face below. Change cy and h together.
const Tier kMiddleTier{.cx = 375, .cy = 482, .rx = 160, .ry = 32, .h = 118};
// Stands on the middle tier in the same way: 384 + 98 = 482.
const Tier kTopTier{.cx = 375, .cy = 384, .rx = 108, .ry = 23, .h = 98};

// Picks the kind of decoration and both colours from one index. The second colour lies three
// entries after the first in a table of eight, so the two never coincide. For index 2 and shift 2
// the result is dots in colours 4 and 7.
void tierSide(Svg& svg, const Tier& tier, int index, int colourShift) {
  sideDecoration(svg, tier, static_cast<SideDecor>(index % kSideDecorKinds), decorColour(index + colourShift),
                 decorColour(index + colourShift + 3));
}

// ---- "cake1Thumb": one big cake with a filling, icings and toppings.

const Tier kBigCake{.cx = 375, .cy = 470, .rx = 240, .ry = 58, .h = 226};

// Paints a strip around the middle of the big cake's side, then a pattern on it chosen by the
// index. The index must be 0 to 14, as the colour lookup does not wrap.
void filling(Svg& svg, int index) {
  static const std::vector<Colour> colours = {c("#e8234a"), c("#fff8ec"), c("#5a3220"), c("#ffe066"),
                                              c("#6a5acd"), c("#ff7fa5"), c("#98f5c8"), c("#d9892b"),
                                              c("#c2185b"), c("#c49a6c"), c("#8bc34a"), c("#4fc3f7"),
                                              c("#2b2b2b"), c("#ffab91"), c("#ff9800")};
  const Colour col = colours[static_cast<size_t>(index)];
  // Offsets down from the top edge: about 95 and 131 of the height 226. The striped side icing
  // leaves its gap around this same range, so the two must be changed together.
  const double y1 = kBigCake.h * 0.42, y2 = kBigCake.h * 0.58;
  cylinderBand(svg, kBigCake.cx, kBigCake.cy, kBigCake.rx - 2, kBigCake.ry, y1, y2,
               Paint::outlined(svg.soft(col, 0.3, 0.1), col.outline(), kThin));
  // The strip expressed as a thin tier of its own, about 36 high, so that tierFrontRow at 0.5
  // gives points along the middle of the filling and not of the whole cake.
  const Tier band{
      .cx = kBigCake.cx, .cy = kBigCake.cy + y1, .rx = kBigCake.rx, .ry = kBigCake.ry, .h = y2 - y1};
  // The pattern turns one further every five fillings, so no two fillings share colour and pattern.
  const int kind = (index + index / 5) % 5;
  // Kinds 0 and 4 match no branch and leave the strip plain. Indexes 0 to 4 give kinds 0 to 4, 5
  // to 9 give 1, 2, 3, 4, 0, and 10 to 14 give 2, 3, 4, 0, 1.
  if (kind == 1)  // fruit pieces
    for (const Point& p : tierFrontRow(band, 0.5, 9, 0.08))
      svg.circle(p.first, p.second, 7, Paint::solid(col.darker(0.3)));
  else if (kind == 2)  // cream swirls
    for (const Point& p : tierFrontRow(band, 0.5, 10, 0.06))
      svg.circle(p.first, p.second, 9, Paint::solid(c("#ffffff")).withOpacity(0.7));
  else if (kind == 3)  // sprinkles
    sprinkleField(svg, 90 + static_cast<uint64_t>(index), SprinkleShape::kRod, candyColours(), 20, 14,
                  cylinderFront(band.cx, band.cy, band.rx, band.ry, band.h, 4), band.cx - band.rx, band.cy,
                  band.cx + band.rx, band.cy + band.h + band.ry);
}

// Each index from 0 to 8 has its own design, and from 9 on they are all dots that differ by
// colour. Some cases use fixed colours and ignore one or both of the colours derived from the
// index.
void sideIcing(Svg& svg, int index) {
  const Tier& t = kBigCake;
  const Colour col = decorColour(index);
  const Colour second = decorColour(index + 3);
  switch (index) {
    case 0:
      sideDecoration(svg, t, SideDecor::kShells, c("#ffffff"), second);
      break;
    case 1: {  // drapes along the top
      const Points row = tierFrontRow(t, 0.12, 9, 0.04);
      // Joins each point to its neighbour, so nine points give eight drapes. Writing the test as i
      // + 1 < size avoids the unsigned underflow that size - 1 would have on an empty row.
      for (size_t i = 0; i + 1 < row.size(); ++i) {
        Path drape;
        const double mx = (row[i].first + row[i + 1].first) / 2, my = (row[i].second + row[i + 1].second) / 2;
        // A quadratic curve reaches half way to its control point, so the 46 here makes a drape
        // hang about 23 below the line between its ends.
        drape.moveTo(row[i].first, row[i].second).quadTo(mx, my + 46, row[i + 1].first, row[i + 1].second);
        // The wider dark stroke goes first; the 8 wide coloured one over it leaves a 2.5 rim on
        // either side as an outline.
        svg.path(drape, Paint::line(col.outline(), 13));
        svg.path(drape, Paint::line(col, 8));
      }
      // Drawn after the drapes so that the beads cover the joints where two curves meet.
      for (const Point& p : row) svg.circle(p.first, p.second, 9, Paint::outlined(second, kThin));
      break;
    }
    case 2: {  // vertical stripes
      for (const Point& p : tierFrontRow(t, 0.0, 11, 0.07)) {
        // Skips points more than 216 from the centre line, where the side curves away and a flat
        // vertical stripe would crowd the cake's edge.
        if (std::abs(p.first - t.cx) > t.rx * 0.9) continue;
        // The stripe is cut in two, ending about 81 below the top edge and starting again at about
        // 145, so the filling between 95 and 131, which is painted earlier, stays visible.
        svg.lineSegment(p.first, p.second + 14, p.first, p.second + t.h * 0.36, col, 12, 0.9);
        svg.lineSegment(p.first, p.second + t.h * 0.64, p.first, p.second + t.h - 8, col, 12, 0.9);
      }
      break;
    }
    case 3:
      sideDecoration(svg, t, SideDecor::kPearls, c("#fff2c4"), second);
      break;
    case 4:
      sideDecoration(svg, t, SideDecor::kHearts, col, second);
      break;
    case 5:
      sideDecoration(svg, t, SideDecor::kStars, c("#ffd23f"), c("#ffffff"));
      break;
    case 6:
      sideDecoration(svg, t, SideDecor::kFlowers, col, second);
      break;
    case 7:
      sideDecoration(svg, t, SideDecor::kZigzag, c("#ffffff"), col);
      break;
    case 8: {  // chocolate fingers all around
      // The row is taken on the top edge; adding the tier's height and 10 moves each finger's
      // anchor just past the bottom edge. The size passed is 256, more than the cake's own 226.
      for (const Point& p : tierFrontRow(t, 0.0, 15, 0.03))
        chocolateStick(svg, p.first, p.second + t.h + 10, t.h + 30, 20, 0);
      break;
    }
    default:
      sideDecoration(svg, t, SideDecor::kDots, col, second);
      break;
  }
}

// ---- "sundaeCakeThumb": a two-tier cake on a board.

const Tier kLowerTier{.cx = 375, .cy = 565, .rx = 220, .ry = 48, .h = 160};
// Rests on the lower tier's face: 425 + 140 = 565, the lower tier's cy.
const Tier kUpperTier{.cx = 375, .cy = 425, .rx = 160, .ry = 36, .h = 140};

}  // namespace

// Assembles the three-tier cake from the stand up, finishing each tier before the next one is
// painted over its face. The three icing layers start at entries 0, 5 and 10 of the icing table,
// so with five variants each they share no colour.
LayeredDishArt tieredCakeArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#ffd6e7"),
                  .pattern = c("#ffffff"),
                  .table = c("#b07a52"),
                  .kind = Backdrop::Pattern::kHearts,
                  .gingham = false};
  // The shift gives the middle tier the style after the one the other tiers have at the same
  // index. The modulo wraps over the six styles: index 5 with shift 1 is style 0.
  auto tierStyle = [](int index, int shift) { return tierStyles()[static_cast<size_t>(index + shift) % 6]; };
  art.parts = {
      {"stand", false,
       [](Svg& svg, int) { cakeStand(svg, 375, kBottomTier.cy + kBottomTier.h, 250, 48, c("#9fe7ff")); },
       nullptr},
      {"bottom layer", true, [=](Svg& svg, int i) { spongeTier(svg, kBottomTier, tierStyle(i, 0), 1 + i); },
       nullptr},
      {"bottom icing", true,
       [](Svg& svg, int i) {
         tierIcing(svg, kBottomTier, icingColours()[static_cast<size_t>(i)], 9, 10 + i);
       },
       [](Svg& svg) { spongeTier(svg, kBottomTier, tierStyles()[0], 1); }},
      {"decorations 1", true, [](Svg& svg, int i) { tierSide(svg, kBottomTier, i, 0); },
       [](Svg& svg) { spongeTier(svg, kBottomTier, tierStyles()[0], 1); }},
      {"middle layer", true, [=](Svg& svg, int i) { spongeTier(svg, kMiddleTier, tierStyle(i, 1), 2 + i); },
       nullptr},
      {"middle icing", true,
       [](Svg& svg, int i) {
         // Starts at the sixth icing colour, so i may not go beyond 9.
         tierIcing(svg, kMiddleTier, icingColours()[static_cast<size_t>(i + 5)], 7, 20 + i);
       },
       [](Svg& svg) { spongeTier(svg, kMiddleTier, tierStyles()[0], 1); }},
      {"decorations 2", true, [](Svg& svg, int i) { tierSide(svg, kMiddleTier, (i + 2) % 8, 2); },
       [](Svg& svg) { spongeTier(svg, kMiddleTier, tierStyles()[0], 1); }},
      {"top layer", true, [=](Svg& svg, int i) { spongeTier(svg, kTopTier, tierStyle(i, 0), 3 + i); },
       nullptr},
      {"top icing", true,
       [](Svg& svg, int i) {
         // Starts at the eleventh icing colour, so i may not go beyond 4. The seed ranges of the
         // icings start at 10, 20 and 30 to vary the drips between tiers.
         tierIcing(svg, kTopTier, icingColours()[static_cast<size_t>(i + 10)], 6, 30 + i);
       },
       [](Svg& svg) { spongeTier(svg, kTopTier, tierStyles()[0], 1); }},
      {"decorations 3", true, [](Svg& svg, int i) { tierSide(svg, kTopTier, (i + 4) % 8, 5); },
       [](Svg& svg) { spongeTier(svg, kTopTier, tierStyles()[0], 1); }},
      {"decorations 4", true,
       [](Svg& svg, int i) {
         // A chosen subset of the top decorations, indexed directly, so this layer can have at
         // most eight variants unless the list grows.
         static const TopDecor kinds[] = {TopDecor::kCandles,  TopDecor::kStrawberries, TopDecor::kCherries,
                                          TopDecor::kRosettes, TopDecor::kFlowers,      TopDecor::kHearts,
                                          TopDecor::kStars,    TopDecor::kLollipops};
         // The last argument keeps the middle of the face free, because the toys layer is painted
         // next and stands its figure there, 12 below the face's centre.
         topDecoration(svg, kTopTier, kinds[i], decorColour(i), true);
       },
       [](Svg& svg) { spongeTier(svg, kTopTier, tierStyles()[0], 1); }},
      {"toys", true, [](Svg& svg, int i) { toyFigure(svg, 375, kTopTier.cy + 12, 120, i); }, nullptr},
  };
  return art;
}

// Each layer here is drawn on the one big cake. The side filling comes before the side icing, and
// the top icing before the top filling and topping, so later choices lie over earlier ones.
LayeredDishArt filledCakeArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#ffe4ef"),
                  .pattern = c("#ffd07a"),
                  .table = c("#8fd3ff"),
                  .kind = Backdrop::Pattern::kDots,
                  .gingham = true};
  // Stands behind the item pictures of layers that touch the cake's side, including the top icing
  // with its drips. The fixed seed keeps it the same for each item.
  const Painter plainCake = [](Svg& svg) {
    spongeTier(svg, kBigCake, {.colour = c("#f3e3c8"), .pattern = SpongePattern::kPlain}, 1);
  };
  // For layers confined to the top face, the item picture needs just the face and no side.
  const Painter cakeTop = [](Svg& svg) {
    svg.ellipse(kBigCake.cx, kBigCake.cy, kBigCake.rx, kBigCake.ry, Paint::outlined(c("#f3e3c8"), kLine));
  };
  art.parts = {
      {"board", false,
       [](Svg& svg, int) { cakeBoard(svg, 375, kBigCake.cy + kBigCake.h, 280, 66, c("#8edcc4")); }, nullptr},
      {"cake", true, [](Svg& svg, int i) { spongeTier(svg, kBigCake, spongeStyle(i), 40 + i); }, nullptr},
      {"side filling", true, [](Svg& svg, int i) { filling(svg, i); }, plainCake},
      {"side icing", true, [](Svg& svg, int i) { sideIcing(svg, i); }, plainCake},
      {"top icing", true,
       [](Svg& svg, int i) {
         // The number of drips cycles through 8, 9, 10 and 11 with the index, so neighbouring
         // icings differ in outline as well as colour.
         tierIcing(svg, kBigCake, icingColours()[static_cast<size_t>(i)], 8 + i % 4, 60 + i);
         // The paler half of the icings carries a pattern of its own on top.
         static const SprinkleShape patterns[] = {SprinkleShape::kChip,  SprinkleShape::kHeart,
                                                  SprinkleShape::kPearl, SprinkleShape::kRod,
                                                  SprinkleShape::kDot,   SprinkleShape::kStar};
         // Indexes 0 to 8 stay plain; 9 to 14 map to the six patterns through i - 9, so 12 takes
         // the rods. A sixteenth icing would need a longer pattern list too.
         if (i < 9) return;
         const Tier& t = kBigCake;
         // The pattern is drawn in a darker shade of the icing itself plus white, so it shows up
         // on its own ground. Index 12 takes the mixed candy colours instead.
         const Colour base = icingColours()[static_cast<size_t>(i)];
         const std::vector<Colour> colours =
             i == 12 ? candyColours() : std::vector<Colour>{base.darker(0.45), c("#ffffff")};
         sprinkleField(
             svg, 160 + static_cast<uint64_t>(i), patterns[i - 9], colours, i == 10 || i == 14 ? 14 : 30,
             i == 10 || i == 14 ? 26 : 16,
             [](double x, double y) {
               // Accepts points inside a smaller ellipse, about 206 by 42 against the face's 240
               // by 58, which keeps the pattern off the rim where the drips begin.
               return insideEllipse(x, y, kBigCake.cx, kBigCake.cy, kBigCake.rx * 0.86, kBigCake.ry * 0.72);
             },
             t.cx - t.rx, t.cy - t.ry, t.cx + t.rx, t.cy + t.ry);
       },
       plainCake},
      {"top filling", true,
       [](Svg& svg, int i) {
         // Four entries further than the top icing of the same index, so equal indexes do not give
         // a filling in the icing's colour. It wraps at 15: index 12 takes entry 1.
         const Colour col = icingColours()[static_cast<size_t>(i + 4) % 15].darker(0.05);
         // The pool of filling covers 70% of the width and 62% of the depth of the face, which
         // leaves a ring of the top icing showing. The height is 0 since just the face is used.
         const Tier inner{kBigCake.cx, kBigCake.cy, kBigCake.rx * 0.7, kBigCake.ry * 0.62, 0};
         svg.ellipse(inner.cx, inner.cy, inner.rx, inner.ry,
                     Paint::outlined(svg.glossy(col, 0.35, 0.1), col.outline(), kThin));
         // Moves one further every three variants: 0 to 2 give kinds 0, 1, 2, then 3 to 5 give 1,
         // 2, 0. Kind 0 is sprinkles, 1 a ring of ten rosettes, 2 a gloss highlight.
         const int kind = (i + i / 3) % 3;
         if (kind == 0)
           sprinkleField(
               svg, 120 + static_cast<uint64_t>(i), SprinkleShape::kRod, candyColours(), 26, 16,
               [=](double x, double y) {
                 return insideEllipse(x, y, inner.cx, inner.cy, inner.rx * 0.88, inner.ry * 0.8);
               },
               inner.cx - inner.rx, inner.cy - inner.ry, inner.cx + inner.rx, inner.cy + inner.ry);
         else if (kind == 1)
           for (const Point& p : ellipsePoints(inner.cx, inner.cy, inner.rx * 0.78, inner.ry * 0.62, 10))
             rosette(svg, p.first, p.second, 14, col.lighter(0.4));
         else
           gloss(svg, inner.cx - inner.rx * 0.3, inner.cy - inner.ry * 0.2, inner.rx * 0.3, inner.ry * 0.22,
                 0.55);
       },
       cakeTop},
      {"topping", true,
       [](Svg& svg, int i) {
         // Slightly narrower than the cake, 228 against 240, to hold the toppings in from the left
         // and right edges.
         const Tier top{kBigCake.cx, kBigCake.cy, kBigCake.rx * 0.95, kBigCake.ry, 0};
         // The middle of the face is not kept clear, as no toy stands on this cake. Kinds wrap
         // after 15 and colours after 8.
         topDecoration(svg, top, static_cast<TopDecor>(i % kTopDecorKinds), decorColour(i));
       },
       cakeTop},
  };
  return art;
}

// Assembles the two-tier cake on its board. The lower tier gets its side decorations, foot
// decorations and icing before the upper sponge is painted, so the upper tier covers the middle of
// that icing.
LayeredDishArt layerCakeArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#e4d4ff"),
                  .pattern = c("#ffffff"),
                  .table = c("#a9745a"),
                  .kind = Backdrop::Pattern::kStars,
                  .gingham = false};
  // Static, so the painters can use it without capturing it and it still exists when they run
  // after this function has returned. Indexed directly: five variants at most.
  static const std::vector<SpongeStyle> lower = {{c("#9a5b3a"), SpongePattern::kPlain, {}},
                                                 {c("#ffadc6"), SpongePattern::kStripes, c("#ffffff")},
                                                 {c("#fff0c9"), SpongePattern::kDots, c("#ff9fc0")},
                                                 {c("#b5f2d6"), SpongePattern::kMarble, c("#ffffff")},
                                                 {c("#ffc069"), SpongePattern::kConfetti, {}}};
  // Differs from the lower table in colour at each index, so equal choices for both tiers still
  // give two different sponges.
  static const std::vector<SpongeStyle> upper = {{c("#ffadc6"), SpongePattern::kPlain, {}},
                                                 {c("#9a5b3a"), SpongePattern::kDots, c("#f3d7b6")},
                                                 {c("#d7b8ff"), SpongePattern::kStripes, c("#ffffff")},
                                                 {c("#fff07a"), SpongePattern::kZigzag, c("#ffffff")},
                                                 {c("#a8e3ff"), SpongePattern::kConfetti, {}}};
  const Painter lowerPlain = [](Svg& svg) {
    spongeTier(svg, kLowerTier, {.colour = c("#f3e3c8"), .pattern = SpongePattern::kPlain}, 1);
  };
  const Painter upperPlain = [](Svg& svg) {
    spongeTier(svg, kUpperTier, {.colour = c("#f3e3c8"), .pattern = SpongePattern::kPlain}, 1);
  };
  // Returns a painter holding its own copies of the tier and index, shared by both tiers' side
  // decorations. The upper tier passes i + 3, so the same choice gives a different kind there.
  auto side = [](const Tier& tier, int i) {
    return [tier, i](Svg& svg) {
      const auto kind = static_cast<SideDecor>(i % kSideDecorKinds);
      const int round = i / kSideDecorKinds;
      // Adding twice the round changes the main colour when a kind returns: index 0 uses colour 0,
      // while index 8, also pearls, uses colour 10 % 8 = 2. The main and second colours cannot
      // meet, since their distance is always odd.
      sideDecoration(svg, tier, kind, decorColour(round * 2 + i), decorColour(i + 3));
      // A kind met again in a later round comes with a border of its own, so no two look alike.
      if (round == 0) return;
      // The usual borders are pearls in round 1 and shells later, so these two kinds switch to
      // zigzag or stars; otherwise a border could repeat the decoration it goes with. Index 8 is
      // pearls with zigzag, index 9 hearts with pearls.
      const bool isAtTheFoot = kind == SideDecor::kPearls || kind == SideDecor::kShells;
      if (round == 1)
        sideDecoration(svg, tier, isAtTheFoot ? SideDecor::kZigzag : SideDecor::kPearls, c("#ffd23f"),
                       c("#ffd23f"));
      else
        sideDecoration(svg, tier, isAtTheFoot ? SideDecor::kStars : SideDecor::kShells, c("#ffffff"),
                       c("#ffd23f"));
    };
  };
  art.parts = {
      {"board", false,
       [](Svg& svg, int) { cakeBoard(svg, 375, kLowerTier.cy + kLowerTier.h, 272, 62, c("#ffd54f")); },
       nullptr},
      {"bottom layer", true,
       [](Svg& svg, int i) { spongeTier(svg, kLowerTier, lower[static_cast<size_t>(i)], 50 + i); }, nullptr},
      {"side decorations 1", true, [=](Svg& svg, int i) { side(kLowerTier, i)(svg); }, lowerPlain},
      {"bottom decorations", true,
       [](Svg& svg, int i) {
         // An ellipse on the board around the cake's foot, centred at 565 + 160 = 725. Its radii,
         // 242 by 54, are larger than the tier's but within the board's 272 by 62, so the pieces
         // sit in front of the cake without leaving the board.
         const Tier base{kLowerTier.cx, kLowerTier.cy + kLowerTier.h, kLowerTier.rx + 22, kLowerTier.ry + 6,
                         0};
         Points row = tierFrontRow(base, 0, 9, 0.03);
         for (const Point& p : row) {
           // Each piece is raised a few units from its point on the ellipse, by an amount set per
           // kind.
           switch (i) {
             case 0:
               strawberry(svg, p.first, p.second - 10, 40);
               break;
             case 1:
               rosette(svg, p.first, p.second - 4, 18, c("#ffffff"));
               break;
             case 2:
               blueberry(svg, p.first, p.second - 6, 14);
               break;
             case 3:
               cherry(svg, p.first, p.second - 10, 14);
               break;
             case 4:
               // The colour comes from the x position, so it varies along the row but is the same
               // on each redraw. At x = 375 it is 375 % 8 = 7.
               macaron(svg, p.first, p.second - 12, 18, decorColour(static_cast<int>(p.first)));
               break;
             case 5:
               heartCandy(svg, p.first, p.second - 12, 30, c("#ff4f8b"));
               break;
             case 6:
               flower(svg, p.first, p.second - 10, 16, decorColour(static_cast<int>(p.first / 10)),
                      c("#ffe066"));
               break;
             default:
               chocolateDrop(svg, p.first, p.second - 8, 26);
               break;
           }
         }
       },
       lowerPlain},
      {"middle icing", true,
       [](Svg& svg, int i) {
         // Takes the even entries of the icing table, while the upper tier's icing takes the odd
         // ones, so the two never match. With 15 colours, i may run from 0 to 7.
         tierIcing(svg, kLowerTier, icingColours()[static_cast<size_t>(i * 2)], 9, 80 + i);
       },
       lowerPlain},
      {"middle layer", true,
       [](Svg& svg, int i) { spongeTier(svg, kUpperTier, upper[static_cast<size_t>(i)], 60 + i); }, nullptr},
      {"side decorations 2", true, [=](Svg& svg, int i) { side(kUpperTier, i + 3)(svg); }, upperPlain},
      {"top decorations", true,
       [](Svg& svg, int i) {
         // The odd entries end at 13, so i may run from 0 to 6, one variant fewer than the lower
         // icing allows.
         tierIcing(svg, kUpperTier, icingColours()[static_cast<size_t>(i * 2 + 1)], 7, 90 + i);
       },
       upperPlain},
      {"toppings", true,
       [](Svg& svg, int i) {
         // Six kinds in an order of their own, indexed directly, so this layer can have at most
         // six variants.
         static const TopDecor kinds[] = {TopDecor::kBigCherry, TopDecor::kCandles, TopDecor::kStrawberries,
                                          TopDecor::kMacarons,  TopDecor::kFlowers, TopDecor::kChocolates};
         topDecoration(svg, kUpperTier, kinds[i], decorColour(i + 1));
       },
       upperPlain},
  };
  return art;
}

}  // namespace artgen
