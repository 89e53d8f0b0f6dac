// "pizzaThumb": a round pizza seen from above on a plate. The base carries the sauce and melted cheese;
// every topping layer scatters its pieces over it with its own seed, so layers do not line up.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

// Centre and radii of the pizza's outer edge, in dish units: it spans x 113 to 637 and y 268 to
// 732. Crust, sauce, cheese, toppings and plate are all placed from these four numbers, so they
// move together, but the insets and piece sizes below are plain units and do not scale with the
// radii.
constexpr double kCx = 375, kCy = 500, kRx = 262, kRy = 232;

// Gives the centres for a layer's pieces. Only points inside an ellipse 58 and 54 units smaller
// than the pizza (204 x 178) are accepted, so a piece's body can reach past its centre and still
// stay on the pizza: a mozzarella blob of radius 44 ends at 248 of 262 across.
Points spots(uint64_t seed, int count, double spacing) {
  return scatter(
      seed, count, spacing,
      [](double x, double y) { return insideEllipse(x, y, kCx, kCy, kRx - 58, kRy - 54); }, kCx - kRx,
      kCy - kRy, kCx + kRx, kCy + kRy);
}

// Every base comes baked with a layer of melted cheese over its sauce, the sauce showing round its
// edge and through a few gaps: a plain cheese pizza that a child tops, not a bare disc of sauce.
void meltedCheese(Svg& svg, double rim, const Colour& sauce, int index) {
  const Colour cheese = c("#ffe08a");
  // The cheese outline is a ring of 30 points inset from the sauce edge. Every third point is
  // pulled in 12 further, and a random 0 to 18 is added, so with a rim of 32 the horizontal radius
  // varies between 178 and 208. As 30 divides by 3, the pattern closes without a seam.
  Points edge;
  // One generator serves the outline, then the sizes of the holes, then the sizes of the baked
  // spots. An extra draw anywhere shifts the values that follow it and changes the look of the
  // existing bases.
  Rng rng(static_cast<uint64_t>(index) + 21);
  for (int i = 0; i < 30; ++i) {
    const double a = i * 2 * M_PI / 30;
    const double wobble = rng.range(0, 18);
    const double r = (i % 3 == 0 ? 34 : 22) + wobble;
    edge.emplace_back(kCx + std::cos(a) * (kRx - rim - r), kCy + std::sin(a) * (kRy - rim - r));
  }
  svg.path(Path::smoothClosed(edge), Paint::outlined(svg.glossy(cheese, 0.35, 0.06), c("#e0b24a"), kThin));
  // Sauce through a few holes in the cheese, golden baked spots and the sheen of melted cheese.
  for (const Point& p : scatter(
           31 + static_cast<uint64_t>(index), 6, 110,
           [](double x, double y) { return insideEllipse(x, y, kCx, kCy, kRx - 110, kRy - 100); }, kCx - kRx,
           kCy - kRy, kCx + kRx, kCy + kRy)) {
    // Holes are not cut out: they are ellipses of the sauce colour laid over the cheese, so they
    // must come after it. Their centres keep to the inner 152 x 132 units.
    const double w = rng.range(12, 20);
    svg.ellipse(p.first, p.second, w, w * 0.7, Paint::solid(sauce).withOpacity(0.85));
  }
  for (const Point& p : scatter(
           41 + static_cast<uint64_t>(index), 18, 60,
           [](double x, double y) { return insideEllipse(x, y, kCx, kCy, kRx - 90, kRy - 86); }, kCx - kRx,
           kCy - kRy, kCx + kRx, kCy + kRy)) {
    // The spots have seeds from 41 up, apart from the holes' 31 up, so they do not repeat the
    // holes' pattern. They are painted later and may lie partly over a hole.
    const double w = rng.range(7, 13);
    svg.ellipse(p.first, p.second, w, w * 0.75, Paint::solid(c("#f2b84b")).withOpacity(0.7));
  }
  gloss(svg, kCx - 80, kCy - 90, 70, 20, 0.35, -18);
}

