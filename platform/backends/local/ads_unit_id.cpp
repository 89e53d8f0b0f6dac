/*
 * Checks the form of an AdMob id: its length, prefix, digits and the separator that tells the two
 * kinds apart. It does not look up whether the id exists.
 */
#include "platform/backends/local/ads_unit_id.h"

#include <algorithm>
#include <string>

namespace pf {

namespace {

constexpr std::string_view kPublisherPrefix = "ca-app-pub-";
constexpr size_t kPublisherDigits = 16, kTailDigits = 10;
// 11 prefix characters, 16 digits, 1 separator and 10 digits.
constexpr size_t kIdLength = kPublisherPrefix.size() + kPublisherDigits + 1 + kTailDigits;  // 38

bool isAllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ServiceStatus checkAdMobId(std::string_view id, AdMobIdKind kind) {
  const bool isApplication = kind == AdMobIdKind::Application;
  const std::string what = isApplication ? "advert application id" : "advert unit id";
  const char separator = isApplication ? '~' : '/';
  const std::string form = std::string("\"ca-app-pub-\", 16 digits, \"") + separator + "\", 10 digits";
  if (id.empty()) return ServiceStatus::failure("no " + what + " is set; expected " + form);
  // The length test comes first because the fixed positions after it rely on it: publisher digits
  // at 11 to 26, the separator at 27, the last ten digits at 28 to 37. An ad unit id given as an
  // application id fails at 27.
  if (id.size() != kIdLength || id.substr(0, kPublisherPrefix.size()) != kPublisherPrefix ||
      !isAllDigits(id.substr(kPublisherPrefix.size(), kPublisherDigits)) ||
      id[kPublisherPrefix.size() + kPublisherDigits] != separator ||
      !isAllDigits(id.substr(kIdLength - kTailDigits))) {
    return ServiceStatus::failure("malformed " + what + " (" + std::to_string(id.size()) +
                                  " characters); expected 38 characters: " + form);
  }
  return ServiceStatus::ok();
}

}  // namespace pf
