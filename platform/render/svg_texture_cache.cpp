/*
 * Finds a raster texture for each leaf drawn in a pass and has missing ones made, at once or by a
 * worker. A pass runs beginPass(), which takes in finished jobs, then quadFor() for each leaf,
 * then endPass(), which drops what has gone unused. Rasters are kept per drawing, so leaves
 * showing the same drawing share them, while motion and alpha history are kept per shape. The pass
 * counter serves as the clock: use is stamped with it, and age is measured against it.
 */
#include "platform/render/svg_texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pf {

namespace {

// A faded copy is made once the leaf has held its alpha this many draws (a fade changes it every draw).
constexpr int kAlphaSettleDraws = 2;

// The offset needs no comparing: within one entry planRaster() derives it from the same bounds and
// the linear part.
bool isSamePlan(const RasterPlan& p, const RasterPlan& q) {
  return p.widthPx == q.widthPx && p.heightPx == q.heightPx && hasSameLinearPart(p.toRaster, q.toRaster);
}

double angleOf(const Matrix& m) {
  return std::atan2(m.b, m.a);
}

// How far a raster is from the one a plan asks for: scale first, then turning.
double planDistance(const RasterPlan& have, const RasterPlan& want) {
  // The remainder folds the difference into half a turn either way, so 179 and -179 degrees count
  // as 2 degrees apart, not 358.
  double turn =
      std::abs(std::remainder(angleOf(have.toRaster) - angleOf(want.toRaster), 2 * 3.141592653589793));
  // Even half a turn adds only about 0.031, so turning mostly decides between rasters of nearly
  // equal scale.
  return scaleDistance(pixelScaleOf(have.toRaster), pixelScaleOf(want.toRaster)) + 0.01 * turn;
}

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
uint8_t alphaByte(double alpha) {
  return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

}  // namespace

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, RasterTiming timing)
    : renderer_(renderer), timing_(timing), worker_(std::make_unique<RasterWorker>()) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    makesFadedCopies_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SvgTextureCache::~SvgTextureCache() = default;

SvgTextureCache::Entry& SvgTextureCache::entryFor(const std::shared_ptr<const SvgDrawing>& drawing) {
  Entry& e = entries_[drawing.get()];
  // A freed drawing's address may be reused by a new one: its rasters must not show.
  if (e.drawing.lock() != drawing) {
    // This also empties the pending list, so a result still on its way for the old drawing finds
    // no match in beginPass() and is dropped.
    e = Entry{};
    e.drawing = drawing;
  }
  return e;
}

SvgTextureCache::Leaf& SvgTextureCache::leafFor(const Shape& shape) {
  Leaf& leaf = leaves_[&shape];
  // Comparing owners rather than locked pointers also tells two objects apart when the earlier one
  // has already expired.
  auto owner = shape.weak_from_this();
  // A new object at a freed one's address starts afresh.
  if (leaf.owner.owner_before(owner) || owner.owner_before(leaf.owner)) {
    leaf = Leaf{};
    leaf.owner = owner;
  }
  leaf.lastSeenPass = pass_;
  return leaf;
}

void SvgTextureCache::beginPass(bool isExact) {
  ++pass_;
  // Copies retired during the last pass were held until now because quads handed out in that pass
  // could still point at them.
  retired_.clear();
  isExactPass_ = isExact;
  hasUnsettledLeaves_ = false;
  for (auto& result : worker_->takeResults()) {
    auto owner = jobOwners_.find(result.id);
    // A result is dropped at whichever lookup fails: its entry may have been removed or started
    // afresh while the job ran.
    if (owner == jobOwners_.end()) continue;
    const SvgDrawing* key = owner->second;
    jobOwners_.erase(owner);
    auto it = entries_.find(key);
    if (it == entries_.end()) continue;
    Entry& e = it->second;
    auto pending =
        std::find_if(e.pending.begin(), e.pending.end(), [&](auto& p) { return p.jobId == result.id; });
    if (pending == e.pending.end()) continue;
    // Both values are copied out first, since the erase below destroys the pending record.
    RasterPlan plan = pending->plan;
    bool isFading = pending->isFading;
    e.pending.erase(pending);
    if (e.drawing.expired()) continue;
    if (!result.surface) {
      std::fprintf(stderr, "render: %s\n", result.error.c_str());
      // quadFor() shows nothing for a broken entry and endPass() keeps it while the drawing lives,
      // so a failing drawing is not rasterised again each frame.
      e.isBroken = true;
      continue;
    }
    addRaster(e, plan, std::move(result.surface), std::move(result.coverage), isFading);
  }
}