// Paints one complete base from the outside in: crust, toast marks, sauce, melted cheese, then the
// extras of two variants. The order matters because each step covers the middle of the one before,
// leaving only its edge visible. It also serves as the faint context picture on the topping tiles.
void paintBase(Svg& svg, int index) {
  struct Base {
    Colour crust;
    Colour sauce;
    double rim;  // crust width
  };
  // Indexed directly by the variant's position in its layer, with no fallback, so the table needs
  // at least as many rows as the theme's base layer has variants.
  static const Base bases[] = {{c("#ffc864"), c("#e8402f"), 32},
                               {c("#f0a840"), c("#ff8a2a"), 62},
                               {c("#f7c873"), c("#5bb143"), 34},
                               {c("#ffd68a"), c("#fff3dc"), 32},
                               {c("#e9a650"), c("#8a3a1e"), 38}};
  const Base& b = bases[index];
  svg.ellipse(kCx, kCy, kRx, kRy, Paint::outlined(svg.glossy(b.crust, 0.2, 0.18), b.crust.outline(), kLine));
  Rng rng(static_cast<uint64_t>(index) + 3);
  for (int i = 0; i < 26; ++i) {
    // Toast marks go round the crust in steps of about 0.24 radians. The random shift stays below
    // 0.2, so the marks look uneven but never change places.
    const double a = i * 2 * M_PI / 26 + rng.range(0, 0.2);
    // Placing the marks at 0.45 of the rim keeps them on the crust whatever its width: 14.4 units
    // in from the edge for a rim of 32, 27.9 for one of 62.
    svg.ellipse(kCx + std::cos(a) * (kRx - b.rim * 0.45), kCy + std::sin(a) * (kRy - b.rim * 0.45), 7, 4,
                Paint::solid(b.crust.darker(0.22)).withOpacity(0.7));
  }
  Points edge;
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * M_PI / 28;
    // Alternate points dip 7 units to make the sauce edge wavy. The number of points must stay
    // even, or two neighbours of the same kind would meet where the outline closes.
    const double wobble = (i % 2 == 0 ? 0 : 7);
    edge.emplace_back(kCx + std::cos(a) * (kRx - b.rim - wobble), kCy + std::sin(a) * (kRy - b.rim - wobble));
  }
  svg.path(Path::smoothClosed(edge),
           Paint::outlined(svg.glossy(b.sauce, 0.2, 0.1), b.sauce.outline(), kThin));
  // Passing the same rim keeps the cheese inside the sauce: it starts at least 22 units in from
  // the rim, while the sauce edge dips only 7, so a ring of sauce stays visible.
  meltedCheese(svg, b.rim, b.sauce, index);
  // Drawn after the cheese, since the cheese would otherwise cover most of the bits.
  if (index == 2)  // pesto has basil bits
    for (const Point& p : spots(9, 30, 30)) svg.circle(p.first, p.second, 4, Paint::solid(c("#2e7d32")));
  if (index == 1) {  // the thick crust's golden bubbles and a sauce flecked with herbs
    for (int i = 0; i < 14; ++i) {
      const double a = i * 2 * M_PI / 14 + 0.2;
      // Half the rim puts the bubbles on the middle of the crust: with this variant's rim of 62
      // they sit 31 units in and are 16 high, well clear of both edges of the band.
      svg.ellipse(kCx + std::cos(a) * (kRx - b.rim * 0.5), kCy + std::sin(a) * (kRy - b.rim * 0.5), 14, 8,
                  Paint::solid(b.crust.lighter(0.4)).withOpacity(0.8));
    }
    for (const Point& p : spots(19, 40, 26)) svg.ellipse(p.first, p.second, 5, 3, Paint::solid(c("#4e7d2a")));
  }
}

