#pragma once
// Screen metrics shared by every screen's layout: the platform rule for the usable width and
// height, the two scaling operations, and off-screen parking of panels.
#include "platform/display/display_object.h"

namespace pf {
class DeviceCapabilities;
class FullScreen;
class Stage;
}  // namespace pf

namespace app {

struct ScreenMetrics {
  double width = 0;   // W, stage pixels
  double height = 0;  // H, stage pixels
};

// Whether the device is an iPhone or iPad: its OS name starts with "iP".
bool isIosDevice(const pf::DeviceCapabilities& device);

// The usable screen by the first two characters of the OS name: "Wi" (desktop test runs) the
// stage; "iP" the screen resolution; anything else (Android) the stage when immersive full
// screen is available, else the main screen less the system bars. `fullScreen` may be null.
ScreenMetrics usableScreen(const pf::Stage& stage, const pf::DeviceCapabilities& device,
                           const pf::FullScreen* fullScreen);

// Makes `clip` `percent` x W wide keeping its aspect ratio and its position.
void scaleToWidth(pf::DisplayObject& clip, double percent, const ScreenMetrics& m);
// Makes `clip` `percent` x H tall keeping its aspect ratio and its position.
void scaleToHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m);

// Panels that stay in the tree but out of sight sit at (-2W, -2H); a shown panel is centred at
// x = W/2, which is all the showing test looks at.
void parkOffScreen(pf::DisplayObject& panel, const ScreenMetrics& m);
bool isShowingPanel(const pf::DisplayObject& panel, const ScreenMetrics& m);

}  // namespace app
