#pragma once
// Screens written under <build>/screenshots/ for people to look at, each checked against its
// reference picture (reference_pictures.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_support/app_session.h"
#include "app_support/reference_pictures.h"

namespace testing_app {

inline const std::filesystem::path kScreenshots = std::filesystem::path(COOKING_BINARY_DIR) / "screenshots";

// Writes what the screen shows as `name`.png and checks it against the reference `name`.
inline void expectScreenLooksAsBefore(AppSession& app, const std::string& name) {
  pf::BitmapData picture = app.picture();
  auto status = app.savePicture(picture, kScreenshots / (name + ".png"));
  EXPECT_TRUE(status) << status.message;
  PictureVerdict verdict = checkReferencePicture(picture, name);
  EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
}

}  // namespace testing_app
