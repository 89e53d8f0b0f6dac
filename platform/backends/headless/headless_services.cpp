/*
 * Builds the services of a scripted run and hands them out through the bundle and the hooks. The
 * factory takes the output and data folders from the options, and one object then holds the logs,
 * the device state and the services that write to those logs. Control comes in through the hooks:
 * key presses and background changes go to the application object, permission answers to the
 * camera roll. Going to the background and coming back also pause and resume the audio, through
 * subscriptions on the application object.
 */
#include "platform/backends/headless/headless_services.h"

#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/backends/headless/native_alert_headless.h"
#include "platform/backends/headless/recording_audio.h"
#include "platform/backends/headless/url_navigator_headless.h"
#include "platform/backends/local/ads_local_network.h"
#include "platform/backends/local/analytics_jsonl_sink.h"
#include "platform/backends/local/silent_audio.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/device/native_application.h"
#include "platform/display/connection.h"
#include "platform/host/service_choices.h"
#include "platform/storage/data_dir_layout.h"
#include "platform/storage/jsonl_log.h"
#include "platform/storage/key_value_store.h"

namespace pf {

namespace {

namespace fs = std::filesystem;

// Ok leaves the switch and shares the final return, so a value outside the enum would also count
// as serving.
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

// --sound on records effects and music, effects records no music, off records nothing.
std::unique_ptr<AudioService> makeAudio(const HostServicesContext& context, JsonlLog& log) {
  if (context.options.sound == SoundMode::Off) return std::make_unique<SilentAudio>();
  return std::make_unique<RecordingAudio>(
      FileAudioDef{&context.runtime, context.assets, context.options.sound == SoundMode::On}, log);
}

// Every service of a headless run, owned here; the logs are made first so they outlive their users.
class HeadlessServiceSet : public HeadlessServices {
 public:
  // Members are built in the order they are declared below, not in the order of this list. The
  // alert, navigator, adverts, analytics and audio are given logs, and fullScreen_ reads device_,
  // so moving a declaration could hand out an object that is not built yet.
  HeadlessServiceSet(const HostServicesContext& context, const fs::path& outDir, const fs::path& dataDir)
      : adsLog_(freshLog(outDir / "ads.jsonl")),
        analyticsLog_(freshLog(outDir / "analytics.jsonl")),
        urlsLog_(freshLog(outDir / "urls.jsonl")),
        alertsLog_(freshLog(outDir / "alerts.jsonl")),
        soundsLog_(freshLog(outDir / "sounds.jsonl")),
        device_(context.profile, deviceOverridesFrom(context.options)),
        application_(context.runtime),
        fullScreen_(device_.profile().hasFullScreenExtension),
        stores_(KeyValueStoresDef{storesFolder(dataDir)}),
        cameraRoll_(
            context.runtime,
            FolderCameraRollDef{.galleryFolder = outDir / "gallery",
                                .permissionFile = permissionFile(dataDir),
                                .startPermission = startPermissionFrom(context.options.galleryPermission)}),
        alert_(context.runtime, alertsLog_),
        urls_(context.runtime, urlsLog_),
        ads_(context.runtime, LocalAdsNetworkDef{.availability = availabilityFrom(context.options.ads),
                                                 .loadDelayMs = 300,
                                                 .log = &adsLog_,
                                                 .linkLog = &urlsLog_}),
        analytics_(context.runtime.clock(), analyticsLog_, AnalyticsSinkDef{context.options.isAnalyticsOn}),
        audio_(makeAudio(context, soundsLog_)) {
    // The bundle holds plain pointers into this object, so they are good only while it lives; the
    // assets are passed on from the context.
    bundle_.device = &device_;
    bundle_.application = &application_;
    bundle_.fullScreen = &fullScreen_;
    bundle_.stores = &stores_;
    bundle_.cameraRoll = &cameraRoll_;
    bundle_.alert = &alert_;
    bundle_.urls = &urls_;
    bundle_.ads = &ads_;
    bundle_.analytics = &analytics_;
    bundle_.audio = audio_.get();
    bundle_.assets = context.assets;
    // Sound pauses in the background on every device, whatever the app itself listens to.
    lifecycle_ += application_.onDeactivate.subscribe(this, [this] { audio_->pauseAll(); });
    lifecycle_ += application_.onActivate.subscribe(this, [this] { audio_->resumeAll(); });

    // The hooks capture this and must not be called once the set is destroyed. The key and
    // background hooks return ok whatever the app does with the event; only answerPermission can
    // report a failure.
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
    hooks_.answerPermission = [this](bool isAllowed) {
      return cameraRoll_.answerPendingRequest(isAllowed)
                 ? ServiceStatus::ok()
                 : ServiceStatus::failure("no gallery-permission question is pending");
    };
  }

  // The list is written out by hand, so a log added to the class has to be added here too or it
  // will not be flushed.
  void flushLogs() override {
    for (JsonlLog* log : {&adsLog_, &analyticsLog_, &urlsLog_, &alertsLog_, &soundsLog_}) log->flush();
  }

 private:
  // Touches no member, so the initialiser list can call it before the logs exist.
  static JsonlLogDef freshLog(fs::path path) { return JsonlLogDef{std::move(path), JsonlLogStart::Fresh}; }

  // Destruction runs from the last member up: the lifecycle subscriptions go before the audio and
  // the application they refer to, and the logs go last.
  JsonlLog adsLog_, analyticsLog_, urlsLog_, alertsLog_, soundsLog_;
  ProfileDeviceCapabilities device_;
  NativeApplication application_;
  HeadlessFullScreen fullScreen_;
  KeyValueStores stores_;
  HeadlessCameraRoll cameraRoll_;
  HeadlessNativeAlert alert_;
  HeadlessUrlNavigator urls_;
  LocalAdsNetwork ads_;
  JsonlAnalyticsSink analytics_;
  std::unique_ptr<AudioService> audio_;
  Connections lifecycle_;  // the audio's pause and resume
};

}  // namespace

// With an outDir of "run" and no dataDir this gives run/data; a dataDir that is set is used as it
// stands, not placed under outDir.
fs::path headlessDataDir(const HostOptions& options) {
  return options.dataDir.empty() ? fs::path(options.outDir) / "data" : fs::path(options.dataDir);
}

std::unique_ptr<HostServices> makeHeadlessServices(const HostServicesContext& context) {
  return std::make_unique<HeadlessServiceSet>(context, fs::path(context.options.outDir),
                                              headlessDataDir(context.options));
}

}  // namespace pf
