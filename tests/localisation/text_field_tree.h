/*
 * Supplies the localisation tests with ready-made display trees whose names and nesting match the
 * dotted paths used for lookups, such as "appName1.logoTxt.dressup". Fields start with a known
 * size, tilt and text, so a test can tell what the tested code changed from what it left alone.
 */
#pragma once
// Builds small display trees of named containers and text fields, standing in for the artwork.
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/display/container.h"
#include "platform/display/text_field.h"

namespace loctest {

// Not zero, so that a field set straight can be told from one left as designed.
inline constexpr double kDesignedRotation = -6;
inline constexpr double kDesignedSize = 96;

inline pf::Ref<pf::TextField> designedField(const std::string& name) {
  auto field = std::make_shared<pf::TextField>();
  field->setName(name);
  field->setRotation(kDesignedRotation);
  pf::TextFormat designed;
  designed.size = kDesignedSize;
  // Set before the text, because text takes on the default format at the time it is filled in.
  field->setDefaultFormat(designed);
  field->setText("placeholder");
  return field;
}

inline pf::Ref<pf::Container> group(const std::string& name, std::initializer_list<pf::Ref<>> children) {
  auto container = std::make_shared<pf::Container>();
  container->setName(name);
  for (const auto& child : children) container->addChild(child);
  return container;
}

inline pf::Ref<pf::Container> homeLogo() {
  return group("logoTxt", {designedField("dressup"), designedField("girls")});
}

inline pf::Ref<pf::Container> moreAppsPanel() {
  // Both blocks repeat the same inner names, so a lookup has to include the block's name to reach
  // the intended field.
  auto block = [](const std::string& name) {
    return group(name,
                 {group("logoTxt", {designedField("dressup"), designedField("girls")}), group("start", {})});
  };
  return group("containerMoreApp",
               {group("moreAppTag", {designedField("txt")}), block("appName1"), block("appName2")});
}

inline pf::Ref<pf::Container> exitDialog() {
  return group(
      "containerMoreApp1",
      {group("BckdownAlertBox", {designedField("downloadtxt"), group("btndialogno", {designedField("No")}),
                                 group("btndialogyes", {designedField("Yes")})})});
}

}  // namespace loctest
