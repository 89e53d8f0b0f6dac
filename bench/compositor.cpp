// The software compositor's row copies against pixman's compositing (premultiplied OVER, with its
// own SSE2 and NEON paths) and SDL's own drawing, on the same frames: a dish package's drawings
// rasterised as the dish screen shows them (the dish fitted to a 1080 x 1920 screen), blended over
// its background stretched to the whole frame and copied opaque. Every figure is timed beside a
// plain memcpy of one 1080 x 1920 frame, interleaved iteration by iteration ("memcpy_ms", "ratio").
// BM_PixelsAgainstSdl counts how far each way's pixels are from SDL's own.
//
// Under an emulator (the aarch64 build under qemu) only the ratios between ways mean anything.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if defined(COOKING_HAVE_PIXMAN)
#include <pixman.h>
#endif

#include "platform/assets/package_reader.h"
#include "platform/render/row_blend.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/soft_compositor.h"
#include "platform/render/svg_raster.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kFrameW = 1080, kFrameH = 1920;
constexpr size_t kMostLayers = 40;

double secondsSince(SteadyClock::time_point since) {
  return std::chrono::duration<double>(SteadyClock::now() - since).count();
}

struct Layer {
  pf::SurfacePtr pixels;  // straight alpha, as the app's rasters are
  SDL_Rect at{};
  bool isOpaque = false;
  std::vector<uint32_t> premultiplied;  // for pixman, made once as a raster would be
};

// A dish frame: its background opaque over the whole frame, then its drawings blended, each where
// a deterministic walk over the frame puts it (partly overlapping, as a dish's layers do).
struct Frame {
  std::vector<Layer> layers;

