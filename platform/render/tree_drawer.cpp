/*
 * Walks a tree of display objects with an accumulated matrix and alpha, and appends drawing steps
 * for what can show to the list of the current pass. beginPass resets the per-pass state,
 * drawObject and drawContent recurse through the tree, and endPass lets the caches drop what has
 * gone unused. Textures of text, bitmaps and halos sit in per-object records and are remade when a
 * hash of what they show changes or, for text and halos, when the scale has moved on. Halos
 * re-enter drawContent on a temporary render target, so the clips, area, step list and
 * completeness flag they share with the pass must be saved and put back.
 */
#include "platform/render/tree_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display/container.h"
#include "platform/render/glow.h"
#include "platform/render/quad.h"
#include "platform/render/text_raster.h"

namespace pf {

namespace {

constexpr uint64_t kKeepUnusedPasses = SvgTextureCache::kKeepUnusedPasses;

void addMatrix(SignatureHash& h, const Matrix& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.add(v);
}

void addFilters(SignatureHash& h, const std::vector<GlowFilter>& filters) {
  for (auto& f : filters) {
    h.add(uint64_t(f.color));
    for (double v : {f.alpha, f.blurX, f.blurY, f.strength, double(f.quality)}) h.add(v);
  }
}

// An unset format value hashes like its default, so giving a field the size 12 it already fell
// back to remakes nothing. A field without a language of its own takes the device's, so a change
// of device language makes just those fields stale.
void addTextField(SignatureHash& h, const TextField& f, const std::string& deviceLanguage) {
  const TextFormat& fmt = f.format();
  h.add(f.text());
  h.add(fmt.font.value_or(""));
  h.add(fmt.size.value_or(12));
  h.add(uint64_t(fmt.color.value_or(0)));
  h.add(uint64_t(fmt.align.value_or(TextAlign::Left)));
  h.add(uint64_t(fmt.bold.value_or(false)));
  h.add(uint64_t(f.fontMode()));
  h.add(f.language().empty() ? deviceLanguage : f.language());
  h.add(f.fieldWidth());
  h.add(f.fieldHeight());
  // One bit for each flag, so no two combinations collide: centred and multiline give 5, word wrap
  // alone gives 2.
  h.add(uint64_t(f.isCentredVertically()) * 4 + uint64_t(f.isWordWrap()) * 2 + uint64_t(f.isMultiline()));
}

// What `obj` and its descendants draw, relative to `obj` (its own transform left out).
void addSubtree(SignatureHash& h, const DisplayObject& obj, bool isRoot, const std::string& deviceLanguage) {
  h.add(std::string(obj.typeName()));
  // The root's matrix and alpha are applied when its halo is placed, so moving or fading it keeps
  // the hash; those of a descendant change the halo itself.
  if (!isRoot) {
    h.add(uint64_t(obj.isVisible()));
    // What changes inside a hidden descendant leaves the hash alone until it is shown.
    if (!obj.isVisible()) return;
    addMatrix(h, obj.matrix());
    h.add(obj.alpha());
    addFilters(h, obj.filters());
  }
  if (auto* shape = dynamic_cast<const Shape*>(&obj)) {
    h.add(uint64_t(reinterpret_cast<uintptr_t>(shape->drawing().get())));
    for (auto& r : shape->rects()) {
      for (double v : {r.rect.x, r.rect.y, r.rect.width, r.rect.height}) h.add(v);
      h.add(uint64_t(r.fillArgb));
    }
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj)) {
    h.add(uint64_t(reinterpret_cast<uintptr_t>(bitmap->data().get())));
    // The address only tells which pixel store is shown; the revision is what reveals pixels
    // rewritten in place.
    h.add(bitmap->pixelsRevision());
  } else if (auto* text = dynamic_cast<const TextField*>(&obj)) {
    addTextField(h, *text, deviceLanguage);
  }
  if (auto* container = dynamic_cast<const Container*>(&obj)) {
    if (auto& clip = container->clipRect()) {
      for (double v : {clip->x, clip->y, clip->width, clip->height}) h.add(v);
    }
    h.add(uint64_t(container->numChildren()));
    for (auto& child : container->children()) addSubtree(h, *child, false, deviceLanguage);
  }
}

// Lets go of a record's textures at the end of the pass at the earliest.
void retireTextures(ObjectTextureRecord& record, std::vector<TexturePtr>& retired) {
  // Steps already listed in this pass point at these textures by raw pointer, so they are moved to
  // the retired list, which beginPass empties, and not destroyed here.
  for (auto& t : record.textures) retired.push_back(std::move(t.texture));
  record.textures.clear();
}

// ANDs the pixels into a mask of the alpha byte: a single pixel of alpha 0x80 leaves 0x80000000,
// which fails the test. An image without pixels would count as opaque, but drawBitmap turns those
// away first.
bool isEveryPixelOpaque(const BitmapData& data) {
  uint32_t all = 0xFF000000u;
  for (uint32_t p : data.pixels()) all &= p;
  return all == 0xFF000000u;
}

}  // namespace

