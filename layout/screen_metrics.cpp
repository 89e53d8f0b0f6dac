#include "layout/screen_metrics.h"

#include <string>

#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/display/stage.h"

namespace app {

bool isIosDevice(const pf::DeviceCapabilities& device) {
  return device.osName().starts_with("iP");
}

ScreenMetrics usableScreen(const pf::Stage& stage, const pf::DeviceCapabilities& device,
                           const pf::FullScreen* fullScreen) {
  std::string prefix = device.osName().substr(0, 2);
  if (prefix == "Wi") return {double(stage.stageWidth()), double(stage.stageHeight())};
  if (isIosDevice(device)) {
    auto r = device.screenResolution();
    return {double(r.widthPx), double(r.heightPx)};
  }
  if (fullScreen && fullScreen->isSupported())
    return {double(stage.stageWidth()), double(stage.stageHeight())};
  pf::Rect bounds = device.mainScreenUsableBounds();
  return {bounds.width, bounds.height};
}

void scaleToWidth(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  double ratio = clip.height() / clip.width();
  clip.setWidth(percent * m.width);
  clip.setHeight(clip.width() * ratio);
}

void scaleToHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  double ratio = clip.width() / clip.height();
  clip.setHeight(percent * m.height);
  clip.setWidth(clip.height() * ratio);
}

void parkOffScreen(pf::DisplayObject& panel, const ScreenMetrics& m) {
  panel.setPosition(-2 * m.width, -2 * m.height);
}

bool isShowingPanel(const pf::DisplayObject& panel, const ScreenMetrics& m) {
  return panel.x() == m.width / 2;
}

}  // namespace app
