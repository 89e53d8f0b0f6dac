#pragma once
// The platform services that a host (desktop window or headless) provides to the app. The host owns
// them and they outlive the app; the app reaches them only through this bundle.
#include <memory>

namespace pf {

class DeviceCapabilities;
class NativeApplication;
class FullScreen;
class KeyValueStores;
class CameraRoll;
class NativeAlert;
class UrlNavigator;
class AdsNetwork;
class AnalyticsSink;
class AudioService;
class AssetSource;

struct PlatformServices {
  DeviceCapabilities* device = nullptr;
  NativeApplication* application = nullptr;
  FullScreen* fullScreen = nullptr;  // its isSupported() is false on profiles without the extension
  KeyValueStores* stores = nullptr;
  CameraRoll* cameraRoll = nullptr;
  NativeAlert* alert = nullptr;
  UrlNavigator* urls = nullptr;
  AdsNetwork* ads = nullptr;
  AnalyticsSink* analytics = nullptr;
  AudioService* audio = nullptr;  // never null: --sound off gives a service that plays nothing
  // The app's installed files (DATA/, moreApp/, fonts/, text/, sounds/): platform/files/asset_source.h.
  std::shared_ptr<const AssetSource> assets;
};

}  // namespace pf
