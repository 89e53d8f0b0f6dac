#pragma once
// Screen metrics shared by every screen's layout: the platform rule for the usable width and
// height, the two scaling operations, off-screen parking of panels, and the rule that keeps the
// layout whole on every portrait shape from 3:4 to 9:22 (the sizing height and the banner bands).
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

// The height that sizes given as fractions of H are taken of: H, but never more than a 16:9 screen
// of the same width has (16/9 W). Positions are fractions of W and H; a size that grew with H on a
// screen narrower than 16:9 (19.5:9, 20:9, ...) would grow into the neighbour placed by a fraction
// of W, so there it stays what a 16:9 screen of that width gives it. On 16:9 and wider it is H.
double sizingHeight(const ScreenMetrics& m);
// Makes `clip` `percent` x the sizing height tall keeping its aspect ratio and its position.
void scaleToSizingHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m);

// How far the advert banner reaches in from the top and from the bottom edge of a screen, 0 where
// it does not lie.
struct BannerBands {
  double top = 0;
  double bottom = 0;
};
BannerBands bannerBandsAt(bool isAtTop, double height);
// The space kept between the banner and anything the child taps or reads, so that a tap meant
// for the app never lands on the advert: 8 dp of a 360 dp wide screen.
double bannerClearance(const ScreenMetrics& m);
// `y`, or the first y clear of a top banner when the banner reaches further down.
double belowTopBanner(double y, const ScreenMetrics& m, const BannerBands& bands);
// `y`, or the last y clear of a bottom banner when the banner reaches further up.
double aboveBottomBanner(double y, const ScreenMetrics& m, const BannerBands& bands);
// The scale, at most `scale`, at which the part of a clip from `top` to `bottom` (its own
// coordinates, about its registration point) stays clear of the banners with the registration
// point at `registrationY`.
double scaleClearOfBanners(double scale, double top, double bottom, double registrationY,
                           const ScreenMetrics& m, const BannerBands& bands);

// How much lower than 0.1 H the dish screen's top row (the home and finish buttons, the clear
// buttons under them) starts, so that it stays clear of a top banner; 0 on a 16:9 phone.
double topRowDrop(const ScreenMetrics& m, const BannerBands& bands);

// Panels that stay in the tree but out of sight sit at (-2W, -2H); a shown panel is centred at
// x = W/2, which is all the showing test looks at.
void parkOffScreen(pf::DisplayObject& panel, const ScreenMetrics& m);
bool isShowingPanel(const pf::DisplayObject& panel, const ScreenMetrics& m);

}  // namespace app
