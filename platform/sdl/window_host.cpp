#include "platform/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/backends/desktop/desktop_services.h"
#include "platform/device/device_profile.h"
#include "platform/device/window_full_screen.h"
#include "platform/host/host_front_end.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"
#include "platform/sdl/desktop_data_dir.h"
#include "platform/sdl/desktop_language.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/host_events.h"
#include "platform/sdl/host_window.h"

namespace pf {

namespace {

namespace fs = std::filesystem;

// While nothing changes the loop sleeps until the next timer is due, waking at least this often.
constexpr double kIdleFrameIntervalMs = 1000;
// The first frame is shown once every raster of it is drawn (not text over empty artwork), or after
// this long at the latest.
constexpr double kFirstFrameWaitMs = 2000;

// A software renderer off screen at the window's size and view, which lists the first frame and so
// asks for its rasters while the window's own renderer is being made.
class OffscreenLister {
 public:
  OffscreenLister(HostFrontEnd& host, const LetterboxView& view, SizePx output) {
    surface_ = makeArgbSurface(std::max(1, output.widthPx), std::max(1, output.heightPx));
    if (surface_) sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_) return;
    renderer_ = std::make_unique<StageRenderer>(sdl_.get(), host.render().fonts(),
                                                StageRendererDef{.rasterTiming = RasterTiming::Background});
    renderer_->setViewMatrix(view.stageToOutput());
    renderer_->isNextFrameComplete(host.stage());
  }
  ~OffscreenLister() {
    renderer_.reset();  // before the SDL renderer it lists with
  }
  bool isReady() const { return renderer_ != nullptr; }
  StageRenderer& renderer() { return *renderer_; }

 private:
  SurfacePtr surface_;
  RendererPtr sdl_;
  std::unique_ptr<StageRenderer> renderer_;
};

class WindowSession {
 public:
  // `options` name the language and the data folder (the host fills in the desktop's own).
  WindowSession(const HostOptions& options, Assets assets)
      : host_(HostFrontEndDef{.options = options,
                              .assets = std::move(assets),
                              .clock = HostClockKind::Real,
                              .makeServices = makeDesktopServices}),
        window_(HostWindowDef{.title = "Cooking",
                              .stage = stageSize(host_.deviceStage()),
                              .isStageTurned = host_.deviceStage().isTurned}),
        pacer_(host_.runtime().frameIntervalMs(), false) {
    if (!host_.render().isReady()) std::fprintf(stderr, "cooking: %s\n", host_.render().error().c_str());
  }

  ~WindowSession() {
    events_.reset();
    host_.close();  // the app goes before the services it uses and the renderer that drew it
    renderer_.reset();
  }

  bool hasWindow() const { return window_.hasWindow(); }
  bool isReady() const { return window_.isReady() && renderer_; }
  const std::string& error() const { return window_.error(); }

  // Makes the app in the window, then the window's renderer: where that may take long (GL), the
  // first frame's rasters are made meanwhile.
  void startApp(const AppFactory& factory) {
    const double startMs = clock().nowMs();
    host_.startApp(factory);
    if (host_.app()) stats_.noteAppMade(clock().nowMs() - startMs, host_.app()->startUpWaitMs());
    std::unique_ptr<OffscreenLister> lister;
    if (window_.willTryAccelerated())
      lister = std::make_unique<OffscreenLister>(host_, window_.view(), window_.pixelSize());
    if (!window_.makeRenderer()) return;
    makeStageRenderer();
    if (lister && lister->isReady()) renderer_->adoptRasters(lister->renderer());
    pacer_ = FramePacer(host_.runtime().frameIntervalMs(), window_.isVsync());
    services().fullScreen().setWindowSwitch([this](bool isOn) { return window_.setFullScreen(isOn); });
    events_ = std::make_unique<HostEvents>(HostEventsDef{.runtime = host_.runtime(),
                                                         .application = services().application(),
                                                         .toggleFullScreen = [this] { toggleFullScreen(); }});
    updateView();
    int widthPx = 0, heightPx = 0;
    SDL_GetWindowSize(window_.window(), &widthPx, &heightPx);
    const DeviceStage& device = host_.deviceStage();
    std::fprintf(stderr, "window: %dx%d showing the %dx%d stage of %s%s, renderer %s%s\n", widthPx, heightPx,
                 device.stage.widthPx, device.stage.heightPx, host_.profile().name.c_str(),
                 device.isTurned ? " turned (held sideways)" : "", window_.rendererName().c_str(),
                 window_.isVsync() ? " with vsync" : "");
  }

