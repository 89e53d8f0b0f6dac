/*
 * Builds the services of a headless run as members of one object and lets a session script play
 * the device through hooks. The host options are first translated into the services' own settings.
 * The bundle's pointers and the hooks' captured `this` lead into that object, so neither may be
 * used after it is gone.
 */
#include "platform/headless/headless_services.h"

#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/device/native_application.h"
#include "platform/services/ads_local_network.h"
#include "platform/services/analytics_jsonl_sink.h"
#include "platform/services/data_dir_layout.h"
#include "platform/services/headless_camera_roll.h"
#include "platform/services/jsonl_log.h"
#include "platform/services/key_value_store.h"
#include "platform/services/native_alert_headless.h"
#include "platform/services/url_navigator_headless.h"

namespace pf {

namespace {

// A screen size needs both sides: a width without a height leaves `screen` unset.
DeviceOverrides overridesFrom(const HostOptions& o) {
  DeviceOverrides d;
  d.processorName = o.architecture;
  d.languageCode = o.language;
  if (o.stageWidthPx && o.stageHeightPx) d.screen = ScreenSizePx{*o.stageWidthPx, *o.stageHeightPx};
  return d;
}

// There is no default case, so a compiler that warns about switches can point out a mode added
// later; until it is handled, such a mode counts as Serving.
AdsAvailability availabilityFrom(AdsMode mode) {
  switch (mode) {
    case AdsMode::Fail:
      return AdsAvailability::FailingLoads;
    case AdsMode::Off:
      return AdsAvailability::Unsupported;
    case AdsMode::Ok:
      break;
  }
  return AdsAvailability::Serving;
}

// "prompt" leaves the permission as the device remembers it: not yet asked on a fresh data dir.
std::optional<PermissionStatus> startPermissionFrom(GalleryPermissionMode mode) {
  switch (mode) {
    case GalleryPermissionMode::Granted:
      return PermissionStatus::Granted;
    case GalleryPermissionMode::Denied:
      return PermissionStatus::Denied;
    case GalleryPermissionMode::Prompt:
      break;
  }
  return std::nullopt;
}

// Every service of a headless run, owned here; the logs are made first so they outlive their users.
class HeadlessServiceSet : public HeadlessServices {
 public:
  // Members are built in the order they are declared at the end of the class, not in the order
  // written here. fullScreen_ reads device_'s profile, and alert_, urls_, ads_ and analytics_ are
  // given logs, so device_ and the logs must stay declared ahead of them.
  explicit HeadlessServiceSet(const HeadlessServicesDef& def)
      : adsLog_(def.outDir / "ads.jsonl"),
        analyticsLog_(def.outDir / "analytics.jsonl"),
        urlsLog_(def.outDir / "urls.jsonl"),
        alertsLog_(def.outDir / "alerts.jsonl"),
        device_(profileFor(def.options), overridesFrom(def.options)),
        application_(def.runtime),
        fullScreen_(device_.profile().hasFullScreenExtension),
        stores_(KeyValueStoresDef{storesFolder(def.dataDir)}),
        cameraRoll_(def.runtime, CameraRollDef{def.outDir / "gallery", permissionFile(def.dataDir),
                                               startPermissionFrom(def.options.galleryPermission)}),
        alert_(def.runtime, alertsLog_),
        urls_(def.runtime.clock(), urlsLog_),
        ads_(def.runtime,
             LocalAdsNetworkDef{availabilityFrom(def.options.ads), {}, 300, &adsLog_, &urlsLog_}),
        analytics_(def.runtime.clock(), analyticsLog_, AnalyticsSinkDef{def.options.isAnalyticsOn}) {
    // Filled in the body because bundle_ and hooks_ belong to the base class, which is built
    // before these members.
    bundle_.device = &device_;
    bundle_.application = &application_;
    bundle_.fullScreen = &fullScreen_;
    bundle_.stores = &stores_;
    bundle_.cameraRoll = &cameraRoll_;
    bundle_.alert = &alert_;
    bundle_.urls = &urls_;
    bundle_.ads = &ads_;
    bundle_.analytics = &analytics_;
    bundle_.assetsDir = def.assetsDir.string();

    // Success means only that the key was dispatched; whether the app did anything with it is not
    // reported. The same goes for the two activation hooks.
    hooks_.keyDown = [this](int keyCode) {
      application_.dispatchKeyDown(keyCode);
      return ServiceStatus::ok();
    };
    hooks_.deactivate = [this] {
      application_.dispatchDeactivate();
      return ServiceStatus::ok();
    };
    hooks_.activate = [this] {
      application_.dispatchActivate();
      return ServiceStatus::ok();
    };
    // An answer with no question waiting is a failure, which ends the script at that line.
    hooks_.answerPermission = [this](bool isAllowed) {
      return cameraRoll_.answerPendingRequest(isAllowed)
                 ? ServiceStatus::ok()
                 : ServiceStatus::failure("no gallery-permission question is pending");
    };
  }

  void flushLogs() override {
    for (JsonlLog* log : {&adsLog_, &analyticsLog_, &urlsLog_, &alertsLog_}) log->flush();
  }

 private:
  // Static, as it is called while the object is still being built. The fallback serves callers
  // other than runHeadlessSession, which refuses an unknown name beforehand.
  static const DeviceProfile& profileFor(const HostOptions& o) {
    const DeviceProfile* p = findDeviceProfile(o.deviceProfile);
    return p ? *p : defaultDeviceProfile();
  }

  // urlsLog_ is given to both urls_ and ads_, so it must outlive the two of them.
  JsonlLog adsLog_, analyticsLog_, urlsLog_, alertsLog_;
  ProfileDeviceCapabilities device_;
  NativeApplication application_;
  HeadlessFullScreen fullScreen_;
  KeyValueStores stores_;
  HeadlessCameraRoll cameraRoll_;
  HeadlessNativeAlert alert_;
  HeadlessUrlNavigator urls_;
  LocalAdsNetwork ads_;
  JsonlAnalyticsSink analytics_;
};

}  // namespace

// headless_session.cpp hands this function to the host front end as makeServices, so its signature
// must keep fitting that field.
std::unique_ptr<HeadlessServices> makeHeadlessServices(const HeadlessServicesDef& def) {
  return std::make_unique<HeadlessServiceSet>(def);
}

}  // namespace pf
