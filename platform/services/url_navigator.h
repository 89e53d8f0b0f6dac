#pragma once
// Opening a web link outside the app (the store page of an advertised app). Only http and https
// links are accepted; anything else is refused with a message and opens nothing.
#include <string>
#include <string_view>

#include "platform/services/service_status.h"

namespace pf {

// Whether `url` is a link the browser may be given: scheme http or https (any case), a host, no
// user name before the host, printable ASCII only (spaces and other bytes percent-encoded), at
// most 2048 characters. The failure message says what is wrong.
ServiceStatus checkWebUrl(std::string_view url);

// The one-line stderr message for a link that was not opened: the link cut at 120 characters, its
// control and non-ASCII bytes shown as '?'.
void reportUnopenedUrl(std::string_view url, const ServiceStatus& status);

class UrlNavigator {
 public:
  virtual ~UrlNavigator() = default;
  // Hands a checked link to the browser and returns at once; the app does not learn whether the
  // page opened. A refused link is reported on stderr as well.
  virtual ServiceStatus open(const std::string& url) = 0;
};

}  // namespace pf
