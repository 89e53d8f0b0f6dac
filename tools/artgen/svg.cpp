/*
 * Composes SVG markup as text while tracking the area it covers. Colour, Path and Paint values
 * feed the Svg drawing calls, which format attributes through paintAttributes and pass the markup
 * with a local box to element; that appends to body_ and grows bounds_ under the current transform
 * stack. Gradient calls add to defs_ and return the reference to use as a fill, so they come
 * before the shape that needs them. Each push and pushOpacity needs its matching pop before finish
 * or finishArea packs the text into a Drawing. A Drawing can then be included in another Svg.
 */
#include "tools/artgen/svg.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace artgen {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  assert(false && "bad hex digit in a colour literal");
  return 0;
}

// The subtraction is done in int, so fading downwards works: 200 to 100 at 0.5 gives 150. t must
// stay in 0..1 or the result may not fit a byte.
uint8_t lerpByte(uint8_t from, uint8_t to, double t) {
  return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

// Matrix coefficients are multiplied by coordinates, so they need more digits than num gives: an
// error of 0.005 would move a point at 1000 by 5 units.
std::string num4(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  return buffer;
}

// Two decimals with the padding trimmed: 12.5 gives 12.5, 100 gives 100. Trimming stops at the
// point, so zeros of the whole part survive. A tiny negative such as -0.001 would end as -0 and is
// written as 0.
std::string num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

// ---- Colour

Colour Colour::hex(const char* text) {
  // Only the six-digit form is accepted; alpha keeps the default of Colour.
  assert(text[0] == '#' && std::strlen(text) == 7);
  Colour c;
  c.r = static_cast<uint8_t>(hexDigit(text[1]) * 16 + hexDigit(text[2]));
  c.g = static_cast<uint8_t>(hexDigit(text[3]) * 16 + hexDigit(text[4]));
  c.b = static_cast<uint8_t>(hexDigit(text[5]) * 16 + hexDigit(text[6]));
  return c;
}

std::string Colour::rgbHex() const {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", r, g, b);
  return buffer;
}

Colour Colour::mix(const Colour& other, double t) const {
  Colour c;
  c.r = lerpByte(r, other.r, t);
  c.g = lerpByte(g, other.g, t);
  c.b = lerpByte(b, other.b, t);
  c.a = a + (other.a - a) * t;
  return c;
}

// The target takes this colour's own alpha, so mixing changes the shade and leaves transparency
// alone. For #ff5fa2, lighter(0.4) gives 255, 159, 199.
Colour Colour::lighter(double t) const {
  return mix(Colour{255, 255, 255, a}, t);
}
Colour Colour::darker(double t) const {
  return mix(Colour{0, 0, 0, a}, t);
}

Colour Colour::withAlpha(double alpha) const {
  Colour c = *this;
  c.a = alpha;
  return c;
}

// Moves 72 per cent of the way to a dark brown, so an outline keeps a hint of its fill. White
// becomes 113, 93, 96.
Colour Colour::outline() const {
  return mix(Colour{58, 30, 34, a}, 0.72);
}

// ---- Affine

Affine Affine::translate(double x, double y) {
  return Affine{1, 0, 0, 1, x, y};
}
Affine Affine::scale(double sx, double sy) {
  return Affine{sx, 0, 0, sy, 0, 0};
}

// The point (cx, cy) maps to itself. With y pointing down, positive degrees turn clockwise: 90
// about the origin takes (1, 0) to (0, 1).
Affine Affine::rotate(double degrees, double cx, double cy) {
  const double r = degrees * M_PI / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  // translate(-c), rotate, translate(c)
  return Affine{cs, sn, -sn, cs, cx - cs * cx + sn * cy, cy - sn * cx - cs * cy};
}

// Applies this transform first and n second, and the order matters: translate(10, 0).then(scale(2,
// 2)) takes x = 1 to 22, the reverse order to 12.
Affine Affine::then(const Affine& n) const {
  return Affine{n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
                n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

void Affine::apply(double x, double y, double& outX, double& outY) const {
  outX = a * x + c * y + e;
  outY = b * x + d * y + f;
}

// ---- Box

void Box::add(double x, double y) {
  minX = std::min(minX, x);
  minY = std::min(minY, y);
  maxX = std::max(maxX, x);
  maxY = std::max(maxY, y);
}

void Box::add(const Box& other) {
  if (other.isEmpty()) return;
  add(other.minX, other.minY);
  add(other.maxX, other.maxY);
}

void Box::inflate(double amount) {
  if (isEmpty()) return;
  minX -= amount;
  minY -= amount;
  maxX += amount;
  maxY += amount;
}

// ---- Path

void Path::point(double x, double y) {
  // Curve control points pass through here too. A Bezier curve stays within the hull of its
  // control points, so the bounds may be too large for a curve but not too small.
  bounds_.add(x, y);
  data_ += num(x);
  data_ += ' ';
  data_ += num(y);
  data_ += ' ';
}

Path& Path::moveTo(double x, double y) {
  data_ += 'M';
  point(x, y);
  return *this;
}

Path& Path::lineTo(double x, double y) {
  data_ += 'L';
  point(x, y);
  return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
  data_ += 'Q';
  point(cx, cy);
  point(x, y);
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  data_ += 'C';
  point(c1x, c1y);
  point(c2x, c2y);
  point(x, y);
  return *this;
}

Path& Path::close() {
  data_ += 'Z';
  return *this;
}

Path& Path::append(const Path& other) {
  // The other path keeps its own move commands, so it stays a separate subpath and is not joined
  // to this one.
  data_ += other.data_;
  bounds_.add(other.bounds_);
  return *this;
}

namespace {

void catmullRom(Path& path, const std::vector<std::pair<double, double>>& p, size_t i0, size_t i1, size_t i2,
                size_t i3) {
  // Converts one Catmull-Rom span, from i1 to i2, to a cubic Bezier; the path must already stand
  // at i1. Each handle is a sixth of the vector between the neighbours on either side, so
  // adjoining spans share a tangent. For x values 0, 6, 12, 18 the handles fall at 8 and 10.
  const double t = 1.0 / 6.0;
  path.cubicTo(p[i1].first + (p[i2].first - p[i0].first) * t,
               p[i1].second + (p[i2].second - p[i0].second) * t,
               p[i2].first - (p[i3].first - p[i1].first) * t,
               p[i2].second - (p[i3].second - p[i1].second) * t, p[i2].first, p[i2].second);
}

}  // namespace

Path Path::smoothClosed(const std::vector<std::pair<double, double>>& points) {
  Path path;
  const size_t n = points.size();
  assert(n >= 3);
  path.moveTo(points[0].first, points[0].second);
  // Indices wrap round the ring. Adding n before subtracting 1 keeps the unsigned index from
  // underflowing at i = 0: with four points the first span uses 3, 0, 1, 2 and the last 2, 3, 0,
  // 1.
  for (size_t i = 0; i < n; ++i) catmullRom(path, points, (i + n - 1) % n, i, (i + 1) % n, (i + 2) % n);
  path.close();
  return path;
}

Path Path::smoothOpen(const std::vector<std::pair<double, double>>& points) {
  Path path;
  const size_t n = points.size();
  assert(n >= 2);
  path.moveTo(points[0].first, points[0].second);
  // With no neighbour beyond the ends, each end point stands in for its own. Two points therefore
  // give a straight line.
  for (size_t i = 0; i + 1 < n; ++i)
    catmullRom(path, points, i == 0 ? 0 : i - 1, i, i + 1, std::min(i + 2, n - 1));
  return path;
}

Path Path::polygon(const std::vector<std::pair<double, double>>& points) {
  Path path;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0)
      path.moveTo(points[i].first, points[i].second);
    else
      path.lineTo(points[i].first, points[i].second);
  }
  path.close();
  return path;
}

// ---- Paint

Paint Paint::solid(const Colour& fill) {
  Paint p;
  // rgbHex drops alpha, so it travels separately as the fill opacity.
  p.fill = fill.rgbHex();
  p.fillOpacity = fill.a;
  return p;
}

Paint Paint::outlined(const Colour& fill, double width) {
  Paint p = solid(fill);
  p.stroke = fill.outline().rgbHex();
  p.strokeWidth = width;
  return p;
}

Paint Paint::outlined(const std::string& fillRef, const Colour& line, double width) {
  // fillRef is meant for a gradient reference such as the one Svg::linear returns; any
  // transparency then comes from the gradient's stops.
  Paint p;
  p.fill = fillRef;
  p.stroke = line.rgbHex();
  p.strokeWidth = width;
  return p;
}

Paint Paint::outlined(const Colour& fill, const Colour& line, double width) {
  Paint p = solid(fill);
  p.stroke = line.rgbHex();
  p.strokeWidth = width;
  return p;
}

Paint Paint::line(const Colour& stroke, double width) {
  Paint p;
  p.stroke = stroke.rgbHex();
  p.strokeOpacity = stroke.a;
  p.strokeWidth = width;
  return p;
}

// ---- Svg

Svg::Svg(std::string id) : id_(std::move(id)) {}

std::string Svg::linear(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2,
                        bool userSpace) {
  // The drawing's id prefixes the gradient id, so drawings with different ids can be combined
  // without clashes. linear and radial share the counter: the third gradient of a drawing called
  // star is star_g2.
  const std::string gid = id_ + "_g" + std::to_string(gradientCount_++);
  defs_ += "<linearGradient id=\"" + gid + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" +
           num(x2) + "\" y2=\"" + num(y2) + "\"";
  // Without this attribute SVG reads the coordinates as fractions of the painted shape's box, so
  // one gradient fits shapes of different sizes.
  if (userSpace) defs_ += " gradientUnits=\"userSpaceOnUse\"";
  defs_ += ">";
  for (const Stop& s : stops) {
    defs_ += "<stop offset=\"" + num(s.offset) + "\" stop-color=\"" + s.colour.rgbHex() + "\"";
    if (s.colour.a < 1.0) defs_ += " stop-opacity=\"" + num(s.colour.a) + "\"";
    defs_ += "/>";
  }
  defs_ += "</linearGradient>";
  return "url(#" + gid + ")";
}

std::string Svg::soft(const Colour& base, double lightTop, double darkBottom) {
  // The base colour sits at 0.55, slightly below the middle, between the lighter start and the
  // darker end.
  return linear({{0, base.lighter(lightTop)}, {0.55, base}, {1, base.darker(darkBottom)}});
}

std::string Svg::radial(const std::vector<Stop>& stops, double cx, double cy, double r, double fx,
                        double fy) {
  const std::string gid = id_ + "_g" + std::to_string(gradientCount_++);
  defs_ +=
      "<radialGradient id=\"" + gid + "\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"";
  // A negative fx leaves the focus out, and SVG then places it at the centre.
  if (fx >= 0) defs_ += " fx=\"" + num(fx) + "\" fy=\"" + num(fy) + "\"";
  defs_ += ">";
  for (const Stop& s : stops) {
    defs_ += "<stop offset=\"" + num(s.offset) + "\" stop-color=\"" + s.colour.rgbHex() + "\"";
    if (s.colour.a < 1.0) defs_ += " stop-opacity=\"" + num(s.colour.a) + "\"";
    defs_ += "/>";
  }
  defs_ += "</radialGradient>";
  return "url(#" + gid + ")";
}

std::string Svg::glossy(const Colour& base, double light, double dark) {
  // The focus lies up and left of the centre, which puts the highlight there.
  return radial({{0, base.lighter(light)}, {0.6, base}, {1, base.darker(dark)}}, 0.42, 0.38, 0.62, 0.35, 0.3);
}

std::string Svg::paintAttributes(const Paint& paint) const {
  // Group opacity is multiplied into each shape instead of being set on a group element, so
  // overlapping shapes in a translucent group show through one another.
  const double opacity = paint.opacity * groupOpacity_;
  std::string out = " fill=\"" + paint.fill + "\"";
  if (paint.fill != "none" && paint.fillOpacity < 1.0)
    out += " fill-opacity=\"" + num(paint.fillOpacity) + "\"";
  // Without a visible stroke the attributes are omitted, since SVG draws none by default.
  if (paint.strokeWidth > 0 && paint.stroke != "none") {
    out += " stroke=\"" + paint.stroke + "\" stroke-width=\"" + num(paint.strokeWidth) + "\"";
    if (paint.strokeOpacity < 1.0) out += " stroke-opacity=\"" + num(paint.strokeOpacity) + "\"";
    if (paint.roundJoins) out += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  }
  if (opacity < 1.0) out += " opacity=\"" + num(opacity) + "\"";
  return out;
}

void Svg::element(const std::string& text, const Box& local, double strokeWidth) {
  body_ += text;
  // Markup with an empty box is still written but does not affect the bounds.
  if (local.isEmpty()) return;
  Affine m;
  // The stack runs from outermost to innermost, and a.then(m) makes the innermost act first. After
  // pushing translate(100, 0) and then scale(2, 2), x = 5 lands at 110.
  for (const Affine& a : stack_) m = a.then(m);
  const double half = strokeWidth / 2;
  // Half the stroke lies outside the shape's edge. All four corners are transformed because under
  // rotation any of them may become an extreme.
  const double xs[2] = {local.minX - half, local.maxX + half};
  const double ys[2] = {local.minY - half, local.maxY + half};
  for (double x : xs) {
    for (double y : ys) {
      double tx, ty;
      m.apply(x, y, tx, ty);
      bounds_.add(tx, ty);
    }
  }
}

void Svg::rect(double x, double y, double w, double h, double radius, const Paint& paint) {
  std::string t =
      "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
  if (radius > 0) t += " rx=\"" + num(radius) + "\" ry=\"" + num(radius) + "\"";
  t += paintAttributes(paint) + "/>";
  Box b;
  b.add(x, y);
  b.add(x + w, y + h);
  element(t, b, paint.strokeWidth);
}

void Svg::circle(double cx, double cy, double r, const Paint& paint) {
  Box b;
  b.add(cx - r, cy - r);
  b.add(cx + r, cy + r);
  element("<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" +
              paintAttributes(paint) + "/>",
          b, paint.strokeWidth);
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
  Box b;
  b.add(cx - rx, cy - ry);
  b.add(cx + rx, cy + ry);
  element("<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
              "\"" + paintAttributes(paint) + "/>",
          b, paint.strokeWidth);
}

void Svg::path(const Path& p, const Paint& paint) {
  element("<path d=\"" + p.data() + "\"" + paintAttributes(paint) + "/>", p.bounds(), paint.strokeWidth);
}

void Svg::polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint) {
  path(Path::polygon(points), paint);
}

