/*
 * Turns PNG bytes into pixel data and shows the result as a child of a display container. A load
 * resolves its path on the calling thread, reads and decodes on a worker, and hands back a closure
 * that runs on the display thread and ends in finish(). Loader state is touched only outside the
 * worker's part, so it needs no lock. The load counter ties each closure to the request that
 * started it.
 */
#include "platform/assets/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/assets/asset_paths.h"
#include "platform/files/png_header.h"
#include "platform/files/regular_file.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/thread_exit.h"

namespace pf {

namespace {
// Called from the initializer list because runtime_ is a reference and is bound before the
// constructor body could check the pointer.
Runtime& requiredRuntime(Runtime* given) {
  assert(given && "a picture loader needs its runtime");
  return *given;
}
}  // namespace

std::shared_ptr<BitmapData> decodePicture(std::string_view bytes, const std::string& label,
                                          std::string& error) {
  // SDL_image initialises its PNG support lazily; do it once, not racing between workers.
  static std::once_flag pngReady;
  std::call_once(pngReady, [] { IMG_Init(IMG_INIT_PNG); });
  atThreadExit(SDL_TLSCleanup);  // SDL keeps its error text per thread, also on workers
  // Checked for the size it declares before any pixel is decoded: a stranger's file in place of a
  // picture can declare far more than it holds.
  const std::optional<PngHeader> header = readPngHeader(bytes);
  if (!header) {
    error = label + " is not a PNG picture";
    return nullptr;
  }
  if (std::string tooLarge = pictureSizeProblem(*header); !tooLarge.empty()) {
    error = label + " " + tooLarge;
    return nullptr;
  }
  // SDL reads straight from the caller's memory without copying it, so bytes must stay alive until
  // the source is closed.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    error = "cannot read " + label + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_Surface* decoded = IMG_LoadPNG_RW(source);
  // IMG_LoadPNG_RW leaves the source open, so it is closed here whether or not decoding worked.
  SDL_RWclose(source);
  if (!decoded) {
    error = std::string("not a picture that can be decoded (") + IMG_GetError() + ")";
    return nullptr;
  }
  // ARGB8888 surfaces hold 0xAARRGGBB words with straight alpha: the layout of BitmapData.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!argb) {
    error = std::string("cannot convert the picture (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto data = std::make_shared<BitmapData>(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are copied one at a time because pitch counts bytes and may include padding, while the
    // destination is packed. At width 3, row 2 starts at destination pixel 6 and takes 12 bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(y) * argb->pitch);
    std::memcpy(data->pixels().data() + static_cast<size_t>(y) * argb->w, row, sizeof(uint32_t) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return data;
}

std::shared_ptr<BitmapData> decodePictureFile(const std::filesystem::path& file, std::string& error) {
  FileRead read = readRegularFile(file, kMaxPictureFileBytes);
  if (!read.isOk()) {
    error = read.problem;
    return nullptr;
  }
  return decodePicture(read.bytes, file.string(), error);
}

PictureLoader::PictureLoader(PictureLoaderOptions options)
    : runtime_(requiredRuntime(options.runtime)), assets_(std::move(options.assets)) {
  assert(assets_ && "a picture loader needs the installed files");
}

void PictureLoader::unload() {
  // Makes the report of a load still running stale. If load A holds number 1 and load B raises the
  // counter to 2, A's closure sees 1 against 2 and returns.
  ++loadNumber_;
  if (bitmap_) removeChild(bitmap_.get());
  bitmap_.reset();
  errorMessage_.clear();
  state_ = State::Idle;
}

void PictureLoader::load(const std::string& relativePath) {
  unload();
  state_ = State::Loading;
  const uint64_t number = loadNumber_;
  std::weak_ptr<PictureLoader> self = std::static_pointer_cast<PictureLoader>(shared_from_this());
  const AssetPath path = resolveAssetPath(relativePath);
  // The worker gets copies and a weak pointer, so a running load does not keep the loader alive.
  // An invalid path also fails through here, so onError never fires inside load().
  runtime_.runInBackground([self, number, path, assets = assets_]() -> std::function<void()> {
    std::string error;
    std::shared_ptr<BitmapData> data;
    if (!path.isValid()) {
      error = path.error;
    } else if (FileRead read = assets->read(path.label, kMaxPictureFileBytes); !read.isOk()) {
      error = read.problem;
    } else {
      data = decodePicture(read.bytes, assets->where() + "/" + path.label, error);
    }
    if (!error.empty()) error = path.label + ": " + error;
    return [self, number, data = std::move(data), error = std::move(error)]() mutable {
      // The locked pointer also keeps the loader alive while its signal handlers run.
      auto loader = self.lock();
      if (!loader || loader->loadNumber_ != number) return;
      loader->finish(std::move(data), std::move(error));
    };
  });
}

void PictureLoader::finish(std::shared_ptr<BitmapData> data, std::string error) {
  if (!data) {
    state_ = State::Failed;
    errorMessage_ = std::move(error);
    std::fprintf(stderr, "assets: cannot load picture: %s\n", errorMessage_.c_str());
    onError.emit(errorMessage_);
    return;
  }
  bitmap_ = std::make_shared<Bitmap>(std::move(data));
  addChild(bitmap_);
  // Set before the signal so that handlers already see the final state and the bitmap.
  state_ = State::Loaded;
  onComplete.emit();
}

}  // namespace pf
