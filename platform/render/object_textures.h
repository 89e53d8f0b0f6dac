#pragma once
// Textures that belong to one display object each (a text field's text, a bitmap's pixels, a glow's
// halo), made again when what they show changes. Records of freed objects, and those unused for a
// while, are released.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/sdl_handles.h"

namespace pf {

struct ObjectTexture {
  TexturePtr texture;
  int widthPx = 0, heightPx = 0;
  Rect local;             // the area the texture covers, in the object's coordinates
  uint64_t serial = 0;    // what the texture shows (see nextTextureSerial)
  bool isOpaque = false;  // every texel has alpha 255
};

struct ObjectTextureRecord {
  std::weak_ptr<const DisplayObject> owner;
  uint64_t signature = 0;      // of what the textures show; 0 means nothing made yet
  PixelScale scale;            // the scale they were made at
  TransformSettling settling;  // of the scale the object shows at
  std::vector<ObjectTexture> textures;
  uint64_t lastUsedPass = 0;
};

class ObjectTextures {
 public:
  // The record of `obj`, fresh when the address belonged to an object since freed.
  ObjectTextureRecord& recordFor(const DisplayObject& obj, uint64_t pass);
  void releaseUnused(uint64_t pass, uint64_t keepPasses);
  size_t count() const { return records_.size(); }
  size_t bytesHeld() const;

 private:
  std::unordered_map<const DisplayObject*, ObjectTextureRecord> records_;
};

// Whether a texture made at `made` should be made again for an object now shown at `shown`.
bool shouldRemake(PixelScale made, const TransformSettling& shown);

// A small running hash for signatures.
struct SignatureHash {
  uint64_t value = 1469598103934665603ull;
  void add(const void* data, size_t size);
  void add(double v) { add(&v, sizeof v); }
  void add(uint64_t v) { add(&v, sizeof v); }
  void add(const std::string& s) {
    add(static_cast<uint64_t>(s.size()));
    add(s.data(), s.size());
  }
};

}  // namespace pf