void SvgTextureCache::addRaster(Entry& entry, const RasterPlan& plan, SurfacePtr surface,
                                PixelCoverage coverage, bool isFading) {
  const bool isOpaque = coverage.isOpaque;
  auto texture = std::make_unique<RasterTexture>(renderer_, std::move(surface), makesFadedCopies_ && isFading,
                                                 std::move(coverage.rows));
  // Without a texture nothing is stored and the entry is not marked broken, so a later quadFor()
  // can ask again.
  if (!texture->isValid()) return;
  ++rastersMade_;
  entry.rasters.push_back(Raster{.plan = plan,
                                 .texture = std::move(texture),
                                 .serial = nextTextureSerial(),
                                 .isOpaque = isOpaque,
                                 .lastUsedPass = pass_});
}

// Returns the id of the job that will bring the raster, or 0 when there is nothing to wait for: in
// immediate timing the raster has been made, or has failed, by the time this returns.
uint64_t SvgTextureCache::request(Entry& entry, const std::shared_ptr<const SvgDrawing>& drawing,
                                  const RasterPlan& plan, bool isFading) {
  if (timing_ == RasterTiming::Immediate) {
    std::string error;
    if (SurfacePtr s = rasteriseSvg(*drawing, plan, &error)) {
      PixelCoverage coverage = measureCoverage(s.get());
      addRaster(entry, plan, std::move(s), std::move(coverage), isFading);
    } else {
      std::fprintf(stderr, "render: %s\n", error.c_str());
      entry.isBroken = true;
    }
    return 0;
  }
  for (auto& p : entry.pending)
    if (isSamePlan(p.plan, plan)) return p.jobId;  // already on its way
  uint64_t id = nextJobId_++;
  entry.pending.push_back(Pending{.jobId = id, .plan = plan, .isFading = isFading});
  // The address serves as a lookup key and is not dereferenced, so it may outlive the drawing.
  jobOwners_[id] = drawing.get();
  worker_->submit({.id = id, .drawing = drawing, .plan = plan});
  return id;
}

// Returns a raster with the same plan if there is one, else the closest by planDistance(), the
// earlier one on a tie; nullptr only when the entry has no rasters. The pointer holds until the
// raster list changes.
SvgTextureCache::Raster* SvgTextureCache::nearest(Entry& entry, const RasterPlan& plan) {
  Raster* best = nullptr;
  double bestDistance = 0;
  for (auto& r : entry.rasters) {
    if (isSamePlan(r.plan, plan)) return &r;
    double d = planDistance(r.plan, plan);
    if (!best || d < bestDistance) best = &r, bestDistance = d;
  }
  return best;
}

// Gives the raster with `alpha` multiplied into its pixels, reusing a copy made for the same alpha
// byte. The raster must still have its pixels, which quadFor() checks. On nullptr the caller draws
// the plain raster with its alpha instead.
const SvgTextureCache::Faded* SvgTextureCache::fadedTexture(Raster& raster, uint8_t alpha) {
  for (auto& f : raster.faded) {
    if (f.alpha == alpha) {
      f.lastUsedPass = pass_;
      return &f;
    }
  }
  SDL_Surface* source = raster.texture->pixels();
  SurfacePtr copy = makeArgbSurface(source->w, source->h);
  if (!copy) return nullptr;
  for (int y = 0; y < source->h; ++y) {
    const uint32_t* from = surfaceRow(source, y);
    uint32_t* to = surfaceRow(copy.get(), y);
    for (int x = 0; x < source->w; ++x) {
      // Rounded to nearest: a texel of alpha 200 at alpha 128 gives (25600 + 127) / 255 = 100. The
      // colour stays as it is because the pixels hold straight alpha.
      uint32_t a = ((from[x] >> 24) * alpha + 127) / 255;
      to[x] = (a << 24) | (from[x] & 0xFFFFFF);
    }
  }
  // Fading makes no transparent texel visible: the source's spans hold for the copy.
  auto texture =
      std::make_unique<RasterTexture>(renderer_, std::move(copy), false, raster.texture->rowSpans());
  if (!texture->isValid()) return nullptr;
  // At the limit the least recently used copy makes room. Its texture is retired instead of freed,
  // as a quad from earlier in this pass may be using it.
  if (raster.faded.size() >= kMaxFadedCopies) {
    auto oldest = std::min_element(raster.faded.begin(), raster.faded.end(),
                                   [](auto& p, auto& q) { return p.lastUsedPass < q.lastUsedPass; });
    retired_.push_back(std::move(oldest->texture));
    raster.faded.erase(oldest);
  }
  raster.faded.push_back(Faded{
      .alpha = alpha, .texture = std::move(texture), .serial = nextTextureSerial(), .lastUsedPass = pass_});
  return &raster.faded.back();
}