void Svg::lineSegment(double x1, double y1, double x2, double y2, const Colour& colour, double width,
                      double opacity) {
  Path p;
  p.moveTo(x1, y1).lineTo(x2, y2);
  Paint paint = Paint::line(colour, width);
  // This multiplies with the alpha that Paint::line took from the colour.
  paint.opacity = opacity;
  path(p, paint);
}

void Svg::push(const Affine& t) {
  // The transform is recorded twice: on the stack for the bounds and in the markup for the
  // renderer. Both must change together, here and in pop.
  stack_.push_back(t);
  body_ += "<g transform=\"matrix(" + num4(t.a) + " " + num4(t.b) + " " + num4(t.c) + " " + num4(t.d) + " " +
           num(t.e) + " " + num(t.f) + ")\">";
}

void Svg::pop() {
  assert(!stack_.empty());
  stack_.pop_back();
  body_ += "</g>";
}

void Svg::pushOpacity(double opacity) {
  // Saving the old value restores it exactly, even after an opacity of 0, which division could not
  // undo. Nesting 0.5 inside 0.5 gives 0.25.
  opacityStack_.push_back(groupOpacity_);
  groupOpacity_ *= opacity;
}

void Svg::popOpacity() {
  assert(!opacityStack_.empty());
  groupOpacity_ = opacityStack_.back();
  opacityStack_.pop_back();
}

