#pragma once
// Screen metrics shared by every screen's layout: the platform rule for the usable width and
// height, the two scaling operations, and off-screen parking of panels.
#include <string>

#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/display/display_object.h"
#include "platform/display/stage.h"

namespace app {

struct ScreenMetrics {
  double width = 0;   // W, stage pixels
  double height = 0;  // H, stage pixels
};

// The usable screen by the first two characters of the OS name: "Wi" (desktop test runs) the
// stage; "iP" the screen resolution; anything else (Android) the stage when immersive full
// screen is available, else the main screen less the system bars.
inline ScreenMetrics usableScreen(const pf::Stage& stage, const pf::DeviceCapabilities& device,
                                  const pf::FullScreen* fullScreen) {
  std::string prefix = device.osName().substr(0, 2);
  if (prefix == "Wi") return {double(stage.stageWidth()), double(stage.stageHeight())};
  if (prefix == "iP") {
    auto r = device.screenResolution();
    return {double(r.widthPx), double(r.heightPx)};
  }
  if (fullScreen && fullScreen->isSupported())
    return {double(stage.stageWidth()), double(stage.stageHeight())};
  pf::Rect bounds = device.mainScreenUsableBounds();
  return {bounds.width, bounds.height};
}

// Makes `clip` `percent` x W wide keeping its aspect ratio and its position.
inline void scaleToWidth(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  double ratio = clip.height() / clip.width();
  clip.setWidth(percent * m.width);
  clip.setHeight(clip.width() * ratio);
}

// Makes `clip` `percent` x H tall keeping its aspect ratio and its position.
inline void scaleToHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  double ratio = clip.width() / clip.height();
  clip.setHeight(percent * m.height);
  clip.setWidth(clip.height() * ratio);
}

// Panels that stay in the tree but out of sight sit at (-2W, -2H); a shown panel is centred at
// x = W/2, which is all the showing test looks at.
inline void parkOffScreen(pf::DisplayObject& panel, const ScreenMetrics& m) {
  panel.setPosition(-2 * m.width, -2 * m.height);
}
inline bool isShowingPanel(const pf::DisplayObject& panel, const ScreenMetrics& m) {
  return panel.x() == m.width / 2;
}

}  // namespace app
