/*
 * Tests an analytics key by length and characters alone; an empty key fails, so a caller that
 * accepts one must check for it first.
 */
#include "platform/services/analytics_sink.h"

#include <algorithm>

namespace pf {

ServiceStatus checkAnalyticsKey(std::string_view key) {
  const bool isKeyForm = key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                         });
  if (!isKeyForm) return ServiceStatus::failure("the analytics key is not 20 upper-case letters and digits");
  return ServiceStatus::ok();
}

}  // namespace pf
