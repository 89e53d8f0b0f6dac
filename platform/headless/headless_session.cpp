#include "platform/headless/headless_session.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "platform/device/device_profile.h"
#include "platform/display/text_field.h"
#include "platform/headless/gesture_player.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/node_path.h"
#include "platform/headless/output_path.h"
#include "platform/headless/tree_dump.h"
#include "platform/render/render_environment.h"
#include "platform/render/screenshot.h"
#include "platform/render/stage_renderer.h"
#include "platform/runtime/clock.h"
#include "platform/services/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// Draws the stage only when a screenshot asks: a session needs no frames on a screen.
class ScreenshotMaker {
 public:
  explicit ScreenshotMaker(FontLibrary& fonts) : fonts_(fonts) {}
  ~ScreenshotMaker() {
    renderer_.reset();
    sdl_.reset();
  }
  ServiceStatus save(const Stage& stage, const fs::path& path) {
    if (!surface_ || surface_->w != stage.stageWidth() || surface_->h != stage.stageHeight()) {
      renderer_.reset();
      sdl_.reset();
      surface_ = makeArgbSurface(stage.stageWidth(), stage.stageHeight());
      if (surface_) sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
      if (!sdl_)
        return ServiceStatus::failure(std::string("cannot make a software renderer: ") + SDL_GetError());
      renderer_ =
          std::make_unique<StageRenderer>(sdl_.get(), fonts_, StageRendererDef{RasterTiming::Immediate});
    }
    renderer_->drawExact(stage);
    return savePng(path, renderer_->readPixels(stage));
  }

 private:
  FontLibrary& fonts_;
  SurfacePtr surface_;
  RendererPtr sdl_;
  std::unique_ptr<StageRenderer> renderer_;
};

}  // namespace

class HeadlessSession::Impl {
 public:
  Impl(const HeadlessHostDef& def, const DeviceProfile& profile, std::ostream& log)
      : log_(log),
        outDir_(def.options.outDir),
        environment_(RenderEnvironmentDef{def.assetsDir / "fonts"}),
        stage_(std::make_shared<Stage>(def.options.stageWidthPx.value_or(profile.screen.widthPx),
                                       def.options.stageHeightPx.value_or(profile.screen.heightPx))),
        runtime_(*stage_, clock_, RuntimeOptions{kSessionFrameRate}),
        gestures_(runtime_, [this](int frames) { return stepFrames(frames); }),
        screenshots_(environment_.fonts()) {
    if (!environment_.isReady()) log_ << "cooking: " << environment_.error() << "\n";
    fs::path dataDir = def.options.dataDir.empty() ? outDir_ / "data" : fs::path(def.options.dataDir);
    services_ = makeHeadlessServices({def.options, def.assetsDir, outDir_, dataDir, *stage_, runtime_});
    // Kept for the whole session: an app may hold on to its context.
    context_.emplace(AppContext{*stage_, runtime_, services_->bundle()});
    if (def.makeApp) app_ = def.makeApp(*context_);
  }

  ~Impl() {
    app_.reset();  // the app goes before the services and the runtime it uses
    runtime_.waitForBackgroundWork();
    services_.reset();
  }

  bool isQuit() const { return runtime_.isQuitRequested(); }
  Stage& stage() { return *stage_; }
  Runtime& runtime() { return runtime_; }
  App* app() { return app_.get(); }

  ServiceStatus run(const ScriptCommand& command) {
    return std::visit([this](const auto& action) { return perform(action); }, command.action);
  }