// Picks the nearest raster, asks for the exact one if the leaf's motion allows, then swaps in a
// faded copy where that applies. Returns nullopt when there is nothing to show; if a background
// job will change that, awaitedJob_ holds its id. Must run between beginPass() and endPass(),
// since it stamps what it uses with the current pass.
std::optional<SvgQuad> SvgTextureCache::quadFor(const Shape& shape, const Matrix& toTarget, double alpha) {
  awaitedJob_ = 0;
  const auto& drawing = shape.drawing();
  if (!drawing || drawing->bounds().isEmpty()) return std::nullopt;
  Entry& entry = entryFor(drawing);
  if (entry.isBroken) return std::nullopt;
  RasterPlan plan = planRaster(drawing->bounds(), toTarget);
  Leaf& leaf = leafFor(shape);
  // The new matrix has to be observed before isSettled() and wasResting are read below.
  leaf.settling.observe(toTarget);

  Raster* best = nearest(entry, plan);
  bool isExact = best && isSamePlan(best->plan, plan);
  if (!isExact) {
    bool isSettled = isExactPass_ || leaf.settling.isSettled();
    // A leaf in motion (a pinch, a turn, a bounce) is drawn from the nearest raster however far it
    // is from it, and rasterised anew once it rests: rasters made for the scales a gesture passes
    // through would be thrown away a few frames later. One that leaps from rest far from every
    // raster it has gets its own at once.
    bool isFarOff = !best || scaleDistance(pixelScaleOf(best->plan.toRaster), pixelScaleOf(plan.toRaster)) >
                                 kRescaleDistance;
    if (!best || isSettled || (leaf.settling.wasResting && isFarOff)) {
      uint64_t job = request(entry, drawing, plan, alphaByte(alpha) < 255);
      if (!best) awaitedJob_ = job;
      // Looked up again because an immediate request may have added the exact raster, and adding
      // to the list can make the earlier pointer stale.
      best = nearest(entry, plan);
      isExact = best && isSamePlan(best->plan, plan);
    }
    if (!isExact && !isSettled) hasUnsettledLeaves_ = true;
  }
  if (!best) return std::nullopt;
  // This stamp keeps the raster through endPass() and counts it as used in keepWithinBudget().
  best->lastUsedPass = pass_;

  // The matrix goes from raster pixels back to drawing units and on to the target, so a raster
  // made at scale 2 and shown at scale 3 is stretched by 1.5.
  SvgQuad quad{.raster = best->texture.get(),
               .serial = best->serial,
               .isOpaque = best->isOpaque,
               .widthPx = best->plan.widthPx,
               .heightPx = best->plan.heightPx,
               .rasterToTarget = toTarget * best->plan.toRaster.inverted(),
               .alpha = alpha,
               .isExact = isExact};
  uint8_t a = alphaByte(alpha);
  // The count restarts when the alpha byte changes: the draw that brings a new alpha counts 0 and
  // the next two make it 2, so the third draw at that alpha is the first to use a faded copy.
  if (a == leaf.alpha) {
    ++leaf.alphaStableDraws;
  } else {
    leaf.alpha = a;
    leaf.alphaStableDraws = 0;
  }
  if (makesFadedCopies_ && best->texture->pixels() && a < 255 &&
      (isExactPass_ || leaf.alphaStableDraws >= kAlphaSettleDraws)) {
    if (const Faded* faded = fadedTexture(*best, a)) {
      quad.raster = faded->texture.get();
      quad.serial = faded->serial;
      // The alpha is already in the copy's pixels, so drawing it with the leaf's alpha as well
      // would fade it twice; and being faded, it can no longer hide what lies below.
      quad.isOpaque = false;
      quad.alpha = 1;
    }
  }
  return quad;
}

