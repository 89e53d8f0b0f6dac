/*
 * Decides by text alone whether a link may go to a browser, and prints the ones that were not
 * opened. checkWebUrl() tests length, scheme, bytes and host in that order and returns the first
 * failure.
 */
#include "platform/services/url_navigator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace pf {

namespace {

constexpr size_t kMaxUrlLength = 2048;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char c) {
           // Only `text` is lowered, so `prefix` must be given in lower case. The cast matters
           // because tolower() is undefined for negative values.
           return std::tolower(static_cast<unsigned char>(c)) == expected;
         });
}

}  // namespace

ServiceStatus checkWebUrl(std::string_view url) {
  if (url.size() > kMaxUrlLength) return ServiceStatus::failure("the link is longer than 2048 characters");
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return ServiceStatus::failure("only http and https links are opened");
  }
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up are negative and the first test catches them; where
    // it is unsigned, the second does.
    if (c <= 0x20 || c >= 0x7F) {
      return ServiceStatus::failure("the link holds a space, a control character or a non-ASCII byte");
    }
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return ServiceStatus::failure("the link has no host");
  // "https://trusted.example@other.example" goes to other.example: never hand such a link over.
  if (authority.find('@') != std::string_view::npos) {
    return ServiceStatus::failure("links with a user name before the host are refused");
  }
  return ServiceStatus::ok();
}

void reportUnopenedUrl(std::string_view url, const ServiceStatus& status) {
  std::string shown(url.substr(0, 120));
  for (char& c : shown)
    if (c < 0x20 || c >= 0x7F) c = '?';
  std::fprintf(stderr, "url: not opened: %s%s: %s\n", shown.c_str(), url.size() > 120 ? "..." : "",
               status.message.c_str());
}

}  // namespace pf
