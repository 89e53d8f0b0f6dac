#pragma once
// Sessions with the grown-ups' gate on, and what its tests do and read: a tile tapped, the keys of
// an answer, where each key stands, what the logs hold of links and tile events.
#include <build_settings.h>

#include <map>

#include "app_support/app_session.h"
#include "gate/grown_ups_gate.h"
#include "platform/device/key_codes.h"
#include "promo/promo_table.h"

namespace testing_app {

inline pf::HostOptions gatePhone(const std::string& lang = "en",
                                 const std::string& profile = "android-phone") {
  pf::HostOptions o;
  o.isHeadless = true;
  o.language = lang;
  o.deviceProfile = profile;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

// The app with the gate switched on for the run, as --grown-ups-gate on does.
inline pf::AppFactory appWithGate(uint64_t seed = 1) {
  app::CookingAppOptions options;
  options.grownUpsGate = true;
  options.gateSeed = seed;
  return app::cookingAppFactory(options);
}

inline app::GrownUpsGate& gateOf(AppSession& app) {
  app::GrownUpsGate* gate = app.shell().grownUpsGate();
  EXPECT_TRUE(gate) << "the gate is off";
  return *gate;
}

inline bool isGateShowing(AppSession& app) {
  return app.shell().grownUpsGate() && app.shell().grownUpsGate()->isShowing();
}

inline void pressBack(AppSession& app) {
  app.services().hooks().keyDown(pf::keys::kBack);
}

// Taps the gate's key of each digit in turn.
inline void typeDigits(AppSession& app, const std::string& digits) {
  for (char d : digits) app.tap(std::string("gateKey") + d);
}

// Digits of the same length as the answer that are not the answer.
inline std::string wrongAnswer(const app::GateQuestion& q) {
  std::string digits = q.answerDigits();
  digits.back() = digits.back() == '9' ? '0' : static_cast<char>(digits.back() + 1);
  return digits;
}

// Where each digit's key stands on the screen (its centre, x and y), by digit.
inline std::map<char, std::pair<double, double>> keyPlaces(AppSession& app) {
  std::map<char, std::pair<double, double>> places;
  for (char d = '0'; d <= '9'; ++d) {
    pf::Point p = app.centreOf(std::string("gateKey") + d);
    places[d] = {p.x, p.y};
  }
  return places;
}

inline std::vector<std::string> openedLinks(AppSession& app) {
  std::vector<std::string> links;
  for (auto& line : app.logLines("urls.jsonl")) links.push_back(line["url"].get<std::string>());
  return links;
}

inline std::vector<std::string> tileEvents(AppSession& app) {
  std::vector<std::string> found;
  for (auto& name : app.analyticsEventNames())
    if (name.rfind("More App Link Clicked", 0) == 0) found.push_back(name);
  return found;
}

inline app::PromoTable promoTable() {
  return app::makePromoTable(pf::build_settings::kAppPackageId);
}

}  // namespace testing_app
