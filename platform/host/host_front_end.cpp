/*
 * Builds the parts an app needs in dependency order, runs it frame by frame on a virtual clock,
 * and takes it all down with the app first. The constructor makes everything but the app; startApp
 * then hands the factory a context that refers to those parts.
 */
#include "platform/host/host_front_end.h"

#include <cassert>

#include "platform/display/text_field.h"
#include "platform/render/render_environment.h"

namespace pf {

namespace {

const DeviceProfile& profileNamed(const std::string& name) {
  const DeviceProfile* profile = findDeviceProfile(name);
  return profile ? *profile : defaultDeviceProfile();
}

std::optional<ScreenSizePx> screenOverride(const HostOptions& options) {
  // One side alone is ignored: the profile's size holds unless both are given.
  if (!options.stageWidthPx || !options.stageHeightPx) return std::nullopt;
  return ScreenSizePx{*options.stageWidthPx, *options.stageHeightPx};
}

}  // namespace

std::unique_ptr<Clock> HostFrontEnd::makeClock(HostClockKind kind) {
  if (kind == HostClockKind::Real) return std::make_unique<RealClock>();
  return std::make_unique<VirtualClock>();
}

// Members are initialized in the order the class declares them, and the later ones read the
// earlier: the profile needs the options, the stage needs the profile and the render environment,
// the runtime needs the stage and the clock. Moving a declaration can break this.
HostFrontEnd::HostFrontEnd(HostFrontEndDef def)
    : options_(std::move(def.options)),
      profile_(profileNamed(options_.deviceProfile)),
      deviceStage_(deviceStageFor(profile_, screenOverride(options_))),
      assets_(std::move(def.assets)),
      clock_(makeClock(def.clock)),
      // Which device fonts text fields use follows the device's language.
      render_(std::make_unique<RenderEnvironment>(
          RenderEnvironmentDef{assets_, options_.language.value_or(profile_.languageCode)})),
      stage_(std::make_shared<Stage>(deviceStage_.stage.widthPx, deviceStage_.stage.heightPx, render_.get())),
      runtime_(*stage_, *clock_, def.runtime) {
  assert(def.makeServices && "a host front end needs a services factory");
  assert(assets_ && "a host front end needs the installed files");
  services_ = def.makeServices(
      HostServicesContext{.options = options_, .profile = profile_, .assets = assets_, .runtime = runtime_});
}

HostFrontEnd::~HostFrontEnd() {
  close();
}

void HostFrontEnd::startApp(const AppFactory& factory) {
  assert(services_ && !context_ && "startApp() runs once, before close()");
  // Made before the app, because the factory gets a reference to it and the app may keep that.
  context_.emplace(AppContext{.stage = *stage_, .runtime = runtime_, .services = services_->bundle()});
  if (factory) app_ = factory(*context_);
}

void HostFrontEnd::close() {
  // The order matters: the app may use its context and the services until it is gone. Each reset
  // also works on an empty member, so the destructor can follow an explicit close().
  app_.reset();
  // Work the app started may still post results that reach into the services.
  runtime_.waitForBackgroundWork();
  context_.reset();
  services_.reset();
}

VirtualClock& HostFrontEnd::virtualClock() {
  auto* clock = dynamic_cast<VirtualClock*>(clock_.get());
  assert(clock && "the front end runs on the real clock");
  return *clock;
}

HostServices& HostFrontEnd::services() {
  assert(services_ && "the front end is closed");
  return *services_;
}

void HostFrontEnd::assertServicesKind([[maybe_unused]] bool isOfKind) {
  assert(isOfKind && "the host's services are of another kind");
}

bool HostFrontEnd::runFrames(int frames) {
  VirtualClock& clock = virtualClock();
  for (int i = 0; i < frames; ++i) {
    if (runtime_.isQuitRequested()) return false;
    // Finished work is ready before the clock moves, so how fast the machine is does not change
    // which frame sees a result.
    runtime_.waitForBackgroundWork();
    clock.advance(runtime_.frameIntervalMs());
    runtime_.runFrame();
  }
  // Catches a quit asked for in the last frame, which the check at the top of the loop would miss.
  return !runtime_.isQuitRequested();
}

}  // namespace pf