  void run() {
    bool isBusy = true;
    while (!runtime().isQuitRequested()) {
      waitForFrame(isBusy);
      if (runtime().isQuitRequested()) break;
      isBusy = runFrame();
    }
  }

 private:
  static SizePx stageSize(const DeviceStage& device) { return {device.stage.widthPx, device.stage.heightPx}; }
  static int64_t pixelsOf(const std::vector<SDL_Rect>& areas) {
    int64_t px = 0;
    for (const SDL_Rect& a : areas) px += int64_t(a.w) * a.h;
    return px;
  }
  Runtime& runtime() { return host_.runtime(); }
  const Clock& clock() const { return host_.clock(); }
  Stage& stage() { return host_.stage(); }
  DesktopServices& services() { return host_.servicesAs<DesktopServices>(); }

  // Sleeps until the next frame is due, handling events meanwhile. A busy scene gets the next
  // frame on the pacer's grid; an idle one waits for input that reaches the app or the next timer.
  void waitForFrame(bool& isBusy) {
    double deadlineMs = isBusy ? pacer_.nextFrameDueMs() : clock().nowMs() + kIdleFrameIntervalMs;
    if (auto timerDueMs = runtime().nextTimerDueMs(); !isBusy && timerDueMs)
      deadlineMs = std::min(deadlineMs, *timerDueMs);
    if (events_->isPinching()) deadlineMs = std::min(deadlineMs, events_->pinchReleaseDueMs());
    for (;;) {
      double remainingMs = deadlineMs - clock().nowMs();
      SDL_Event event;
      bool hasEvent = remainingMs > 0 ? SDL_WaitEventTimeout(&event, int(std::ceil(remainingMs))) == 1
                                      : SDL_PollEvent(&event) == 1;
      if (!hasEvent) {
        if (remainingMs <= 0 || clock().nowMs() >= deadlineMs) return;
        continue;
      }
      const double handleStartMs = clock().nowMs();
      EventEffect effect = events_->handle(event, view_);
      if (effect == EventEffect::AppInput)
        stats_.noteInput(event.common.timestamp, clock().nowMs() - handleStartMs);
      if (effect == EventEffect::WindowChanged) {
        updateView();
        isViewStale_ = true;
      }
      if (runtime().isQuitRequested()) return;
      if (effect != EventEffect::None && !isBusy) {
        isBusy = true;
        deadlineMs = pacer_.nextFrameDueMs();
      }
    }
  }

  // One frame of the app and, when something drawn changed, of the window. Returns whether the
  // scene is busy: it changed, or work is waiting that will change it.
  bool runFrame() {
    events_->update();
    double startMs = clock().nowMs();
    pacer_.noteFrameStart(startMs);
    runtime().runFrame();
    double updatedMs = clock().nowMs();
    bool isMinimised = (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MINIMIZED) != 0;
    bool hasDrawn = false;
    if (!isMinimised && window_.needsNewSurface() && !renewSurface()) return false;
    if (!isMinimised && (isViewStale_ || renderer_->needsRedraw(stage()))) {
      if (!hasShownFirstFrame_ && clock().nowMs() < kFirstFrameWaitMs &&
          !renderer_->isNextFrameComplete(stage())) {
        // Held back until the artwork that shows is in, and not drawn meanwhile: the workers making the
        // rasters need the processor more (with llvmpipe a whole frame takes all of its cores).
        return true;
      }
      if (isViewStale_) renderer_->invalidate();
      renderer_->draw(stage());
      isViewStale_ = false;
      hasDrawn = !renderer_->lastDamage().empty();
      if (hasDrawn) {
        window_.present(renderer_->lastDamage());
        pacer_.notePresented();
        if (!hasShownFirstFrame_) stats_.noteFirstFrame(clock().nowMs(), renderer_->wasFrameComplete());
        hasShownFirstFrame_ = true;
      }
    }
    stats_.noteFrame(startMs, updatedMs - startMs, clock().nowMs() - updatedMs,
                     hasDrawn ? pixelsOf(renderer_->lastDamage()) : 0);
    return hasDrawn || hasFrameWork() || renderer_->drawer().hasPendingWork();
  }

