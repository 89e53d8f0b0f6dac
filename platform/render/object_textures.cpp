/*
 * Keeps texture records by object address, ages them out, and judges when a raster's scale is
 * stale. The pass stamped at each lookup is what spares a record from release.
 */
#include "platform/render/object_textures.h"

namespace pf {

ObjectTextureRecord& ObjectTextures::recordFor(const DisplayObject& obj, uint64_t pass) {
  ObjectTextureRecord& r = records_[&obj];
  auto owner = obj.weak_from_this();
  // When neither owner orders before the other, both share one control block. Otherwise a new
  // object has taken a freed one's address, and its old textures must not show.
  if (r.owner.owner_before(owner) || owner.owner_before(r.owner) || r.owner.expired()) {
    r = ObjectTextureRecord{};
    r.owner = owner;
  }
  r.lastUsedPass = pass;
  return r;
}

void ObjectTextures::releaseUnused(uint64_t pass, uint64_t keepPasses) {
  std::erase_if(records_, [&](const auto& kv) {
    // Used at pass 10 with keepPasses 5, a record survives pass 15 and goes at 16.
    return kv.second.owner.expired() || kv.second.lastUsedPass + keepPasses < pass;
  });
}

size_t ObjectTextures::bytesHeld() const {
  size_t bytes = 0;
  for (auto& [key, r] : records_)
    for (auto& t : r.textures) bytes += static_cast<size_t>(t.widthPx) * t.heightPx * 4;
  return bytes;
}

bool shouldRemake(PixelScale made, const TransformSettling& shown) {
  double d = scaleDistance(made, shown.lastScale());
  if (d < 0.01) return false;
  // In motion it is drawn stretched until it rests, unless it leapt far from rest.
  return (d > kRescaleDistance && shown.wasResting) || shown.isSettled();
}

void SignatureHash::add(const void* data, size_t size) {
  auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    value ^= bytes[i];
    value *= 1099511628211ull;
  }
}

}  // namespace pf
