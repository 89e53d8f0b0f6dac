#pragma once
// What the device's own gallery-permission question says, in the device's language: a device asks
// in its own words, whatever the app speaks, so the stand-in keeps its own table.
#include <span>
#include <string_view>

namespace pf {

struct PermissionQuestionTexts {
  std::string_view language;  // the table's code, e.g. "zh-TW"
  std::string_view question;
  std::string_view allow;
  std::string_view deny;
};

// Every language the question is written in, English first.
std::span<const PermissionQuestionTexts> permissionQuestionTable();

// The question for a device language as a device reports it ("de", "pt-BR", "zh_HK", "nb"): the
// code itself, then Traditional or Simplified Chinese for a Chinese region or script, Norwegian
// for Bokmål and Nynorsk, then the bare language; English for any other.
const PermissionQuestionTexts& permissionQuestionTexts(std::string_view deviceLanguage);

}  // namespace pf