// Paints only the added cheese, as a drawing of its own that lies over whichever base is shown.
// Positions come from the fixed seeds 101 to 105, while sizes and angles come from the generator
// below. Index 4 and anything above it falls to the default case.
void paintCheese(Svg& svg, int index) {
  Rng rng(static_cast<uint64_t>(index) * 31 + 1);
  switch (index) {
    case 0:  // mozzarella blobs
      for (const Point& p : spots(101, 16, 90)) {
        Points blob;
        for (int k = 0; k < 7; ++k) {
          const double a = k * 2 * M_PI / 7;
          const double r = rng.range(30, 44);
          blob.emplace_back(p.first + std::cos(a) * r, p.second + std::sin(a) * r * 0.85);
        }
        svg.path(Path::smoothClosed(blob), Paint::outlined(c("#fffaf0"), c("#d9c9a3"), kThin));
      }
      break;
    case 1:  // cheddar shreds
      for (const Point& p : spots(102, 90, 22)) {
        // Half a turn is enough here, because a rounded bar looks the same after turning 180
        // degrees.
        const double a = rng.range(0, 180);
        svg.push(Affine::rotate(a, p.first, p.second));
        svg.rect(p.first - 16, p.second - 4, 32, 8, 4, Paint::outlined(c("#ffab2e"), c("#c77700"), 1.5));
        svg.pop();
      }
      break;
    case 2: {  // melted cheddar, orange over the pale cheese, with browned bubbles
      Points edge;
      // The outline alternates between radii of 202 and 188 across, so on a base with a rim of 32,
      // whose sauce reaches 230, a band of the base stays visible round it. The even number of
      // points lets the alternation close cleanly.
      for (int i = 0; i < 22; ++i) {
        const double a = i * 2 * M_PI / 22;
        const double r = (i % 2 == 0 ? 0 : 14);
        edge.emplace_back(kCx + std::cos(a) * (kRx - 60 - r), kCy + std::sin(a) * (kRy - 58 - r));
      }
      svg.path(Path::smoothClosed(edge),
               Paint::outlined(svg.glossy(c("#ffa726"), 0.3, 0.05), c("#c76d00"), kThin));
      for (const Point& p : spots(103, 14, 60))
        svg.circle(p.first, p.second, rng.range(6, 12), Paint::solid(c("#d9771a")).withOpacity(0.7));
      break;
    }
    case 3:  // shaved parmesan: thin pale-straw curls, each with its curled edge
      for (const Point& p : spots(104, 30, 44)) {
        const double a = rng.range(0, 180);
        const double len = rng.range(20, 28);
        svg.push(Affine::rotate(a, p.first, p.second));
        // The curl is two curves from tail to tip and back that bow by different amounts, which
        // leaves a thin sliver. Its lip is built from the same random length within the same
        // rotation, so the highlight follows the curl's size and direction.
        Path curl;
        curl.moveTo(p.first - len, p.second + 3)
            .quadTo(p.first - len * 0.3, p.second - 12, p.first + len, p.second - 4)
            .quadTo(p.first + len * 0.4, p.second + 8, p.first - len, p.second + 3)
            .close();
        svg.path(curl, Paint::outlined(c("#f7e7a8"), c("#c9a85a"), 1.5));
        Path lip;
        lip.moveTo(p.first - len * 0.7, p.second - 1)
            .quadTo(p.first, p.second - 9, p.first + len * 0.8, p.second - 4);
        svg.path(lip, Paint::line(c("#fffbe6"), 2));
        svg.pop();
      }
      break;
    default:  // crumbled feta: soft, uneven crumbs with a toasted side
      for (const Point& p : spots(105, 30, 42)) {
        Points crumb;
        for (int k = 0; k < 6; ++k) {
          const double a = k * 2 * M_PI / 6 + 0.3;
          // The largest crumb is 32 units across, less than the spacing of 42, which leaves room
          // for the crumbs to read as separate pieces.
          const double r = rng.range(9, 16);
          crumb.emplace_back(p.first + std::cos(a) * r, p.second + std::sin(a) * r * 0.8);
        }
        svg.path(Path::smoothClosed(crumb),
                 Paint::outlined(svg.glossy(c("#fffcf2"), 0.0, 0.1), c("#c9b990"), 2));
        // The offset is fixed rather than turned with the crumb, so the toasted side faces the
        // same way on all of them.
        svg.ellipse(p.first + 4, p.second + 5, 5, 3, Paint::solid(c("#f3d9a0")).withOpacity(0.8));
      }
      break;
  }
}