TreeDrawer::TreeDrawer(SDL_Renderer* renderer, FontLibrary& fonts, TreeDrawerDef def)
    : renderer_(renderer), fonts_(fonts), svgs_(renderer, def.rasterTiming) {}

TreeDrawer::~TreeDrawer() = default;

// Invalidates the textures of the previous pass's steps, since the retired ones are destroyed
// here. The completeness flags start true and are lowered by leaves that lack their raster, so a
// pass that draws nothing counts as complete.
void TreeDrawer::beginPass(const Rect& visibleArea, PassKind kind) {
  ++pass_;
  kind_ = kind;
  area_ = visibleArea;
  clips_.clear();
  ops_.clear();
  retired_.clear();
  isPassComplete_ = true;
  lacksOnlyAwaited_ = true;
  awaited_.clear();
  hasUnsettledObjects_ = false;
  svgs_.beginPass(kind == PassKind::Exact);
}

void TreeDrawer::endPass() {
  // A clip from clipPassTo has no matching popClip; it is dropped here.
  clips_.clear();
  svgs_.endPass();
  texts_.releaseUnused(pass_, kKeepUnusedPasses);
  bitmaps_.releaseUnused(pass_, kKeepUnusedPasses);
  glows_.releaseUnused(pass_, kKeepUnusedPasses);
}

bool TreeDrawer::isOutside(const Rect& target) const {
  Rect visible = area_;
  // The top clip is enough by itself: pushClip has already cut it to the area and to the clips
  // below it.
  if (!clips_.empty()) {
    const SDL_Rect& c = clips_.back();
    visible = {double(c.x), double(c.y), double(c.w), double(c.h)};
  }
  return target.intersected(visible).isEmpty();
}

// Keeps each entry of the stack non-empty and inside the one beneath it. On false nothing was
// pushed, so popClip must be called only after a true result.
bool TreeDrawer::pushClip(const Rect& target) {
  SDL_Rect r = pixelRectOf(target);
  SDL_Rect areaRect = pixelRectOf(area_);
  r = intersectRects(r, clips_.empty() ? areaRect : clips_.back());
  if (r.w <= 0 || r.h <= 0) return false;
  clips_.push_back(r);
  return true;
}

void TreeDrawer::popClip() {
  clips_.pop_back();
}

void TreeDrawer::addTexture(const ObjectTexture& t, const Matrix& m, double alpha) {
  TextureSource source{.texture = t.texture.get(),
                       .raster = nullptr,
                       .serial = t.serial,
                       .widthPx = t.widthPx,
                       .heightPx = t.heightPx,
                       .isOpaque = t.isOpaque};
  ops_.push_back(makeTextureOp(source, t.local, m, alpha, currentClip()));
}

// Relies on the caller having passed the current scale to settling.observe first. An exact pass
// remakes at any difference of 0.01 or more; a frame leaves the choice to shouldRemake and may
// show the old texture stretched meanwhile.
bool TreeDrawer::needsRemake(const ObjectTextureRecord& record) const {
  if (kind_ == PassKind::Exact) return scaleDistance(record.scale, record.settling.lastScale()) >= 0.01;
  return shouldRemake(record.scale, record.settling);
}

// Alpha multiplies down the tree: 0.5 inside 0.5 shows at 0.25, and a product of zero skips the
// whole subtree. Halos are listed before the content so that they lie behind it.
void TreeDrawer::drawObject(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha) {
  if (!obj.isVisible()) return;
  double alpha = parentAlpha * obj.alpha();
  if (alpha <= 0) return;
  Matrix m = parentToTarget * obj.matrix();
  if (!obj.filters().empty()) drawGlows(obj, m, alpha);
  drawContent(obj, m, alpha);
}

