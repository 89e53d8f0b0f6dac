// Two whole apps in one process, each with its own host front end (stage, clock, runtime, fonts
// with its device's language, services): driven in turns, frame by frame, each plays out exactly
// as it does alone, and text on each is measured with its own device's language.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app_support/app_session.h"
#include "export/running_saves.h"
#include "platform/codec/png_encoder.h"
#include "platform/display/text_field.h"
#include "platform/render/screenshot.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

struct Device {
  const char* name;
  const char* profile;
  const char* language;
  const char* dish;
};
const Device kPhone{"phone-en", "android-phone", "en", "cakeThumb"};
const Device kTablet{"tablet-ja", "android-tablet", "ja", "burgerThumb"};

pf::HostOptions optionsFor(const Device& device) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.deviceProfile = device.profile;
  o.language = device.language;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

uint64_t hashOf(const pf::BitmapData& picture) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the pixels and the size
  auto add = [&h](uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
  };
  add(uint64_t(picture.width()) << 32 | uint64_t(picture.height()));
  for (uint32_t p : picture.pixels()) add(p);
  return h;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The width a device-font text without a language of its own takes on the app's stage.
double deviceTextWidth(AppSession& app) {
  pf::TextField probe;
  probe.setFontMode(pf::FontMode::Device);
  probe.setFieldSize(2000, 100);
  pf::TextFormat size;
  size.size = 40.0;
  probe.setDefaultFormat(size);
  probe.setText("Cooking time");
  return probe.layout(app.stage().environment()).textWidth;
}

// One child's visit, a step at a time: each step is what the child does, then frames; what the
// screen shows after each step is kept (as a hash), and once the app is closed, the picture it
// saved and its logs.
class Visit {
 public:
  static constexpr int kSteps = 6;

  Visit(const Device& device, const std::string& run)
      : device_(device),
        app_(optionsFor(device), freshFolder(std::string("two-stages-") + run + "-" + device.name),
             testing_app::builtAssets(), Start::AsLaunched) {
    // Each encoder slice reads a scripted clock, so that a save takes the same frames every run.
    pf::AsyncPngEncoderDef def;
    auto nowMs = std::make_shared<double>(0);
    def.workClockMs = [nowMs] { return *nowMs += 0.05; };
    app_.shell().runningSaves().setEncoderDef(def);
  }

  // What the child does at step `i`; returns how many frames pass after it.
  int act(int i) {
    switch (i) {
      case 0:
        app_.dismissPanel();
        return 10;
      case 1:
        app_.tap(device_.dish);
        return 90;
      case 2:
        app_.tap(firstCategory());
        return 40;
      case 3:
        app_.tap("saveBtn");
        return 20;
      case 4:
        app_.tap("captureButton");
        return 120;
      default:
        app_.tap("alertButton");
        app_.tap("backButton");
        app_.tap("homeButton");
        return 60;
    }
  }
  void frame() { app_.frames(1); }
  void run(int i) {
    const int frames = act(i);
    for (int f = 0; f < frames; ++f) frame();
    keepScreen();
  }
  // Keeps what the screen shows; with a name, also writes it under screenshots/ for people to see.
  void keepScreen(const std::string& name = "") {
    pf::BitmapData shown = app_.picture();
    screens_.push_back(hashOf(shown));
    if (name.empty()) return;
    auto status =
        pf::savePng(kShots / ("two-stages-" + std::string(device_.name) + "-" + name + ".png"), shown);
    EXPECT_TRUE(status) << status.message;
  }
  // Closes the app (which writes out its logs) and keeps what it left.
  void finish() {
    app_.close();
    std::error_code ec;
    for (auto& e : fs::directory_iterator(app_.outDir() / "gallery", ec))
      savedPictures_.push_back(fileText(e.path()));
    for (const char* log : kLogs) logs_.push_back(fileText(app_.outDir() / log));
  }

