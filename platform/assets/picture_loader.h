#pragma once
// A container that shows a picture file (PNG) once it has loaded. The file is read and decoded on a
// worker thread into straight-alpha ARGB; the Bitmap child, then onComplete (or onError), arrive on
// the display thread. Place, scale and add the loader before the picture arrives; the picture then
// shows at the loader's (0, 0) at its pixel size. Must be owned by a shared pointer (make_shared).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/files/asset_source.h"

namespace pf {

class Runtime;

struct PictureLoaderOptions {
  Runtime* runtime = nullptr;  // required, and must outlive the loader
  Assets assets;               // required: the installed files the picture path names one of
};

// Decodes a picture's file bytes (blocking): for worker threads and tools. Only a PNG within the
// picture caps (platform/files/png_header.h) is decoded; nullptr with `error` set on failure, naming
// the picture by `label`.
std::shared_ptr<BitmapData> decodePicture(std::string_view bytes, const std::string& label,
                                          std::string& error);
// The same for a picture file outside the installed files (a screenshot), read by the regular-file rule.
std::shared_ptr<BitmapData> decodePictureFile(const std::filesystem::path& file, std::string& error);

class PictureLoader : public Container {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  explicit PictureLoader(PictureLoaderOptions options);

  // Starts loading `relativePath` (with its extension, e.g. "moreApp/icon1.png") under the installed
  // files. A picture shown or loading before is dropped; its reports never come.
  void load(const std::string& relativePath);
  // Drops the picture and abandons a load in progress.
  void unload();

  State state() const { return state_; }
  // The loaded picture's child and pixels, else nullptr.
  const Ref<Bitmap>& bitmap() const { return bitmap_; }
  const std::string& errorMessage() const { return errorMessage_; }

  Signal<> onComplete;
  Signal<const std::string&> onError;

 private:
  void finish(std::shared_ptr<BitmapData> data, std::string error);

  Runtime& runtime_;
  Assets assets_;
  State state_ = State::Idle;
  uint64_t loadNumber_ = 0;  // tells the current load's report from abandoned ones
  Ref<Bitmap> bitmap_;
  std::string errorMessage_;
};

}  // namespace pf