// Draws a slice around (x, y), the middle of the cap's flat underside, which is also the pivot of
// the rotation. `s` is half the cap's width: at 24 the cap is 48 wide and rises about 20, and the
// stem hangs 18 below.
void mushroomSlice(Svg& svg, double x, double y, double s, const Colour& cap, const Colour& gills,
                   double angle) {
  svg.push(Affine::rotate(angle, x, y));
  Path p;
  p.moveTo(x - s, y)
      .cubicTo(x - s, y - s * 1.1, x + s, y - s * 1.1, x + s, y)
      .lineTo(x + s * 0.35, y)
      .lineTo(x + s * 0.3, y + s * 0.7)
      .quadTo(x, y + s * 0.8, x - s * 0.3, y + s * 0.7)
      .lineTo(x - s * 0.35, y)
      .close();
  svg.path(p, Paint::outlined(cap, cap.outline(), kThin));
  Path inner;
  // A smaller dome inside the cap, about 0.58 of `s` high against 0.83 for the cap, so a rim of
  // the cap colour remains round the gills.
  inner.moveTo(x - s * 0.75, y - s * 0.05)
      .cubicTo(x - s * 0.7, y - s * 0.75, x + s * 0.7, y - s * 0.75, x + s * 0.75, y - s * 0.05)
      .close();
  svg.path(inner, Paint::solid(gills));
  svg.pop();
}

// Calls `piece` once per scattered point with a random angle in degrees. The seed fixes both the
// points and the generator, and the angle is drawn even if the piece ignores it. The generator is
// shared by reference, so values a piece draws change the angles and details of later pieces.
void paintScattered(Svg& svg, uint64_t seed, int count, double spacing,
                    const std::function<void(Svg&, double, double, double, Rng&)>& piece) {
  Rng rng(seed);
  for (const Point& p : spots(seed, count, spacing)) piece(svg, p.first, p.second, rng.range(0, 360), rng);
}

// Strokes the ring twice, the outline colour 4 units wider underneath, which leaves a 2-unit edge
// on both the inside and the outside. The middle stays unpainted, so the pizza shows through. The
// angle only has a visible effect when the two radii differ.
void ringPiece(Svg& svg, double x, double y, double rx, double ry, const Colour& colour, double width,
               double angle) {
  svg.push(Affine::rotate(angle, x, y));
  svg.ellipse(x, y, rx, ry, Paint::line(colour.outline(), width + 4));
  svg.ellipse(x, y, rx, ry, Paint::line(colour, width));
  svg.pop();
}

// Draws an open sliver spanning 2.2 radians, about 126 degrees. The angle arrives in degrees and
// is converted for the trigonometry, turning the piece through its start point instead of a
// transform.
void arcPiece(Svg& svg, double x, double y, double r, const Colour& colour, double width, double angle) {
  Path arc;
  const double a0 = angle * M_PI / 180, a1 = a0 + 2.2;
  arc.moveTo(x + std::cos(a0) * r, y + std::sin(a0) * r)
      .quadTo(x + std::cos((a0 + a1) / 2) * r * 1.4, y + std::sin((a0 + a1) / 2) * r * 1.4,
              x + std::cos(a1) * r, y + std::sin(a1) * r);
  svg.path(arc, Paint::line(colour.outline(), width + 4));
  svg.path(arc, Paint::line(colour, width));
}

// Draws a bent strip 60 units long. Curve middles lie halfway to their control points, so the top
// edge peaks 11 above `y` and the lower edge reaches `y`, making the strip 11 thick in the middle.
// The shine peaks at 8.5, just inside the top edge, and turns with the strip.
void pepperStrip(Svg& svg, double x, double y, const Colour& colour, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  Path p;
  p.moveTo(x - 30, y)
      .quadTo(x, y - 22, x + 30, y)
      .lineTo(x + 26, y + 10)
      .quadTo(x, y - 10, x - 26, y + 10)
      .close();
  svg.path(p, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.darker(0.55), kThin + 1));
  Path shine;
  shine.moveTo(x - 20, y - 2).quadTo(x, y - 15, x + 20, y - 2);
  svg.path(shine, Paint::line(Colour::hex("#ffffff"), 3).withOpacity(0.8));
  svg.pop();
}

}  // namespace

