// A small SVG builder for the artwork generator: colours, paths, shapes, gradients and outlines,
// restricted to what SDL2_image's nanosvg rasteriser draws (no text, filters, clip paths or CSS).
// Every drawing tracks the bounds of what it draws so that it can be written with a tight viewBox.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// An RGB colour with straight alpha (0..1).
struct Colour {
  uint8_t r = 0, g = 0, b = 0;
  double a = 1.0;

  // Parses "#RRGGBB"; asserts on anything else (colours are literals in the generator).
  static Colour hex(const char* text);
  std::string rgbHex() const;  // "#rrggbb"
  // Mixes towards `other` by t (0: this, 1: other), alpha too.
  Colour mix(const Colour& other, double t) const;
  Colour lighter(double t) const;  // towards white
  Colour darker(double t) const;   // towards black
  Colour withAlpha(double alpha) const;
  double lightness() const { return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0; }  // 0..1
  // The dark outline colour that goes with a fill: a deep, slightly warm shade of it.
  Colour outline() const;
};

// A 2-D affine transform (x' = a x + c y + e, y' = b x + d y + f).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  static Affine translate(double x, double y);
  static Affine scale(double sx, double sy);
  static Affine rotate(double degrees, double cx, double cy);
  Affine then(const Affine& next) const;  // this first, then next
  void apply(double x, double y, double& outX, double& outY) const;
};

// Axis-aligned bounds; empty until a point is added.
struct Box {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  bool isEmpty() const { return minX > maxX; }
  void add(double x, double y);
  void add(const Box& other);
  void inflate(double amount);
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

// Path data with its control points kept for (conservative) bounds.
class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& close();
  // Adds another path's subpaths (e.g. a hole wound the other way).
  Path& append(const Path& other);
  // A closed smooth blob through the points (Catmull-Rom turned into cubic Béziers).
  static Path smoothClosed(const std::vector<std::pair<double, double>>& points);
  // An open smooth curve through the points.
  static Path smoothOpen(const std::vector<std::pair<double, double>>& points);
  // A closed polygon.
  static Path polygon(const std::vector<std::pair<double, double>>& points);
  const std::string& data() const { return data_; }
  const Box& bounds() const { return bounds_; }

 private:
  void point(double x, double y);
  std::string data_;
  Box bounds_;
};

// How a shape is painted. Fill is a colour or a gradient reference made by Svg; an empty
// fill means none. Stroke likewise; width 0 means no outline.
struct Paint {
  std::string fill = "none";
  double fillOpacity = 1.0;
  std::string stroke = "none";
  double strokeWidth = 0;
  double strokeOpacity = 1.0;
  double opacity = 1.0;
  bool roundJoins = true;

  static Paint solid(const Colour& fill);
  // A fill with a dark outline of the given width in drawing units.
  static Paint outlined(const Colour& fill, double width);
  static Paint outlined(const std::string& fillRef, const Colour& line, double width);
  static Paint outlined(const Colour& fill, const Colour& line, double width);
  static Paint line(const Colour& stroke, double width);  // stroke only
  Paint& withOpacity(double value) {
    opacity = value;
    return *this;
  }
};

// One gradient stop.
struct Stop {
  double offset;
  Colour colour{};
};

// A drawing written by Svg::finish: the document and where its area lies in the coordinates it
// was drawn in (the drawing's top-left corner there, for placing the shape that shows it).
struct Drawing {
  std::string id;
  std::string svg;      // complete <svg> document with viewBox 0 0 width height
  std::string body;     // the drawing's elements in the coordinates it was drawn in (for composing)
  std::string defs;     // its gradients
  double x = 0, y = 0;  // top-left of the area in the drawing's own coordinates
  double width = 0, height = 0;
};

// Builds one SVG drawing. Gradient ids are prefixed with the drawing id so that drawings can be
// composed into one document without clashes.
class Svg {
 public:
  explicit Svg(std::string id);

  const std::string& id() const { return id_; }

  // Gradients: return a fill reference ("url(#...)"). Coordinates of linear gradients are in
  // the object's bounding box (0..1) unless `userSpace` is set.
  std::string linear(const std::vector<Stop>& stops, double x1 = 0, double y1 = 0, double x2 = 0,
                     double y2 = 1, bool userSpace = false);
  // A vertical soft gradient: lighter at the top, darker at the bottom.
  std::string soft(const Colour& base, double lightTop = 0.25, double darkBottom = 0.12);
  std::string radial(const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5,
                     double fx = -1, double fy = -1);
  // A round soft gradient, light spot towards the top left.
  std::string glossy(const Colour& base, double light = 0.35, double dark = 0.15);

  void rect(double x, double y, double w, double h, double radius, const Paint& paint);
  void circle(double cx, double cy, double r, const Paint& paint);
  void ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
  void path(const Path& path, const Paint& paint);
  void polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint);
  void lineSegment(double x1, double y1, double x2, double y2, const Colour& colour, double width,
                   double opacity = 1.0);

  // Nested transforms (each push needs a pop); shapes drawn in between are transformed.
  void push(const Affine& transform);
  void pop();
  // Group opacity for what follows until popOpacity().
  void pushOpacity(double opacity);
  void popOpacity();

  // Adds the elements of another drawing's body (drawn in the same coordinates) as they are.
  void include(const Drawing& other, const Affine& transform = Affine());

  // Marks an area as part of the drawing even if nothing opaque is drawn there.
  void reserve(double x, double y, double w, double h);

  const Box& bounds() const { return bounds_; }

  // Writes the drawing over its tracked bounds (grown by `margin`), or over `area` when given.
  Drawing finish(double margin = 2.0) const;
  Drawing finishArea(double x, double y, double w, double h) const;

 private:
  void element(const std::string& text, const Box& localBounds, double strokeWidth);
  std::string paintAttributes(const Paint& paint) const;

  std::string id_;
  std::string body_;
  std::string defs_;
  std::vector<Affine> stack_;
  Box bounds_;
  int gradientCount_ = 0;
  double groupOpacity_ = 1.0;
  std::vector<double> opacityStack_;
  std::set<std::string> included_;
};

// Number formatting for SVG: at most two decimals, no trailing zeros.
std::string num(double value);
// Four decimals, for transform matrices.
std::string num4(double value);

// Deterministic pseudo-random numbers (xorshift), for scattered toppings and the like. Draw each
// number in a statement of its own: two draws in one call's arguments (or one operator's operands)
// come in an order that differs between compilers and processors.
class Rng {
 public:
  explicit Rng(uint64_t seed);
  double next();                          // [0, 1)
  double range(double low, double high);  // [low, high)
  int pick(int count);                    // 0..count-1

 private:
  uint64_t state_;
};

}  // namespace artgen
