#pragma once
// What every host of the app assembles the same way (the window, a headless session, the
// in-process test sessions): the render environment (the fonts, with the device's language), the
// stage the device of the options gives the app, drawing and measuring with that environment, a
// clock, the runtime, the platform services the host makes, and the app; taken down in the
// reverse order, the app first. Nothing in it is process-wide: two front ends can run side by side
// on one thread.
#include <memory>
#include <optional>

#include "platform/host/device_stage.h"
#include "platform/host/host_services.h"
#include "platform/runtime/app.h"
#include "platform/runtime/clock.h"

namespace pf {

// Held by pointer, so that the host's users do not see the renderer's SDL headers.
class RenderEnvironment;

enum class HostClockKind {
  Virtual,  // moves one frame interval per frame run: sessions play out the same every time
  Real      // the wall clock, for the window
};

struct HostFrontEndDef {
  HostOptions options;  // the device played and the services' settings
  Assets assets;        // required: the app's installed files (fonts/ among them)
  HostClockKind clock = HostClockKind::Virtual;
  RuntimeOptions runtime{};
  HostServicesFactory makeServices;  // required
};

class HostFrontEnd {
 public:
  // Makes the stage, the clock, the runtime, the fonts and the services; the app comes with
  // startApp(). An unknown profile name plays the default profile (hosts check the name first).
  explicit HostFrontEnd(HostFrontEndDef def);
  ~HostFrontEnd();  // close()
  HostFrontEnd(const HostFrontEnd&) = delete;
  HostFrontEnd& operator=(const HostFrontEnd&) = delete;

  // Makes the app; `factory` may be empty or return nullptr (the stage stays empty). Once.
  void startApp(const AppFactory& factory);
  // Destroys the app, lets background work finish, then destroys the services (which writes out
  // their logs). Nothing of the app may be used afterwards; calling it again does nothing.
  void close();

  const DeviceProfile& profile() const { return profile_; }
  const DeviceStage& deviceStage() const { return deviceStage_; }
  Stage& stage() { return *stage_; }
  Runtime& runtime() { return runtime_; }
  const Clock& clock() const { return *clock_; }
  // Asserts that the clock is virtual.
  VirtualClock& virtualClock();
  // The stage's environment (Stage::environment()); it outlives the stage.
  RenderEnvironment& render() { return *render_; }
  // Asserts that the front end is not closed.
  HostServices& services();
  // The services as the host's own kind; asserts that they are of it.
  template <class T>
  T& servicesAs() {
    auto* typed = dynamic_cast<T*>(&services());
    assertServicesKind(typed != nullptr);
    return *typed;
  }
  // The services' flushLogs(); nothing once closed.
  void flushLogs() {
    if (services_) services_->flushLogs();
  }
  // nullptr before startApp(), after close(), or when the factory made none.
  App* app() const { return app_.get(); }

  // Virtual clock: `frames` frames, each one frame interval later. Background work started so far
  // (package loads, picture saves) is finished before each frame, as if it took no time. Returns
  // false, without running more frames, once the app has asked to quit.
  bool runFrames(int frames);

 private:
  static std::unique_ptr<Clock> makeClock(HostClockKind kind);
  static void assertServicesKind(bool isOfKind);

  HostOptions options_;
  const DeviceProfile& profile_;
  DeviceStage deviceStage_;
  Assets assets_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RenderEnvironment> render_;
  Ref<Stage> stage_;
  Runtime runtime_;
  std::unique_ptr<HostServices> services_;
  // Kept while the app lives: an app may hold on to its context.
  std::optional<AppContext> context_;
  std::unique_ptr<App> app_;
};

}  // namespace pf