// Builds the table that buildLayered walks. The order of the parts is the painting order, back to
// front, so the plate and base must precede the toppings. Parts marked true are looked up by name
// among the theme's layers and painted once per variant, so their names must match the theme table
// exactly.
LayeredDishArt pizzaArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#fff0d6"),
                  .pattern = c("#ffc3a0"),
                  .table = c("#ff6b6b"),
                  .kind = Backdrop::Pattern::kDots,
                  .gingham = true};
  // Toppings show this base faintly behind them on their item tiles. It is variant 0 whatever base
  // is on the dish, and being drawn in the same coordinates it lines up with the pieces. The base
  // layer passes nullptr and so appears alone on its tiles.
  const Painter plainBase = [](Svg& svg) { paintBase(svg, 0); };
  using Piece = std::function<void(Svg&, double, double, double, Rng&)>;
  art.parts = {
      {"board", false,
       [](Svg& svg, int) {
         // A white plate with a red rim: against it the golden crust and every topping keep their
         // own colours.
         const Colour rim = c("#ef5350");
         // The shadow sits 30 units down and the plate 12, so the shadow shows mainly as a strip
         // below: it ends at 802, the plate at 778. It reaches 302 units to either side, more than
         // the shown half width, so fitIntoShownArea shrinks the whole pizza.
         svg.ellipse(kCx, kCy + 30, kRx + 40, kRy + 40, Paint::solid(c("#000000")).withOpacity(0.12));
         svg.ellipse(
             kCx, kCy + 12, kRx + 36, kRy + 34,
             Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#f3ede6")}}), rim.outline(), kLine));
         // At 284 units across, the red ring falls between the pizza's edge at 262 and the plate's
         // at 298.
         svg.ellipse(kCx, kCy + 12, kRx + 22, kRy + 21, Paint::line(rim, 7));
       },
       nullptr},
      {"base", true, [](Svg& svg, int i) { paintBase(svg, i); }, nullptr},
      {"cheese", true, [](Svg& svg, int i) { paintCheese(svg, i); }, plainBase},
      {"mushrooms", true,
       [](Svg& svg, int i) {
         // One colour per variant and no fallback, so this layer can have at most three variants
         // unless the table grows.
         static const Colour caps[] = {c("#f3e6d0"), c("#b98a5e"), c("#6d4c35")};
         const Colour cap = caps[i];
         paintScattered(svg, 200 + static_cast<uint64_t>(i), 12, 70,
                        [&](Svg& s, double x, double y, double a, Rng&) {
                          mushroomSlice(s, x, y, 24, cap, cap.lighter(0.4), a);
                        });
       },
       plainBase},
      {"pepperoni", true,
       [](Svg& svg, int i) {
         const double r = i == 0 ? 34 : 18;
         const Colour red = c("#c8322a");
         // The spacing of 2.3 radii exceeds a slice's diameter: 78 against 68 for the large
         // slices, 41 against 36 for the small ones.
         paintScattered(svg, 300 + static_cast<uint64_t>(i), i == 0 ? 11 : 26, r * 2.3,
                        [&](Svg& s, double x, double y, double, Rng& rng) {
                          s.circle(x, y, r, Paint::outlined(s.glossy(red, 0.2, 0.15), red.outline(), kThin));
                          for (int k = 0; k < (i == 0 ? 5 : 2); ++k) {
                            // Flecks stay on the slice even when both offsets are at their limit:
                            // the corner lies 0.78 of the radius out, and the fleck adds 0.12.
                            const double dy = rng.range(-r * 0.55, r * 0.55);
                            const double dx = rng.range(-r * 0.55, r * 0.55);
                            s.circle(x + dx, y + dy, r * 0.12, Paint::solid(c("#ff8a7a")));
                          }
                        });
       },
       plainBase},
      {"herbs", true,
       [](Svg& svg, int i) {
         Piece piece;
         switch (i) {
           case 0:
             piece = [](Svg& s, double x, double y, double a, Rng&) {
               leaf(s, x, y, 40, 14, a, c("#2e9d3a"));
             };
             break;
           case 1:  // oregano: small round leaves in twos and threes
             piece = [](Svg& s, double x, double y, double a, Rng&) {
               for (int k = 0; k < 3; ++k) {
                 // Steps of 2.1 radians are about a third of a turn, so the three leaves spread
                 // evenly round the point.
                 const double t = a * M_PI / 180 + k * 2.1;
                 s.ellipse(x + std::cos(t) * 9, y + std::sin(t) * 9, 8, 6,
                           Paint::outlined(c("#6fbf3f"), c("#e8f5c8"), 2));
               }
             };
             break;
           case 2:  // rosemary: a stem with needles
             piece = [](Svg& s, double x, double y, double a, Rng&) {
               s.push(Affine::rotate(a, x, y));
               s.lineSegment(x - 26, y, x + 26, y, c("#5d4037"), 4);
               for (int k = -2; k <= 2; ++k) {
                 leaf(s, x + k * 10, y - 7, 18, 6, -60, c("#2f7d4a"));
                 leaf(s, x + k * 10, y + 7, 18, 6, 60, c("#2f7d4a"));
               }
               s.pop();
             };
             break;
           case 3:
             piece = [](Svg& s, double x, double y, double, Rng&) {
               for (int k = 0; k < 3; ++k)
                 s.circle(x + k * 8 - 8, y + (k % 2) * 6, 7, Paint::outlined(c("#58b83a"), kThin * 0.6));
             };
             break;
           default:
             piece = [](Svg& s, double x, double y, double a, Rng&) {
               leaf(s, x, y, 46, 9, a, c("#3f8f3a"));
             };
             break;
         }
         // Variant 1 has the smallest sprigs, so it gets more of them, set closer together.
         paintScattered(svg, 400 + static_cast<uint64_t>(i), i == 1 ? 26 : 22, i == 1 ? 40 : 46, piece);
       },
       plainBase},
      {"olives", true,
       [](Svg& svg, int i) {
         static const Colour colours[] = {c("#2b2b33"), c("#7a9a2e"), c("#5b2a4a"), c("#8aa83a"),
                                          c("#2b2b33")};
         paintScattered(svg, 500 + static_cast<uint64_t>(i), 18, 52,
                        [&](Svg& s, double x, double y, double a, Rng& rng) {
                          // Variant 4 is a mix: a draw below 0.5 swaps the table's dark colour for
                          // green. The index is tested first, so the other variants draw nothing
                          // here and their sequence of angles is unaffected.
                          const Colour col = i == 4 && rng.next() < 0.5 ? c("#7a9a2e") : colours[i];
                          if (i == 2) {
                            s.push(Affine::rotate(a, x, y));
                            s.ellipse(x, y, 18, 12,
                                      Paint::outlined(s.glossy(col, 0.3, 0.1), col.outline(), kThin));
                            s.pop();
                          } else {
                            ringPiece(s, x, y, 14, 14, col, 8, 0);
                            // The ring's outline leaves a hole of radius 8 (14 less half of 12),
                            // so the red filling of radius 6 fits with a small gap round it.
                            if (i == 3) s.circle(x, y, 6, Paint::solid(c("#e53935")));
                          }
                        });
       },
       plainBase},
      {"onions", true,
       [](Svg& svg, int i) {
         static const Colour colours[] = {c("#a64ca6"), c("#f5efe0"), c("#6ab04c"), c("#a0652e"),
                                          c("#a64ca6")};
         paintScattered(svg, 600 + static_cast<uint64_t>(i), 16, 56,
                        [&](Svg& s, double x, double y, double a, Rng& rng) {
                          // The mixed variant works as for the olives, swapping some purple pieces
                          // for the pale colour of variant 1.
                          const Colour col = i == 4 && rng.next() < 0.5 ? colours[1] : colours[i];
                          if (i == 2)
                            ringPiece(s, x, y, 9, 9, col, 6, 0);
                          else
                            arcPiece(s, x, y, 26, col, i == 3 ? 7 : 6, a);
                        });
       },
       plainBase},
      {"tomatoes", true,
       [](Svg& svg, int i) {
         // Diced pieces are only 22 units wide, so variant 4 scatters 30 of them at a spacing of
         // 36. The others get 12 at 76, enough to clear the widest slice at 64.
         paintScattered(
             svg, 700 + static_cast<uint64_t>(i), i == 4 ? 30 : 12, i == 4 ? 36 : 76,
             [&](Svg& s, double x, double y, double a, Rng&) {
               switch (i) {
                 case 0:
                   s.circle(x, y, 32, Paint::outlined(c("#e8322f"), kThin));
                   s.circle(x, y, 25, Paint::solid(c("#ff6b5e")));
                   for (int k = 0; k < 4; ++k)
                     s.ellipse(x + std::cos(k * M_PI / 2 + 0.7) * 13, y + std::sin(k * M_PI / 2 + 0.7) * 13,
                               7, 5, Paint::solid(c("#c81e1e")));
                   break;
                 case 1:  // whole cherry tomatoes, shiny, with their green tops
                   s.circle(x, y, 21,
                            Paint::outlined(s.glossy(c("#ff4a3d"), 0.45, 0.1), c("#8e1b12"), kThin));
                   s.path(starPath(x, y - 8, 13, 5, 5), Paint::outlined(c("#4caf50"), c("#1b5e20"), 2));
                   gloss(s, x - 8, y + 5, 6, 4, 0.7);
                   break;
                 case 2: {
                   const Colour col = c("#ffbf1f");
                   s.ellipse(x, y, 20, 17, Paint::outlined(s.glossy(col, 0.3, 0.1), col.outline(), kThin));
                   s.ellipse(x, y, 12, 9, Paint::solid(col.lighter(0.35)));
                   break;
                 }
                 case 3:
                   // The only tomato variant that uses the random angle. Its lopsided outline
                   // would otherwise repeat visibly.
                   s.push(Affine::rotate(a, x, y));
                   s.path(Path::smoothClosed(
                              {{x - 24, y}, {x - 8, y - 14}, {x + 20, y - 10}, {x + 24, y + 6}, {x, y + 14}}),
                          Paint::outlined(c("#9e1f1f"), kThin));
                   s.pop();
                   break;
                 default:  // diced: pale flesh with seeds, so the cubes show on the sauce
                   s.rect(x - 11, y - 11, 22, 22, 5, Paint::outlined(c("#ff9e8a"), c("#9e1f1f"), kThin));
                   s.circle(x - 3, y - 2, 3, Paint::solid(c("#fff4c2")));
                   s.circle(x + 4, y + 3, 3, Paint::solid(c("#fff4c2")));
                   break;
               }
             });
       },
       plainBase},
      {"veggies", true,
       [](Svg& svg, int i) {
         // Variant 0 is made of small kernels, hence many at a close spacing. Any other index
         // draws the same stemmed floret, differing only in the seed and so in the positions.
         paintScattered(svg, 800 + static_cast<uint64_t>(i), i == 0 ? 60 : 12, i == 0 ? 26 : 80,
                        [&](Svg& s, double x, double y, double, Rng&) {
                          if (i == 0) {
                            s.ellipse(x, y, 8, 9,
                                      Paint::outlined(s.glossy(c("#ffd23f"), 0.4, 0.1), c("#c99a00"), 2));
                          } else {
                            // The stem comes first so that the overlapping circles hide its top
                            // and the head appears to sit on it.
                            s.rect(x - 6, y + 4, 12, 20, 4, Paint::outlined(c("#8bc34a"), kThin * 0.8));
                            for (int k = 0; k < 4; ++k)
                              s.circle(x + std::cos(k * 1.6) * 12, y - 4 + std::sin(k * 1.6) * 8, 12,
                                       Paint::outlined(c("#3f9f3f"), kThin * 0.8));
                          }
                        });
       },
       plainBase},
      {"bell peppers", true,
       [](Svg& svg, int i) {
         // Looked up by variant without a fallback, so a fourth variant needs a fourth colour
         // here.
         static const Colour colours[] = {c("#ff5a1f"), c("#3fae49"), c("#ffcc00")};
         paintScattered(
             svg, 900 + static_cast<uint64_t>(i), 16, 58,
             [&](Svg& s, double x, double y, double a, Rng&) { pepperStrip(s, x, y, colours[i], a); });
       },
       plainBase},
  };
  return art;
}

}  // namespace artgen
