/*
 * Turns the command line's choices into one object that owns the desktop's services. The functions
 * above the class translate options into the settings the services take; DesktopServiceSet builds
 * the services from them and fills the base class's bundle_ with pointers to its own members.
 * Callers hold the set as a DesktopServices, and the pointers in its bundle are good only while
 * the set lives.
 */
#include "platform/sdl/desktop_services.h"

#include "platform/device/device_capabilities.h"
#include "platform/device/native_application.h"
#include "platform/device/window_full_screen.h"
#include "platform/services/ads_local_network.h"
#include "platform/services/analytics_jsonl_sink.h"
#include "platform/services/data_dir_layout.h"
#include "platform/services/desktop_camera_roll.h"
#include "platform/services/jsonl_log.h"
#include "platform/services/key_value_store.h"
#include "platform/services/native_alert_overlay.h"
#include "platform/services/url_navigator_desktop.h"

namespace pf {

namespace {

DeviceOverrides overridesFrom(const DesktopServicesDef& def) {
  DeviceOverrides overrides;
  overrides.processorName = def.options.architecture;
  overrides.languageCode = def.languageCode;
  // Both sides are needed to override the screen; a width given without a height changes nothing.
  if (def.options.stageWidthPx && def.options.stageHeightPx) {
    overrides.screen = ScreenSizePx{*def.options.stageWidthPx, *def.options.stageHeightPx};
  }
  return overrides;
}

// The device remembers its answer between runs, so the gallery question is asked once; only an
// explicit granted or denied replaces it.
std::optional<PermissionStatus> startPermissionFrom(GalleryPermissionMode mode) {
  switch (mode) {
    case GalleryPermissionMode::Granted:
      return PermissionStatus::Granted;
    case GalleryPermissionMode::Denied:
      return PermissionStatus::Denied;
    case GalleryPermissionMode::Prompt:
      return std::nullopt;
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // about a mode left out.
  return std::nullopt;
}

AdsAvailability adsAvailabilityFrom(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ok:
      return AdsAvailability::Serving;
    case AdsMode::Fail:
      return AdsAvailability::FailingLoads;
    case AdsMode::Off:
      return AdsAvailability::Unsupported;
  }
  return AdsAvailability::Serving;
}

// The definition carries the addresses of both logs, so they must stay alive while the network
// made from it uses them.
LocalAdsNetworkDef adsDef(AdsMode mode, JsonlLog& log, JsonlLog& linkLog) {
  LocalAdsNetworkDef def;
  def.availability = adsAvailabilityFrom(mode);
  def.log = &log;
  def.linkLog = &linkLog;
  return def;
}

class DesktopServiceSet : public DesktopServices {
 public:
  // Members are built in the order they are declared below, whatever the order here. adsLog_ and
  // advertLinksLog_ must stay above ads_, and analyticsLog_ above analytics_, because those
  // services are handed their logs while being built. Destruction runs the other way, so a log
  // goes after its service.
  explicit DesktopServiceSet(const DesktopServicesDef& def)
      : device_(def.profile, overridesFrom(def)),
        application_(def.runtime),
        fullScreen_(def.profile.hasFullScreenExtension),
        stores_(KeyValueStoresDef{storesFolder(def.dataDir)}),
        cameraRoll_(def.runtime, def.runtime.stage(),
                    CameraRollDef{.galleryFolder = galleryFolder(def.dataDir),
                                  .permissionFile = permissionFile(def.dataDir),
                                  .startPermission = startPermissionFrom(def.options.galleryPermission)}),
        alert_(def.runtime),
        adsLog_(def.dataDir / "ads.jsonl"),
        advertLinksLog_(def.dataDir / "urls.jsonl"),
        ads_(def.runtime, adsDef(def.options.ads, adsLog_, advertLinksLog_)),
        analyticsLog_(def.dataDir / "analytics.jsonl"),
        analytics_(def.runtime.clock(), analyticsLog_, AnalyticsSinkDef{def.options.isAnalyticsOn}) {
    // From here on the set must keep its address, since these pointers aim into it;
    // makeDesktopServices puts it on the heap, where handing over the owner does not move it.
    bundle_.device = &device_;
    bundle_.application = &application_;
    bundle_.fullScreen = &fullScreen_;
    bundle_.stores = &stores_;
    bundle_.cameraRoll = &cameraRoll_;
    bundle_.alert = &alert_;
    bundle_.urls = &urls_;
    bundle_.ads = &ads_;
    bundle_.analytics = &analytics_;
    bundle_.assetsDir = def.assetsDir;
  }

  NativeApplication& application() override { return application_; }
  WindowFullScreen& fullScreen() override { return fullScreen_; }

 private:
  ProfileDeviceCapabilities device_;
  NativeApplication application_;
  WindowFullScreen fullScreen_;
  KeyValueStores stores_;
  DesktopCameraRoll cameraRoll_;
  OverlayNativeAlert alert_;
  DesktopUrlNavigator urls_;
  JsonlLog adsLog_;
  JsonlLog advertLinksLog_;  // the desktop's browser opens real links; followed test adverts only go here
  LocalAdsNetwork ads_;
  JsonlLog analyticsLog_;
  JsonlAnalyticsSink analytics_;
};

}  // namespace

std::unique_ptr<DesktopServices> makeDesktopServices(const DesktopServicesDef& def) {
  return std::make_unique<DesktopServiceSet>(def);
}

}  // namespace pf