void TreeDrawer::drawContent(const DisplayObject& obj, const Matrix& m, double alpha) {
  if (auto* shape = dynamic_cast<const Shape*>(&obj)) {
    drawShape(*shape, m, alpha);
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj)) {
    drawBitmap(*bitmap, m, alpha);
  } else if (auto* text = dynamic_cast<const TextField*>(&obj)) {
    drawText(*text, m, alpha);
  }
  // Children come after the object's own content, so they lie over it, later ones on top. When the
  // clip leaves nothing visible, the whole subtree is skipped.
  auto* container = dynamic_cast<const Container*>(&obj);
  if (!container || container->numChildren() == 0) return;
  const auto& clip = container->clipRect();
  // A rotated clip is cut to its bounding box: enough for the scrolling rows that use clipping.
  if (clip && !pushClip(m.apply(*clip))) return;
  for (auto& child : container->children()) drawObject(*child, m, alpha);
  if (clip) popClip();
}

void TreeDrawer::drawShape(const Shape& shape, const Matrix& m, double alpha) {
  if (const auto& drawing = shape.drawing(); drawing && !isOutside(m.apply(drawing->bounds()))) {
    if (auto quad = svgs_.quadFor(shape, m, alpha)) {
      TextureSource source{.texture = nullptr,
                           .raster = quad->raster,
                           .serial = quad->serial,
                           .widthPx = quad->widthPx,
                           .heightPx = quad->heightPx,
                           .isOpaque = quad->isOpaque,
                           .isStandIn = !quad->isExact};
      ops_.push_back(makeTextureOp(source, Rect{0, 0, double(quad->widthPx), double(quad->heightPx)},
                                   quad->rasterToTarget, quad->alpha, currentClip()));
      if (!quad->isExact && kind_ == PassKind::Exact) isPassComplete_ = lacksOnlyAwaited_ = false;
    } else {
      isPassComplete_ = false;
      if (uint64_t job = svgs_.awaitedJob()) {
        Rect target = m.apply(drawing->bounds());
        // Rounded outwards so that partly covered pixels count: a leaf from 10.3 to 20.2 gives 10
        // to 21, a width of 11.
        SDL_Rect bounds = pixelRectOf({std::floor(target.x), std::floor(target.y),
                                       std::ceil(target.right()) - std::floor(target.x),
                                       std::ceil(target.bottom()) - std::floor(target.y)});
        if (const SDL_Rect* clip = currentClip()) bounds = intersectRects(bounds, *clip);
        awaited_.push_back(AwaitedLeaf{.bounds = bounds, .stepsBefore = ops_.size(), .job = job});
      }
    }
  }
  for (const RectGraphic& r : shape.rects()) {
    // The top byte of the fill is its alpha; a fully transparent rectangle needs no step.
    if ((r.fillArgb >> 24) == 0 || isOutside(m.apply(r.rect))) continue;
    ops_.push_back(makeFillOp(r.rect, m, r.fillArgb, alpha, currentClip()));
  }
}

void TreeDrawer::drawBitmap(const Bitmap& bitmap, const Matrix& m, double alpha) {
  const auto& data = bitmap.data();
  if (!data || data->width() == 0 || data->height() == 0) return;
  Rect local{0, 0, double(data->width()), double(data->height())};
  if (isOutside(m.apply(local))) return;
  ObjectTextureRecord& record = bitmaps_.recordFor(bitmap, pass_);
  SignatureHash sig;
  sig.add(uint64_t(reinterpret_cast<uintptr_t>(data.get())));
  sig.add(uint64_t(data->width()) << 32 | uint64_t(data->height()));
  sig.add(bitmap.pixelsRevision());
  // With the size unchanged the existing texture is refilled; otherwise it is retired and
  // replaced. If creation fails the record stays without textures, which brings the next pass back
  // here to try again.
  if (record.signature != sig.value || record.textures.empty()) {
    bool isSameSize = !record.textures.empty() && record.textures[0].widthPx == data->width() &&
                      record.textures[0].heightPx == data->height();
    if (!isSameSize) {
      retireTextures(record, retired_);
      TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     data->width(), data->height()));
      if (!t) {
        std::fprintf(stderr, "render: cannot make a %dx%d bitmap texture: %s\n", data->width(),
                     data->height(), SDL_GetError());
        return;
      }
      SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
      record.textures.push_back(ObjectTexture{
          .texture = std::move(t), .widthPx = data->width(), .heightPx = data->height(), .local = local});
    }
    SDL_UpdateTexture(record.textures[0].texture.get(), nullptr, data->pixels().data(), data->width() * 4);
    // The texture pointer may be the same as before, so the new serial is what marks the pixels as
    // different to whoever compares serials.
    record.textures[0].serial = nextTextureSerial();
    record.textures[0].isOpaque = isEveryPixelOpaque(*data);
    record.signature = sig.value;
  }
  ObjectTexture& texture = record.textures[0];
  SDL_ScaleMode scaleMode = bitmap.isSmoothing() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode shownMode = SDL_ScaleModeLinear;
  // Sampling changes what a scaled copy looks like, so a new mode needs a new serial too. It is
  // set only on a real change, which lets an unchanged bitmap keep its serial from pass to pass.
  if (SDL_GetTextureScaleMode(texture.texture.get(), &shownMode) == 0 && shownMode != scaleMode) {
    SDL_SetTextureScaleMode(texture.texture.get(), scaleMode);
    texture.serial = nextTextureSerial();
  }
  addTexture(texture, m, alpha);
}