  explicit Frame(const std::string& package) {
    auto read = pf::readPackageFile(std::string(COOKING_ASSETS_DIR) + "/DATA/" + package + ".pkg.json",
                                    "DATA/" + package + ".pkg.json", pf::singleThreadReadOptions(false));
    if (!read.isOk()) return;
    const auto& drawings = read.package->drawings;
    auto background = drawings.find("background");
    if (background == drawings.end()) return;
    const pf::Rect& page = background->second->bounds();
    Layer back;
    back.pixels = pf::rasteriseSvg(*background->second, pf::planStretched(page, kFrameW, kFrameH));
    if (!back.pixels) return;
    for (int y = 0; y < kFrameH; ++y)
      for (int x = 0; x < kFrameW; ++x) pf::surfaceRow(back.pixels.get(), y)[x] |= 0xFF000000u;
    back.at = {0, 0, kFrameW, kFrameH};
    back.isOpaque = true;
    layers.push_back(std::move(back));
    // The dish screen fits the page's width to the screen's.
    const double scale = kFrameW / page.width;
    uint32_t walk = 12345;
    for (const auto& [id, drawing] : drawings) {
      if (layers.size() > kMostLayers) break;
      if (id == "background" || id.find("_icon") != std::string::npos) continue;
      Layer layer;
      layer.pixels =
          pf::rasteriseSvg(*drawing, pf::planRaster(drawing->bounds(), pf::Matrix{scale, 0, 0, scale, 0, 0}));
      if (!layer.pixels || layer.pixels->w > kFrameW || layer.pixels->h > kFrameH) continue;
      walk = walk * 1103515245u + 12345u;
      int x = int((walk >> 8) % uint32_t(kFrameW - layer.pixels->w + 1));
      walk = walk * 1103515245u + 12345u;
      int y = int((walk >> 8) % uint32_t(kFrameH - layer.pixels->h + 1));
      layer.at = {x, y, layer.pixels->w, layer.pixels->h};
      layers.push_back(std::move(layer));
    }
    for (Layer& l : layers) {
      l.premultiplied.resize(size_t(l.at.w) * l.at.h);
      for (int y = 0; y < l.at.h; ++y) {
        const uint32_t* row = pf::surfaceRow(l.pixels.get(), y);
        for (int x = 0; x < l.at.w; ++x) {
          uint32_t p = row[x], a = p >> 24;
          auto channel = [&](int shift) { return ((((p >> shift) & 255u) * a + 127) / 255) << shift; };
          l.premultiplied[size_t(y) * l.at.w + x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
      }
    }
  }
  long long blendedPixels() const {
    long long n = 0;
    for (size_t i = 1; i < layers.size(); ++i) n += (long long)layers[i].at.w * layers[i].at.h;
    return n;
  }
};

const Frame& frameOf(const std::string& package) {
  static std::map<std::string, std::unique_ptr<Frame>> frames;
  auto& f = frames[package];
  if (!f) f = std::make_unique<Frame>(package);
  return *f;
}

// One way of drawing a frame onto a 1080 x 1920 ARGB8888 target.
class Way {
 public:
  virtual ~Way() = default;
  virtual void draw(const Frame& frame, SDL_Surface* target) = 0;
};

// The compositor's rows: copied, or blended by `blend`.
class CompositorRows : public Way {
 public:
  explicit CompositorRows(pf::RowBlend blend) : blend_(blend) {}
  void draw(const Frame& frame, SDL_Surface* target) override {
    for (const Layer& l : frame.layers) {
      for (int y = 0; y < l.at.h; ++y) {
        const uint32_t* src = pf::surfaceRow(l.pixels.get(), y);
        uint32_t* dst = pf::surfaceRow(target, l.at.y + y) + l.at.x;
        if (l.isOpaque) {
          pf::copyRowLikeSdl(src, dst, l.at.w, true);
        } else {
          blend_(src, dst, l.at.w);
        }
      }
    }
  }

 private:
  pf::RowBlend blend_;
};

// SDL's software renderer, as the app draws when the compositor is off.
class SdlRenderer : public Way {
 public:
  void draw(const Frame& frame, SDL_Surface* target) override {
    if (target != target_) {
      textures_.clear();
      renderer_.reset(SDL_CreateSoftwareRenderer(target));
      target_ = target;
      for (const Layer& l : frame.layers) {
        textures_.push_back(pf::makeTexture(renderer_.get(), l.pixels.get()));
        SDL_SetTextureBlendMode(textures_.back().get(),
                                l.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      }
    }
    for (size_t i = 0; i < frame.layers.size(); ++i)
      SDL_RenderCopy(renderer_.get(), textures_[i].get(), nullptr, &frame.layers[i].at);
    SDL_RenderFlush(renderer_.get());
  }

 private:
  SDL_Surface* target_ = nullptr;
  pf::RendererPtr renderer_;
  std::vector<pf::TexturePtr> textures_;
};

// SDL's blitter itself, without its renderer's set-up for each copy.
class SdlBlit : public Way {
 public:
  void draw(const Frame& frame, SDL_Surface* target) override {
    for (const Layer& l : frame.layers) {
      SDL_SetSurfaceBlendMode(l.pixels.get(), l.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_Rect at = l.at;
      SDL_BlitSurface(l.pixels.get(), nullptr, target, &at);
    }
  }
};

#if defined(COOKING_HAVE_PIXMAN)
// pixman: the background copied (SRC), every drawing composited OVER from its premultiplied pixels.
class Pixman : public Way {
 public:
  ~Pixman() override { release(); }
  void draw(const Frame& frame, SDL_Surface* target) override {
    if (target != target_) {
      release();
      target_ = target;
      dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, target->h,
                                      static_cast<uint32_t*>(target->pixels), target->pitch);
      for (const Layer& l : frame.layers)
        sources_.push_back(pixman_image_create_bits(
            PIXMAN_a8r8g8b8, l.at.w, l.at.h, const_cast<uint32_t*>(l.premultiplied.data()), l.at.w * 4));
    }
    for (size_t i = 0; i < frame.layers.size(); ++i) {
      const Layer& l = frame.layers[i];
      pixman_image_composite32(l.isOpaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, sources_[i], nullptr, dst_, 0, 0,
                               0, 0, l.at.x, l.at.y, l.at.w, l.at.h);
    }
  }

 private:
  void release() {
    for (auto* s : sources_) pixman_image_unref(s);
    sources_.clear();
    if (dst_) pixman_image_unref(dst_);
    dst_ = nullptr;
  }
  SDL_Surface* target_ = nullptr;
  pixman_image_t* dst_ = nullptr;
  std::vector<pixman_image_t*> sources_;
};
#endif

pf::BlendFormula formulaHere() {
  return pf::sdlBlendFormula(SDL_PIXELFORMAT_ARGB8888).value_or(pf::BlendFormula::ShiftEachTerm);
}

// Every way by name; "ours" is the compositor's own choice, the others name its kernels.
std::unique_ptr<Way> makeWay(const std::string& name) {
  if (name == "sdl-renderer") return std::make_unique<SdlRenderer>();
  if (name == "sdl-blit") return std::make_unique<SdlBlit>();
#if defined(COOKING_HAVE_PIXMAN)
  if (name == "pixman") return std::make_unique<Pixman>();
#endif
  if (name == "ours") return std::make_unique<CompositorRows>(pf::fastestRowBlend(formulaHere()));
  for (pf::BlendKernel k : pf::availableBlendKernels())
    if (name == std::string("ours-") + pf::blendKernelName(k))
      return std::make_unique<CompositorRows>(pf::rowBlend(formulaHere(), k));
  return nullptr;
}

void BM_Frame(benchmark::State& state, const std::string& package, const std::string& wayName) {
  const Frame& frame = frameOf(package);
  std::unique_ptr<Way> way = makeWay(wayName);
  if (frame.layers.size() < 2 || !way) {
    state.SkipWithError("no frame or no such way here");
    return;
  }
  pf::SurfacePtr target = pf::makeArgbSurface(kFrameW, kFrameH);
  std::vector<uint32_t> from(size_t(kFrameW) * kFrameH, 0xFF808080u), to(from.size());
  double memcpySeconds = 0, waySeconds = 0;
  for (auto _ : state) {
    auto start = SteadyClock::now();
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::ClobberMemory();
    memcpySeconds += secondsSince(start);
    start = SteadyClock::now();
    way->draw(frame, target.get());
    benchmark::ClobberMemory();
    double seconds = secondsSince(start);
    waySeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["memcpy_ms"] = memcpySeconds * 1000 / double(state.iterations());
  state.counters["ratio"] = waySeconds / memcpySeconds;
  state.counters["layers"] = double(frame.layers.size());
  state.counters["blended_Mpx"] = double(frame.blendedPixels()) / 1e6;
}

// How far each way's pixels are from SDL's renderer's on the same frame: differing pixels, the
// largest difference of one channel, and the mean difference over the differing channels.
void BM_PixelsAgainstSdl(benchmark::State& state, const std::string& package, const std::string& wayName) {
  const Frame& frame = frameOf(package);
  std::unique_ptr<Way> way = makeWay(wayName);
  if (frame.layers.size() < 2 || !way) {
    state.SkipWithError("no frame or no such way here");
    return;
  }
  pf::SurfacePtr bySdl = pf::makeArgbSurface(kFrameW, kFrameH), byWay = pf::makeArgbSurface(kFrameW, kFrameH);
  SdlRenderer sdl;
  for (auto _ : state) {
    sdl.draw(frame, bySdl.get());
    way->draw(frame, byWay.get());
  }
  long long differingPixels = 0, differingChannels = 0, differenceSum = 0;
  int largest = 0;
  for (int y = 0; y < kFrameH; ++y) {
    const uint32_t *a = pf::surfaceRow(bySdl.get(), y), *b = pf::surfaceRow(byWay.get(), y);
    for (int x = 0; x < kFrameW; ++x) {
      if (a[x] == b[x]) continue;
      ++differingPixels;
      for (int shift = 0; shift < 32; shift += 8) {
        int d = std::abs(int((a[x] >> shift) & 255u) - int((b[x] >> shift) & 255u));
        if (d == 0) continue;
        ++differingChannels;
        differenceSum += d;
        largest = std::max(largest, d);
      }
    }
  }
  state.counters["differing_pixels"] = double(differingPixels);
  state.counters["differing_share"] = double(differingPixels) / (double(kFrameW) * kFrameH);
  state.counters["largest_channel_difference"] = largest;
  state.counters["mean_difference"] =
      differingChannels ? double(differenceSum) / double(differingChannels) : 0;
}

const char* const kPackages[] = {"burgerView", "cakeView"};

int registerAll() {
  std::vector<std::string> ways = {"sdl-renderer", "sdl-blit", "ours"};
  for (pf::BlendKernel k : pf::availableBlendKernels())
    ways.push_back(std::string("ours-") + pf::blendKernelName(k));
#if defined(COOKING_HAVE_PIXMAN)
  ways.push_back("pixman");
#endif
  for (const char* package : kPackages) {
    for (const std::string& way : ways) {
      benchmark::RegisterBenchmark(("BM_Frame/" + std::string(package) + "/" + way).c_str(), BM_Frame,
                                   package, way)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.5);
      if (way != "sdl-renderer")
        benchmark::RegisterBenchmark(("BM_PixelsAgainstSdl/" + std::string(package) + "/" + way).c_str(),
                                     BM_PixelsAgainstSdl, package, way)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
  }
  return 0;
}
const int registered = registerAll();

}  // namespace

BENCHMARK_MAIN();
