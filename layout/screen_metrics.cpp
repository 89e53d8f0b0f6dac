/*
 * Turns the device's screen into one width and height, and sizes, places and parks display objects
 * by fractions of them. usableScreen supplies the ScreenMetrics that the layout functions take,
 * and bannerBandsAt the bands that the clearance functions take. Nothing is kept between calls, so
 * the results of one layout fit together only when the same metrics and bands are passed
 * throughout.
 */
#include "layout/screen_metrics.h"

#include <algorithm>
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
  // An empty or one-letter name gives a shorter prefix, not an exception, and goes on to the last
  // two rules.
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
  // Read before the width changes; the clip must not have zero width. A 200 x 100 clip at 0.5 of W
  // = 1080 becomes 540 x 270.
  double ratio = clip.height() / clip.width();
  clip.setWidth(percent * m.width);
  clip.setHeight(clip.width() * ratio);
}

void scaleToHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  double ratio = clip.width() / clip.height();
  clip.setHeight(percent * m.height);
  clip.setWidth(clip.height() * ratio);
}

double sizingHeight(const ScreenMetrics& m) {
  // 16 W / 9 is exact for whole-pixel widths: a 1080 x 1920 screen's is 1920.
  return std::min(m.height, 16 * m.width / 9);
}

void scaleToSizingHeight(pf::DisplayObject& clip, double percent, const ScreenMetrics& m) {
  scaleToHeight(clip, percent, {m.width, sizingHeight(m)});
}

BannerBands bannerBandsAt(bool isAtTop, double height) {
  return isAtTop ? BannerBands{height, 0} : BannerBands{0, height};
}

double bannerClearance(const ScreenMetrics& m) {
  return 8 * m.width / 360;
}

// With W = 1080 the clearance is 24, so a 150 high top band moves y = 100 to 174 and leaves y =
// 200 alone. Without a band no clearance is added.
double belowTopBanner(double y, const ScreenMetrics& m, const BannerBands& bands) {
  return bands.top > 0 ? std::max(y, bands.top + bannerClearance(m)) : y;
}

double aboveBottomBanner(double y, const ScreenMetrics& m, const BannerBands& bands) {
  return bands.bottom > 0 ? std::min(y, m.height - bands.bottom - bannerClearance(m)) : y;
}

double scaleClearOfBanners(double scale, double top, double bottom, double registrationY,
                           const ScreenMetrics& m, const BannerBands& bands) {
  // Above the registration point the part may reach up to the top banner's edge, below it down to
  // the bottom one's.
  const double roomAbove = registrationY - belowTopBanner(0, m, bands);
  const double roomBelow = aboveBottomBanner(m.height, m, bands) - registrationY;
  // `top` is negative above the registration point, hence the sign change. With 126 of room and
  // top = -100 the scale is at most 1.26. A side without room sets no limit, which keeps the scale
  // from turning zero or negative.
  if (top < 0 && roomAbove > 0) scale = std::min(scale, roomAbove / -top);
  if (bottom > 0 && roomBelow > 0) scale = std::min(scale, roomBelow / bottom);
  return scale;
}

double topRowDrop(const ScreenMetrics& m, const BannerBands& bands) {
  return belowTopBanner(0.1 * m.height, m, bands) - 0.1 * m.height;
}

void parkOffScreen(pf::DisplayObject& panel, const ScreenMetrics& m) {
  panel.setPosition(-2 * m.width, -2 * m.height);
}

bool isShowingPanel(const pf::DisplayObject& panel, const ScreenMetrics& m) {
  // An exact comparison: it holds for a panel placed at width / 2 of these same metrics.
  return panel.x() == m.width / 2;
}

}  // namespace app
