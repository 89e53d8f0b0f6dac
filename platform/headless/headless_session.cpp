/*
 * Carries out script commands on an app that runs on a virtual clock. HeadlessSession forwards to
 * Impl, whose run() picks the perform() overload for the command's type. Gestures, hooks and waits
 * run frames, so the app has moved on when they return; screenshots and dumps take the stage as it
 * stands. Whatever goes wrong in a command comes back as a ServiceStatus, which the host logs with
 * the script's line.
 */
#include "platform/headless/headless_session.h"

#include <ostream>
#include <sstream>

#include "platform/backends/headless/headless_services.h"
#include "platform/headless/gesture_player.h"
#include "platform/headless/node_path.h"
#include "platform/headless/output_path.h"
#include "platform/headless/tree_dump.h"
#include "platform/host/host_front_end.h"
#include "platform/render/render_environment.h"
#include "platform/render/screenshot.h"
#include "platform/render/stage_renderer.h"
#include "platform/storage/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// Draws the stage only when a screenshot asks: a session needs no frames on a screen.
class ScreenshotMaker {
 public:
  explicit ScreenshotMaker(FontLibrary& fonts) : fonts_(fonts) {}
  // The StageRenderer uses sdl_, and sdl_ draws into surface_, so each goes before what it stands
  // on.
  ~ScreenshotMaker() {
    renderer_.reset();
    sdl_.reset();
  }
  ServiceStatus save(const Stage& stage, const fs::path& path) {
    // The surface and both renderers are kept from one screenshot to the next and made anew when
    // the stage's size changes. The old renderers are dropped first, since they still refer to the
    // surface about to be replaced.
    if (!surface_ || surface_->w != stage.stageWidth() || surface_->h != stage.stageHeight()) {
      renderer_.reset();
      sdl_.reset();
      surface_ = makeArgbSurface(stage.stageWidth(), stage.stageHeight());
      if (surface_) sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
      if (!sdl_)
        return ServiceStatus::failure(std::string("cannot make a software renderer: ") + SDL_GetError());
      renderer_ = std::make_unique<StageRenderer>(sdl_.get(), fonts_,
                                                  StageRendererDef{.rasterTiming = RasterTiming::Immediate,
                                                                   .isTargetKept = true,
                                                                   .softwareTarget = surface_.get()});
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
  Impl(const HeadlessHostDef& def, std::ostream& log)
      : log_(log),
        outDir_(def.options.outDir),
        host_(HostFrontEndDef{.options = def.options,
                              .assets = def.assets,
                              .clock = HostClockKind::Virtual,
                              .runtime = RuntimeOptions{kSessionFrameRate},
                              .makeServices = makeHeadlessServices}),
        // A script's finger stops at the screen's edge: far-off points once made the strip's position NaN.
        gestures_(
            host_.runtime(), [this](int frames) { return host_.runFrames(frames); }, GesturePlayerDef{true}),
        screenshots_(host_.render().fonts()) {
    // A renderer that is not ready is only noted in the log; the app starts all the same.
    if (!host_.render().isReady()) log_ << "cooking: " << host_.render().error() << "\n";
    host_.startApp(def.makeApp);
  }

  // Without this call screenshots_, declared after host_, would be destroyed while the app was
  // still there.
  ~Impl() { host_.close(); }  // the app goes before the screenshot renderer

  bool isQuit() { return host_.runtime().isQuitRequested(); }
  Stage& stage() { return host_.stage(); }
  App* app() { return host_.app(); }

  ServiceStatus run(const ScriptCommand& command) {
    // Each type the action can hold needs a perform() overload, or this does not compile.
    return std::visit([this](const auto& action) { return perform(action); }, command.action);
  }

 private:
  // The cast holds because the constructor gives the front end makeHeadlessServices, which returns
  // this type.
  HeadlessServices& services() { return host_.servicesAs<HeadlessServices>(); }

  Rect stageRect() { return {0, 0, double(stage().stageWidth()), double(stage().stageHeight())}; }

  // Needed because the gesture player, made with isKeptOnStage on, would take an outside point at
  // the stage's edge and so touch something the script did not mean.
  ServiceStatus onStage(Point p, const char* what) {
    if (stageRect().contains(p)) return ServiceStatus::ok();
    std::ostringstream s;
    s << what << " (" << p.x << ", " << p.y << ") is outside the " << stage().stageWidth() << "x"
      << stage().stageHeight() << " stage";
    return ServiceStatus::failure(s.str());
  }

  // A path, when given, wins over a point and is turned into the centre of the object's visible
  // area: if only x 0 to 60 of a button shows, the tap lands at x 30. Each check has its own
  // message, so the log tells a missing object from a hidden one and from one off the screen.
  ServiceStatus perform(const TapCommand& tap) {
    Point p = tap.target.point;
    if (!tap.target.path.empty()) {
      std::string path = tap.target.describe();
      // A hidden part of the same name (a title block another language shows) is passed over.
      DisplayObject* obj = findShowingByPath(stage(), tap.target.path);
      if (!obj) return ServiceStatus::failure("'" + path + "' is not on the stage");
      if (!obj->isVisibleOnStage()) return ServiceStatus::failure("'" + path + "' is not visible");
      Rect area = visibleAreaOnStage(*obj);
      if (area.isEmpty()) return ServiceStatus::failure("'" + path + "' has no visible part on the screen");
      p = area.center();
      // Comes before the tap, whose frames may change what lies at `p`. It only writes a note; the
      // tap goes ahead.
      noteCover(*obj, p, path);
    } else if (auto status = onStage(p, "the point"); !status) {
      return status;
    }
    // Any count but 2 is a single tap. The player's false, for an app that has quit, is not passed
    // on, as the host asks isQuit() before the next command.
    if (tap.taps == 2) {
      gestures_.doubleTap(p);
    } else {
      gestures_.tap(p);
    }
    return ServiceStatus::ok();
  }

  // A covered object is not reached, as on a device; the log says what was.
  void noteCover(DisplayObject& obj, Point p, const std::string& path) {
    DisplayObject* hit = stage().hitTest(p);
    // A hit on something inside the object counts as reaching it, such as a label within the
    // button that was named.
    for (DisplayObject* o = hit; o; o = o->parent())
      if (o == &obj) return;
    for (DisplayObject* o = &obj; o; o = o->parent())
      if (o == hit) return;  // its own ancestor takes the input
    log_ << "cooking: note: the tap on '" << path << "' reaches '"
         << (hit->name().empty() ? hit->typeName() : hit->name()) << "', which covers it\n";
  }

  // Only the start must be on the stage; an end beyond it is taken at the edge.
  ServiceStatus perform(const DragCommand& drag) {
    if (auto status = onStage(drag.from, "the start"); !status) return status;
    gestures_.drag(drag.from, drag.to, drag.seconds);
    return ServiceStatus::ok();
  }

  // Only the centre is checked. The fingers start 100 px to each side of it, and a factor of 2
  // takes them to 200 px each, so near an edge they may be held at that edge.
  ServiceStatus perform(const PinchCommand& pinch) {
    if (auto status = onStage(pinch.centre, "the centre"); !status) return status;
    gestures_.pinch(pinch.centre, pinch.factor, pinch.seconds);
    return ServiceStatus::ok();
  }

  // Runs a service hook, then a frame so that the app's handlers settle.
  template <class Hook, class... Args>
  ServiceStatus callHook(const Hook& hook, const char* what, Args... args) {
    // A hook left empty by the services is reported as a failure; calling an empty std::function
    // would throw.
    if (!hook)
      return ServiceStatus::failure(std::string(what) +
                                    " needs a platform service this host does not have yet");
    ServiceStatus status = hook(args...);
    // Skipped after a failure, so a refused hook does not advance the clock.
    if (status) host_.runFrames(1);
    return status;
  }

  ServiceStatus perform(const KeyCommand& key) {
    return callHook(services().hooks().keyDown, "a key press", key.keyCode);
  }

  ServiceStatus perform(const ActivationCommand& activation) {
    auto& hooks = services().hooks();
    return activation.isActive ? callHook(hooks.activate, "activation")
                               : callHook(hooks.deactivate, "deactivation");
  }

  ServiceStatus perform(const AnswerCommand& answer) {
    return callHook(services().hooks().answerPermission, "answering the permission question",
                    answer.isAllowed);
  }

  ServiceStatus perform(const FramesCommand& frames) {
    host_.runFrames(frames.frames);
    return ServiceStatus::ok();
  }

  ServiceStatus perform(const WaitForCommand& wait) {
    // Looks the path up afresh each time, because the app may make, replace or remove the object
    // between frames and a kept pointer could dangle.
    auto shows = [&] {
      DisplayObject* obj = findShowingByPath(stage(), wait.path);
      return obj && showsOnScreen(*obj);
    };
    // Tests before running a frame, so an object already showing costs none. With mostFrames 3, up
    // to three frames run and the fourth test decides.
    for (int frame = 0; !shows(); ++frame) {
      if (frame == wait.mostFrames)
        return ServiceStatus::failure("'" + TapTarget{wait.path, {}}.describe() + "' did not show within " +
                                      std::to_string(wait.mostFrames) + " frames");
      host_.runFrames(1);
    }
    return ServiceStatus::ok();
  }

  ServiceStatus perform(const ScreenshotCommand& shot) {
    fs::path path;
    // The name is resolved first, so a refused one costs no drawing.
    if (auto status = resolveOutputFile(outDir_, shot.file, path); !status) return status;
    ServiceStatus status = screenshots_.save(stage(), path);
    if (!status) return ServiceStatus::failure("cannot write " + path.string() + ": " + status.message);
    return status;
  }

  ServiceStatus perform(const DumpCommand& dump) {
    fs::path path;
    if (auto status = resolveOutputFile(outDir_, dump.file, path); !status) return status;
    Runtime& runtime = host_.runtime();
    // The scene stays empty when the session runs without an app.
    DumpHeader header{.frame = runtime.frameNumber(),
                      .clockMs = runtime.nowMs(),
                      .scene = host_.app() ? host_.app()->currentScene() : std::string()};
    // The whole tree is turned into text before the file is touched.
    ServiceStatus status = replaceFileAtomically(path, dumpDisplayTree(stage(), header));
    if (!status) return ServiceStatus::failure("cannot write " + path.string() + ": " + status.message);
    return status;
  }

  std::ostream& log_;
  fs::path outDir_;
  // Declared before gestures_ and screenshots_, which are built from its runtime and fonts and
  // must be destroyed before it.
  HostFrontEnd host_;
  GesturePlayer gestures_;
  ScreenshotMaker screenshots_;
};

HeadlessSession::HeadlessSession(const HeadlessHostDef& def, std::ostream& log)
    : impl_(std::make_unique<Impl>(def, log)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
HeadlessSession::~HeadlessSession() = default;

ServiceStatus HeadlessSession::run(const ScriptCommand& command) {
  return impl_->run(command);
}
// Can be const although Impl::isQuit() is not, since const does not reach through impl_.
bool HeadlessSession::isQuit() const {
  return impl_->isQuit();
}
Stage& HeadlessSession::stage() {
  return impl_->stage();
}
// Null when there is no app and the stage is empty.
App* HeadlessSession::app() {
  return impl_->app();
}

}  // namespace pf
