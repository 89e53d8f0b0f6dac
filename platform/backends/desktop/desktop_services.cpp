/*
 * Builds the desktop's set of services from the host context and owns them as members of one
 * object. The constructor turns the program's options into each service's settings, then fills the
 * bundle with pointers to those members. Member order matters: construction follows it and
 * destruction reverses it, so the logs outlive the services that write to them. The application's
 * activate and deactivate events drive the sound's pause and resume.
 */
#include "platform/backends/desktop/desktop_services.h"

#include "platform/backends/desktop/sdl_mixer_audio.h"
#include "platform/backends/desktop/url_navigator_desktop.h"
#include "platform/backends/local/ads_local_network.h"
#include "platform/backends/local/analytics_jsonl_sink.h"
#include "platform/backends/local/native_alert_overlay.h"
#include "platform/backends/local/overlay_camera_roll.h"
#include "platform/backends/local/silent_audio.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/native_application.h"
#include "platform/device/window_full_screen.h"
#include "platform/display/connection.h"
#include "platform/host/service_choices.h"
#include "platform/storage/data_dir_layout.h"
#include "platform/storage/jsonl_log.h"
#include "platform/storage/key_value_store.h"

namespace pf {

namespace {

namespace fs = std::filesystem;

AdsAvailability adsAvailabilityFrom(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ok:
      return AdsAvailability::Serving;
    case AdsMode::Fail:
      return AdsAvailability::FailingLoads;
    case AdsMode::Off:
      return AdsAvailability::Unsupported;
  }
  // Reached only by a value outside the listed modes; the switch has no default, so a compiler can
  // warn when a mode is added.
  return AdsAvailability::Serving;
}

JsonlLogDef freshLog(fs::path path) {
  return JsonlLogDef{std::move(path), JsonlLogStart::Fresh};
}

// The definition holds plain pointers to the logs, so both must outlive the network built from it.
LocalAdsNetworkDef adsDef(AdsMode mode, JsonlLog& log, JsonlLog& linkLog) {
  LocalAdsNetworkDef def;
  def.availability = adsAvailabilityFrom(mode);
  def.log = &log;
  def.linkLog = &linkLog;
  return def;
}

// --sound on plays effects and music through the mixer, effects only the effects, off nothing.
std::unique_ptr<AudioService> makeAudio(const HostServicesContext& context) {
  if (context.options.sound == SoundMode::Off) return std::make_unique<SilentAudio>();
  return std::make_unique<SdlMixerAudio>(
      FileAudioDef{&context.runtime, context.assets, context.options.sound == SoundMode::On});
}

class DesktopServiceSet : public DesktopServices {
 public:
  // The stores, gallery, permission file and logs all take their paths from dataDir, so another
  // folder gives a separate set.
  DesktopServiceSet(const HostServicesContext& context, const fs::path& dataDir)
      : device_(context.profile, deviceOverridesFrom(context.options)),
        application_(context.runtime),
        fullScreen_(context.profile.hasFullScreenExtension),
        stores_(KeyValueStoresDef{storesFolder(dataDir)}),
        cameraRoll_(
            context.runtime,
            FolderCameraRollDef{.galleryFolder = galleryFolder(dataDir),
                                .permissionFile = permissionFile(dataDir),
                                .startPermission = startPermissionFrom(context.options.galleryPermission)}),
        alert_(context.runtime),
        urls_(context.runtime),
        adsLog_(freshLog(dataDir / "ads.jsonl")),
        advertLinksLog_(freshLog(dataDir / "urls.jsonl")),
        ads_(context.runtime, adsDef(context.options.ads, adsLog_, advertLinksLog_)),
        analyticsLog_(freshLog(dataDir / "analytics.jsonl")),
        analytics_(context.runtime.clock(), analyticsLog_, AnalyticsSinkDef{context.options.isAnalyticsOn}),
        audio_(makeAudio(context)) {
    // The bundle holds addresses of members, so this object must stay where it was built and
    // outlive the bundle's users.
    bundle_.device = &device_;
    bundle_.application = &application_;
    bundle_.fullScreen = &fullScreen_;
    bundle_.stores = &stores_;
    bundle_.cameraRoll = &cameraRoll_;
    bundle_.alert = &alert_;
    bundle_.urls = &urls_;
    bundle_.ads = &ads_;
    bundle_.analytics = &analytics_;
    // audio_ keeps the ownership; replacing it later would leave the bundle's raw pointer aimed at
    // a destroyed object.
    bundle_.audio = audio_.get();
    bundle_.assets = context.assets;
    // Sound pauses in the background on every device, whatever the app itself listens to.
    lifecycle_ += application_.onDeactivate.subscribe(this, [this] { audio_->pauseAll(); });
    // Subscribed once audio_ is set, as the callbacks use it unchecked; makeAudio never returns
    // null, even with sound off.
    lifecycle_ += application_.onActivate.subscribe(this, [this] { audio_->resumeAll(); });
  }

  void flushLogs() override {
    // A log added to this class must be listed here too, or flushLogs() passes over it.
    for (JsonlLog* log : {&adsLog_, &advertLinksLog_, &analyticsLog_}) log->flush();
  }

  NativeApplication& application() override { return application_; }
  WindowFullScreen& fullScreen() override { return fullScreen_; }

 private:
  ProfileDeviceCapabilities device_;
  NativeApplication application_;
  WindowFullScreen fullScreen_;
  KeyValueStores stores_;
  OverlayCameraRoll cameraRoll_;
  OverlayNativeAlert alert_;
  DesktopUrlNavigator urls_;
  // Declared above ads_, which is given pointers to this log and the next.
  JsonlLog adsLog_;
  JsonlLog advertLinksLog_;  // the desktop's browser opens real links; followed test adverts only go here
  LocalAdsNetwork ads_;
  JsonlLog analyticsLog_;
  JsonlAnalyticsSink analytics_;
  // Either the mixer or the silent service, chosen once at construction.
  std::unique_ptr<AudioService> audio_;
  // Declared last, so it is destroyed first, while the audio and application that its callbacks
  // use still exist.
  Connections lifecycle_;  // the audio's pause and resume
};

}  // namespace

std::unique_ptr<HostServices> makeDesktopServices(const HostServicesContext& context) {
  return std::make_unique<DesktopServiceSet>(context, fs::path(context.options.dataDir));
}

}  // namespace pf