void Svg::include(const Drawing& other, const Affine& transform) {
  // Definitions go in once per drawing id, however often the drawing is placed; a second copy
  // would repeat its gradient ids. The body is written each time.
  if (included_.insert(other.id).second) defs_ += other.defs;
  push(transform);
  Box b;
  b.add(other.x, other.y);
  b.add(other.x + other.width, other.y + other.height);
  // Called between push and pop so that the drawing's area is transformed along with its markup.
  // No stroke is added, as the area is taken as complete.
  element(other.body, b, 0);
  pop();
}

void Svg::reserve(double x, double y, double w, double h) {
  Box b;
  b.add(x, y);
  b.add(x + w, y + h);
  // Empty markup means only the bounds grow, under the current transform.
  element("", b, 0);
}

Drawing Svg::finish(double margin) const {
  Box b = bounds_;
  assert(!b.isEmpty());
  b.inflate(margin);
  // Rounds outwards to whole units so that nothing is shaved off. With margin 2, bounds of 3.4 to
  // 20.2 become 1 to 23, a width of 22. At least one shape or reserved area must exist.
  const double x = std::floor(b.minX), y = std::floor(b.minY);
  return finishArea(x, y, std::ceil(b.maxX) - x, std::ceil(b.maxY) - y);
}

// Uses the given area as it is, without consulting the bounds. Body and defs keep the drawing's
// own coordinates, which include relies on; only the standalone svg text is shifted so that (x, y)
// lands at the origin. An x of -4 becomes a shift of 4.
Drawing Svg::finishArea(double x, double y, double w, double h) const {
  Drawing d;
  d.id = id_;
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  d.body = body_;
  d.defs = defs_;
  d.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w) + "\" height=\"" + num(h) +
          "\" viewBox=\"0 0 " + num(w) + " " + num(h) + "\">";
  if (!defs_.empty()) d.svg += "<defs>" + defs_ + "</defs>";
  if (x != 0 || y != 0)
    d.svg += "<g transform=\"translate(" + num(-x) + " " + num(-y) + ")\">" + body_ + "</g>";
  else
    d.svg += body_;
  d.svg += "</svg>";
  return d;
}

// ---- Rng

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  // The shifts and xors in next would keep a zero state at zero for good. A given seed yields the
  // same sequence each time, so scattered details repeat between runs.
  if (state_ == 0) state_ = 1;
}

double Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // The top 53 bits divided by 2 to the power 53 fill a double's precision and give a value from 0
  // up to, but not including, 1.
  return static_cast<double>(state_ >> 11) / 9007199254740992.0;
}

double Rng::range(double low, double high) {
  return low + (high - low) * next();
}

int Rng::pick(int count) {
  // Yields 0 to count - 1. count must be positive, as zero would make the remainder divide by
  // zero.
  return static_cast<int>(next() * count) % count;
}

}  // namespace artgen