  std::string firstCategory() {
    auto* content = dynamic_cast<pf::Container*>(app_.find("containerBottom.content"));
    EXPECT_TRUE(content && content->numChildren() > 0) << device_.name << ": no category bar";
    return content && content->numChildren() > 0 ? "containerBottom." + content->childAt(0)->name() : "?";
  }

  static constexpr const char* kLogs[] = {"analytics.jsonl", "ads.jsonl", "alerts.jsonl", "urls.jsonl"};
  const Device& device_;
  AppSession app_;
  std::vector<uint64_t> screens_;
  std::vector<std::string> savedPictures_;
  std::vector<std::string> logs_;
};

void expectSameVisit(const Visit& together, const Visit& alone) {
  const char* name = alone.device_.name;
  ASSERT_EQ(together.screens_.size(), alone.screens_.size()) << name;
  for (size_t i = 0; i < alone.screens_.size(); ++i)
    EXPECT_EQ(together.screens_[i], alone.screens_[i])
        << name << ": the screen after step " << i << " is not the one of the run alone";
  ASSERT_EQ(alone.savedPictures_.size(), 1u) << name << ": one picture saved";
  ASSERT_EQ(together.savedPictures_.size(), 1u) << name;
  EXPECT_TRUE(together.savedPictures_[0] == alone.savedPictures_[0]) << name << ": the saved picture differs";
  for (size_t i = 0; i < alone.logs_.size(); ++i)
    EXPECT_EQ(together.logs_[i], alone.logs_[i]) << name << ": " << Visit::kLogs[i];
}

}  // namespace

TEST(TwoStages, EachAppPlaysOutAsItDoesAloneAndMeasuresTextInItsOwnLanguage) {
  // Alone: one app in the process at a time.
  Visit phoneAlone(kPhone, "alone");
  for (int i = 0; i < Visit::kSteps; ++i) phoneAlone.run(i);
  const double englishWidth = deviceTextWidth(phoneAlone.app_);
  phoneAlone.finish();
  Visit tabletAlone(kTablet, "alone");
  for (int i = 0; i < Visit::kSteps; ++i) tabletAlone.run(i);
  for (int f = 0; f < 30; ++f) tabletAlone.frame();
  tabletAlone.keepScreen();
  const double japaneseWidth = deviceTextWidth(tabletAlone.app_);
  tabletAlone.finish();

  // Together: both made before either starts; each step is taken on one, then on the other, and
  // the frames after it run in turns.
  Visit phone(kPhone, "together"), tablet(kTablet, "together");
  for (int i = 0; i < Visit::kSteps; ++i) {
    const uint64_t tabletRevision = tablet.app_.stage().displayRevision();
    const int phoneFrames = phone.act(i);
    EXPECT_EQ(tablet.app_.stage().displayRevision(), tabletRevision)
        << "step " << i << " on the phone changed nothing the tablet shows";
    const int tabletFrames = tablet.act(i);
    for (int f = 0; f < std::max(phoneFrames, tabletFrames); ++f) {
      if (f < phoneFrames) phone.frame();
      if (f < tabletFrames) tablet.frame();
    }
    phone.keepScreen(i == 2 ? "bar" : "");
    tablet.keepScreen(i == 2 ? "bar" : "");
  }
  EXPECT_EQ(phone.app_.stage().environment()->deviceLanguage(), "en");
  EXPECT_EQ(tablet.app_.stage().environment()->deviceLanguage(), "ja");
  EXPECT_NE(englishWidth, japaneseWidth) << "the two languages pick different device faces";
  EXPECT_EQ(deviceTextWidth(phone.app_), englishWidth);
  EXPECT_EQ(deviceTextWidth(tablet.app_), japaneseWidth);

  // The phone's app goes first; the tablet's carries on with its own fonts.
  phone.finish();
  for (int f = 0; f < 30; ++f) tablet.frame();
  tablet.keepScreen("after-the-other-closed");
  tablet.finish();
  expectSameVisit(phone, phoneAlone);
  expectSameVisit(tablet, tabletAlone);
}