// Replaces this cache's entries and leaves with those of `other`, which is left without any.
// Textures belong to a renderer, so each is rebuilt here from its pixels under a new serial.
void SvgTextureCache::adopt(SvgTextureCache& other) {
  retired_.clear();
  entries_ = std::move(other.entries_);
  other.entries_.clear();
  for (auto& [key, entry] : entries_) {
    for (Raster& r : entry.rasters) {
      // Made again for this renderer from the pixels; faded copies are made again when asked.
      r.faded.clear();
      // The spans are copied out because the texture holding them is replaced below.
      std::vector<RowSpan> spans = r.texture->rowSpans();
      auto texture =
          std::make_unique<RasterTexture>(renderer_, r.texture->takePixels(), false, std::move(spans));
      r.texture = std::move(texture);
      r.serial = nextTextureSerial();
    }
    std::erase_if(entry.rasters, [](const Raster& r) { return !r.texture->isValid(); });
  }
  leaves_ = std::move(other.leaves_);
  other.leaves_.clear();
  jobOwners_ = std::move(other.jobOwners_);
  other.jobOwners_.clear();
  // The worker comes over along with the job table and the pending lists, so the next beginPass()
  // here can match the results of jobs already running.
  std::swap(worker_, other.worker_);
  // New ids must start above those of the adopted jobs, or two jobs could share one.
  nextJobId_ = std::max(nextJobId_, other.nextJobId_);
  // Adopted rasters carry the other cache's pass numbers; with a lower counter here they would
  // seem used in the future and outstay their time.
  pass_ = std::max(pass_, other.pass_);
  rastersMade_ += other.rastersMade_;
}

void SvgTextureCache::endPass() {
  // A raster last used in pass 10 survives through pass 10 + kKeepUnusedPasses and goes in the one
  // after.
  auto isUnused = [&](uint64_t lastUsedPass) { return lastUsedPass + kKeepUnusedPasses < pass_; };
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.drawing.expired()) {
      it = entries_.erase(it);
      continue;
    }
    std::erase_if(e.rasters, [&](const Raster& r) { return isUnused(r.lastUsedPass); });
    for (auto& r : e.rasters)
      std::erase_if(r.faded, [&](const Faded& f) { return isUnused(f.lastUsedPass); });
    // An entry without rasters stays while a job is pending, so that the result finds it, or when
    // broken, so that the failure is remembered.
    if (e.rasters.empty() && e.pending.empty() && !e.isBroken) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(
      leaves_, [&](const auto& kv) { return kv.second.owner.expired() || isUnused(kv.second.lastSeenPass); });
  // Runs last, so that the budget is spent on what survived the age limit.
  keepWithinBudget();
}

void SvgTextureCache::keepWithinBudget() {
  size_t bytes = 0, usedBytes = 0;
  // Bytes are split by whether the raster was used in this pass; only those that were not are
  // limited.
  for (auto& [key, e] : entries_)
    for (auto& r : e.rasters) (r.lastUsedPass < pass_ ? bytes : usedBytes) += bytesOf(r);
  // The allowance grows with what is in use, up to a fixed cap. When this pass used no raster it
  // is 0, and the unused ones all go.
  size_t budget = std::min(kUnusedBudgetBytes, static_cast<size_t>(kUnusedBudgetShare * double(usedBytes)));
  while (bytes > budget) {
    Entry* owner = nullptr;
    size_t index = 0;
    for (auto& [key, e] : entries_) {
      for (size_t i = 0; i < e.rasters.size(); ++i) {
        uint64_t used = e.rasters[i].lastUsedPass;
        // Finds the least recently used raster across the drawings, passing over those of this
        // pass, whose textures the quads just handed out point at.
        if (used < pass_ && (!owner || used < owner->rasters[index].lastUsedPass)) owner = &e, index = i;
      }
    }
    if (!owner) return;  // everything held is on screen
    size_t freed = bytesOf(owner->rasters[index]);
    owner->rasters.erase(owner->rasters.begin() + static_cast<ptrdiff_t>(index));
    // The subtraction is capped so that the unsigned count cannot wrap round and keep the loop
    // going.
    bytes -= std::min(bytes, freed);
  }
}

size_t SvgTextureCache::bytesOf(const Raster& r) {
  size_t bytes = r.texture->bytesHeld();
  for (const Faded& f : r.faded) bytes += f.texture->bytesHeld();
  return bytes;
}

SvgTextureCache::Stats SvgTextureCache::stats() const {
  Stats s;
  s.rastersMade = rastersMade_;
  for (auto& [key, e] : entries_) {
    for (auto& r : e.rasters) {
      // Counts rasters alone; faded copies have their own count, while the bytes cover both.
      ++s.texturesHeld;
      s.fadedTexturesHeld += static_cast<int>(r.faded.size());
      s.bytesHeld += bytesOf(r);
    }
  }
  return s;
}

}  // namespace pf