void TreeDrawer::drawText(const TextField& field, const Matrix& m, double alpha) {
  if (field.text().empty() || isOutside(m.apply(field.contentBounds()))) return;
  PixelScale shown = pixelScaleOf(m);
  // Glyphs keep their proportions: the text is made at the larger axis' scale.
  double scale = std::max(shown.x, shown.y);
  if (scale <= 0) return;
  double longSide = std::max(field.fieldWidth(), field.fieldHeight()) * scale;
  // A field that would come out twice as long as the limit is made at half the scale and stretched
  // when drawn. The capped scale is also the one observed, so such a field does not look unsettled
  // for good.
  if (longSide > kMaxRasterSidePx) scale *= kMaxRasterSidePx / longSide;
  ObjectTextureRecord& record = texts_.recordFor(field, pass_);
  record.settling.observe(PixelScale{scale, scale});
  SignatureHash sig;
  addTextField(sig, field, fonts_.deviceLanguage());
  bool isStale = record.signature != sig.value || record.textures.empty();
  if (isStale || needsRemake(record)) {
    retireTextures(record, retired_);
    // Stored before the text is made; should that fail, the empty texture list still marks the
    // record stale in the next pass.
    record.signature = sig.value;
    record.scale = {scale, scale};
    ++textRasters_;
    if (SurfacePtr s = rasteriseTextField(field, scale, fonts_)) {
      if (TexturePtr t = makeTexture(renderer_, s.get())) {
        // Back to the field's own units, since the matrix scales them up again: 300 pixels made at
        // scale 1.5 cover 200 units.
        Rect local{0, 0, s->w / scale, s->h / scale};
        record.textures.push_back(ObjectTexture{.texture = std::move(t),
                                                .widthPx = s->w,
                                                .heightPx = s->h,
                                                .local = local,
                                                .serial = nextTextureSerial()});
      }
    }
  } else if (scaleDistance(record.scale, record.settling.lastScale()) >= 0.01) {
    hasUnsettledObjects_ = true;
  }
  for (auto& t : record.textures) addTexture(t, m, alpha);
}

void TreeDrawer::drawGlows(const DisplayObject& obj, const Matrix& m, double alpha) {
  Rect local = obj.visibleBounds(&obj);
  if (local.isEmpty()) return;
  // The reach is in target pixels and is the largest of all the filters, so one padded image has
  // room for every halo.
  int reachX = 0, reachY = 0;
  for (auto& f : obj.filters()) {
    reachX = std::max(reachX, glowReachPx(f.blurX, f.quality));
    reachY = std::max(reachY, glowReachPx(f.blurY, f.quality));
  }
  PixelScale scale = pixelScaleOf(m);
  if (scale.x <= 0 || scale.y <= 0) return;
  Rect target = m.apply(local);
  double r = std::max(reachX, reachY);
  // A halo can show while its object does not: an object 5 pixels beyond the edge with a reach of
  // 8 must still be drawn.
  if (isOutside({target.x - r, target.y - r, target.width + 2 * r, target.height + 2 * r})) return;

  ObjectTextureRecord& record = glows_.recordFor(obj, pass_);
  record.settling.observe(scale);
  SignatureHash sig;
  addSubtree(sig, obj, true, fonts_.deviceLanguage());
  addFilters(sig, obj.filters());
  for (double v : {local.x, local.y, local.width, local.height}) sig.add(v);
  if (record.signature != sig.value || record.textures.empty() || needsRemake(record)) {
    makeGlowHalos(obj, local, scale, reachX, reachY, record, sig.value);
  } else if (scaleDistance(record.scale, record.settling.lastScale()) >= 0.01) {
    hasUnsettledObjects_ = true;
  }
  for (auto& t : record.textures) addTexture(t, m, alpha);
}

