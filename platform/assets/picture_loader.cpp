#include "platform/assets/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/assets/asset_paths.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/thread_exit.h"

namespace pf {

namespace {
Runtime& requiredRuntime(Runtime* given) {
  assert(given && "a picture loader needs its runtime");
  return *given;
}
}  // namespace

std::shared_ptr<BitmapData> decodePictureFile(const std::filesystem::path& file, std::string& error) {
  // SDL_image initialises its PNG support lazily; do it once, not racing between workers.
  static std::once_flag pngReady;
  std::call_once(pngReady, [] { IMG_Init(IMG_INIT_PNG); });
  atThreadExit(SDL_TLSCleanup);  // SDL keeps its error text per thread, also on workers
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!source) {
    error = std::string("cannot open ") + file.string() + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_Surface* decoded = IMG_Load_RW(source, 1);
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
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(y) * argb->pitch);
    std::memcpy(data->pixels().data() + static_cast<size_t>(y) * argb->w, row, sizeof(uint32_t) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return data;
}

PictureLoader::PictureLoader(PictureLoaderOptions options)
    : runtime_(requiredRuntime(options.runtime)), assetsDir_(std::move(options.assetsDir)) {}

void PictureLoader::unload() {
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
  const AssetPath path = resolveAssetPath(assetsDir_, relativePath);
  runtime_.runInBackground([self, number, path]() -> std::function<void()> {
    std::string error;
    std::shared_ptr<BitmapData> data;
    if (!path.isValid()) {
      error = path.error;
    } else {
      data = decodePictureFile(path.file, error);
    }
    if (!error.empty()) error = path.label + ": " + error;
    return [self, number, data = std::move(data), error = std::move(error)]() mutable {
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
  state_ = State::Loaded;
  onComplete.emit();
}

}  // namespace pf