  // Software drawing: draws into the window's own surface and keeps what it showed, so that a
  // frame draws only what changed; a GL back buffer is drawn whole each time it is presented.
  void makeStageRenderer() {
    renderer_ =
        std::make_unique<StageRenderer>(window_.renderer(), host_.render().fonts(),
                                        StageRendererDef{.rasterTiming = RasterTiming::Background,
                                                         .isTargetKept = window_.isSoftware(),
                                                         .softwareTarget = window_.softwareSurface()});
  }

  // The window's size changed under the software renderer: its textures go with the old surface.
  bool renewSurface() {
    renderer_.reset();
    if (!window_.renewSurface()) {
      std::fprintf(stderr, "cooking: %s\n", window_.error().c_str());
      runtime().requestQuit();
      return false;
    }
    makeStageRenderer();
    updateView();
    isViewStale_ = true;
    return true;
  }

  // Whether the next frame has work even though nothing drawn changed: posted results, background
  // jobs, running tweens, scrollers or encoders (they hang on the frame signals while they run),
  // the wheel's pinch fingers.
  bool hasFrameWork() {
    return runtime().hasPostedWork() || runtime().pendingBackgroundJobs() > 0 ||
           !runtime().onEnterFrame.isEmpty() || !runtime().onExitFrame.isEmpty() ||
           !stage().onEnterFrame.isEmpty() || events_->isPinching();
  }

  void updateView() {
    view_ = window_.view();
    renderer_->setViewMatrix(view_.stageToOutput());
  }

  void toggleFullScreen() {
    window_.setFullScreen(!window_.isFullScreen());
    services().fullScreen().noteWindowFullScreen(window_.isFullScreen());
  }

  HostFrontEnd host_;
  HostWindow window_;
  FramePacer pacer_;
  FrameStats stats_;
  std::unique_ptr<StageRenderer> renderer_;
  std::unique_ptr<HostEvents> events_;
  LetterboxView view_;
  bool isViewStale_ = true;
  bool hasShownFirstFrame_ = false;
};

// SDL's video subsystem for the length of the run.
class SdlVideo {
 public:
  SdlVideo() {
    // A click on an unfocused window is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only real touches are fingers; the mouse is turned into a finger by the host itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The device's own screen may dim; a desktop program has no reason to stop the screensaver.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Cooking");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    isStarted_ = true;
    // These drivers draw nowhere a person could see or close the window.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen")
      error_ = "the video driver '" + std::string(driver) + "' shows no window";
  }
  ~SdlVideo() {
    if (isStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool isReady() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool isStarted_ = false;
  std::string error_;
};

}  // namespace

int runWindowHost(const HostOptions& options, const AppFactory& factory, Assets assets) {
  const DeviceProfile* profile = findDeviceProfile(options.deviceProfile);
  if (!profile) {
    std::fprintf(stderr, "cooking: unknown device profile '%s'; known: %s\n", options.deviceProfile.c_str(),
                 deviceProfileNames().c_str());
    return kWindowHostFailed;
  }
  SdlVideo video;
  if (!video.isReady()) {
    std::fprintf(stderr, "cooking: no display for a window (%s)\n", video.error().c_str());
    return kWindowHostNoDisplay;
  }
  std::string dataDirError;
  fs::path dataDir =
      options.dataDir.empty() ? defaultDesktopDataDir(dataDirError) : fs::path(options.dataDir);
  if (dataDir.empty()) {
    std::fprintf(stderr, "cooking: %s\n", dataDirError.c_str());
    return kWindowHostFailed;
  }
  HostOptions played = options;
  played.dataDir = dataDir.string();
  if (!played.language) played.language = desktopLanguageCode().value_or(profile->languageCode);

  try {
    WindowSession session(played, std::move(assets));
    if (session.hasWindow()) session.startApp(factory);
    if (!session.isReady()) {
      std::fprintf(stderr, "cooking: %s\n", session.error().c_str());
      return kWindowHostFailed;
    }
    session.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cooking: the window session stopped: %s\n", e.what());
    return kWindowHostFailed;
  }
  return kWindowHostQuit;
}

}  // namespace pf