void TreeDrawer::makeGlowHalos(const DisplayObject& obj, const Rect& local, PixelScale scale, int reachX,
                               int reachY, ObjectTextureRecord& record, uint64_t signature) {
  retireTextures(record, retired_);
  // Stays 0 until the halos are made from complete content, so an early return or a missing raster
  // makes the next pass try again.
  record.signature = 0;
  record.scale = scale;
  PixelScale made = scale;
  int w = 0, h = 0;
  rasterSizeFor(local, made, w, h);
  int widthPx = w + 2 * reachX, heightPx = h + 2 * reachY;
  TexturePtr target(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx));
  if (!target) {
    std::fprintf(stderr, "render: cannot make a glow target: %s\n", SDL_GetError());
    return;
  }

  // Draw the object's content alone into a transparent target, then keep only its coverage.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
  // drawContent tests against the shared clips and area, which would be wrong in the halo's own
  // target. The completeness flag is set to true to learn about this content alone.
  std::vector<SDL_Rect> savedClips;
  savedClips.swap(clips_);
  Rect savedArea = area_;
  bool wasComplete = isPassComplete_;
  isPassComplete_ = true;
  SDL_SetRenderTarget(renderer_, target.get());
  area_ = {0, 0, double(widthPx), double(heightPx)};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Puts the content's top-left at (reachX, reachY), leaving the blur its margin: with local.x
  // -10, scale 2 and reach 8 the offset is 28, and -10 * 2 + 28 = 8.
  Matrix toTarget{made.x, 0, 0, made.y, reachX - local.x * made.x, reachY - local.y * made.y};
  size_t firstContentOp = ops_.size(), firstAwaited = awaited_.size();
  // Full alpha, because the object's own is applied when the halo is placed. Filtered descendants
  // come back through makeGlowHalos, which is why everything it changes is restored.
  drawContent(obj, toTarget, 1.0);
  // The content's steps were appended to the pass's list in halo coordinates; they are taken off
  // again and drawn at once, or they would appear in the frame.
  std::vector<DrawOp> content(ops_.begin() + static_cast<ptrdiff_t>(firstContentOp), ops_.end());
  ops_.resize(firstContentOp);
  awaited_.resize(firstAwaited);  // the content's own leaves are awaited by the pass itself
  drawOps(renderer_, content);
  bool isContentComplete = isPassComplete_;
  std::vector<uint32_t> pixels(static_cast<size_t>(widthPx) * heightPx);
  bool isRead =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), widthPx * 4) == 0;
  // The pixels have to be read while the target is still set. The state is put back before the
  // read is checked, so a failure leaves the pass able to go on.
  SDL_SetRenderTarget(renderer_, previousTarget);
  clips_.swap(savedClips);
  area_ = savedArea;
  isPassComplete_ = wasComplete && isContentComplete;
  if (!isContentComplete) lacksOnlyAwaited_ = false;  // a halo waiting for its content
  if (!isRead) {
    std::fprintf(stderr, "render: cannot read a glow target: %s\n", SDL_GetError());
    return;
  }

  CoverageImage coverage{.width = widthPx, .height = heightPx, .alpha = std::vector<uint8_t>(pixels.size())};
  for (size_t i = 0; i < pixels.size(); ++i) coverage.alpha[i] = static_cast<uint8_t>(pixels[i] >> 24);
  // The padded image in the object's units: a reach of 8 pixels at scale 2 adds 4 units on each
  // side.
  Rect haloLocal{local.x - reachX / made.x, local.y - reachY / made.y, widthPx / made.x, heightPx / made.y};
  for (auto& filter : obj.filters()) {
    SurfacePtr halo = makeGlowHalo(coverage, filter);
    if (!halo) continue;
    if (TexturePtr t = makeTexture(renderer_, halo.get())) {
      record.textures.push_back(ObjectTexture{.texture = std::move(t),
                                              .widthPx = widthPx,
                                              .heightPx = heightPx,
                                              .local = haloLocal,
                                              .serial = nextTextureSerial()});
    }
  }
  ++glowsMade_;
  // Content still waiting for its rasters: make the halo again once they are in.
  if (isContentComplete) record.signature = signature;
}

TreeDrawer::Stats TreeDrawer::stats() const {
  Stats s;
  // Filled first, as the byte total below starts from its bytesHeld.
  s.svgs = svgs_.stats();
  s.textTextures = texts_.count();
  s.bitmapTextures = bitmaps_.count();
  s.glowTextures = glows_.count();
  s.bytesHeld = s.svgs.bytesHeld + texts_.bytesHeld() + bitmaps_.bytesHeld() + glows_.bytesHeld();
  s.textRasters = textRasters_;
  s.glowsMade = glowsMade_;
  return s;
}

}  // namespace pf