 private:
  bool stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      if (runtime_.isQuitRequested()) return false;
      // Work started in the background (package loads, picture saves) is done before the next
      // frame, as if it took no time on the virtual clock: sessions play out the same every run.
      runtime_.waitForBackgroundWork();
      clock_.advance(runtime_.frameIntervalMs());
      runtime_.runFrame();
    }
    return !runtime_.isQuitRequested();
  }

  Rect stageRect() const { return {0, 0, double(stage_->stageWidth()), double(stage_->stageHeight())}; }

  ServiceStatus onStage(Point p, const char* what) const {
    if (stageRect().contains(p)) return ServiceStatus::ok();
    std::ostringstream s;
    s << what << " (" << p.x << ", " << p.y << ") is outside the " << stage_->stageWidth() << "x"
      << stage_->stageHeight() << " stage";
    return ServiceStatus::failure(s.str());
  }

  ServiceStatus perform(const TapCommand& tap) {
    Point p = tap.target.point;
    if (!tap.target.path.empty()) {
      std::string path = tap.target.describe();
      DisplayObject* obj = findByPath(*stage_, tap.target.path);
      if (!obj) return ServiceStatus::failure("'" + path + "' is not on the stage");
      if (!obj->isVisibleOnStage()) return ServiceStatus::failure("'" + path + "' is not visible");
      Rect area = visibleAreaOnStage(*obj);
      if (area.isEmpty()) return ServiceStatus::failure("'" + path + "' has no visible part on the screen");
      p = area.center();
      noteCover(*obj, p, path);
    } else if (auto status = onStage(p, "the point"); !status) {
      return status;
    }
    if (tap.taps == 2) {
      gestures_.doubleTap(p);
    } else {
      gestures_.tap(p);
    }
    return ServiceStatus::ok();
  }

  // A covered object is not reached, as on a device; the log says what was.
  void noteCover(DisplayObject& obj, Point p, const std::string& path) {
    DisplayObject* hit = stage_->hitTest(p);
    for (DisplayObject* o = hit; o; o = o->parent())
      if (o == &obj) return;
    for (DisplayObject* o = &obj; o; o = o->parent())
      if (o == hit) return;  // its own ancestor takes the input
    log_ << "cooking: note: the tap on '" << path << "' reaches '"
         << (hit->name().empty() ? hit->typeName() : hit->name()) << "', which covers it\n";
  }

  ServiceStatus perform(const DragCommand& drag) {
    if (auto status = onStage(drag.from, "the start"); !status) return status;
    gestures_.drag(drag.from, drag.to, drag.seconds);
    return ServiceStatus::ok();
  }

  ServiceStatus perform(const PinchCommand& pinch) {
    if (auto status = onStage(pinch.centre, "the centre"); !status) return status;
    gestures_.pinch(pinch.centre, pinch.factor, pinch.seconds);
    return ServiceStatus::ok();
  }

  // Runs a service hook, then a frame so that the app's handlers settle.
  template <class Hook, class... Args>
  ServiceStatus callHook(const Hook& hook, const char* what, Args... args) {
    if (!hook)
      return ServiceStatus::failure(std::string(what) +
                                    " needs a platform service this host does not have yet");
    ServiceStatus status = hook(args...);
    if (status) stepFrames(1);
    return status;
  }

  ServiceStatus perform(const KeyCommand& key) {
    return callHook(services_->hooks().keyDown, "a key press", key.keyCode);
  }

  ServiceStatus perform(const ActivationCommand& activation) {
    auto& hooks = services_->hooks();
    return activation.isActive ? callHook(hooks.activate, "activation")
                               : callHook(hooks.deactivate, "deactivation");
  }

  ServiceStatus perform(const AnswerCommand& answer) {
    return callHook(services_->hooks().answerPermission, "answering the permission question",
                    answer.isAllowed);
  }

  ServiceStatus perform(const FramesCommand& frames) {
    stepFrames(frames.frames);
    return ServiceStatus::ok();
  }

  ServiceStatus perform(const ScreenshotCommand& shot) {
    fs::path path;
    if (auto status = resolveOutputFile(outDir_, shot.file, path); !status) return status;
    ServiceStatus status = screenshots_.save(*stage_, path);
    if (!status) return ServiceStatus::failure("cannot write " + path.string() + ": " + status.message);
    return status;
  }

  ServiceStatus perform(const DumpCommand& dump) {
    fs::path path;
    if (auto status = resolveOutputFile(outDir_, dump.file, path); !status) return status;
    DumpHeader header{runtime_.frameNumber(), runtime_.nowMs(), app_ ? app_->currentScene() : std::string()};
    ServiceStatus status = replaceFileAtomically(path, dumpDisplayTree(*stage_, header));
    if (!status) return ServiceStatus::failure("cannot write " + path.string() + ": " + status.message);
    return status;
  }

  std::ostream& log_;
  fs::path outDir_;
  RenderEnvironment environment_;
  Ref<Stage> stage_;
  VirtualClock clock_;
  Runtime runtime_;
  GesturePlayer gestures_;
  ScreenshotMaker screenshots_;
  std::unique_ptr<HeadlessServices> services_;
  std::optional<AppContext> context_;
  std::unique_ptr<App> app_;
};

HeadlessSession::HeadlessSession(const HeadlessHostDef& def, const DeviceProfile& profile,
                                 std::ostream& log) {
  TextField::setDeviceLanguage(def.options.language.value_or(profile.languageCode));
  impl_ = std::make_unique<Impl>(def, profile, log);
}

HeadlessSession::~HeadlessSession() = default;

ServiceStatus HeadlessSession::run(const ScriptCommand& command) {
  return impl_->run(command);
}
bool HeadlessSession::isQuit() const {
  return impl_->isQuit();
}
Stage& HeadlessSession::stage() {
  return impl_->stage();
}
Runtime& HeadlessSession::runtime() {
  return impl_->runtime();
}
App* HeadlessSession::app() {
  return impl_->app();
}

}  // namespace pf
