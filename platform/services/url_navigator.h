#pragma once
// Opening a web link outside the app (the store page of an advertised app). Only http and https
// links are accepted; anything else is refused with a message and opens nothing.
#include <functional>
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
  // The outcome of one open(): ok once the link was handed to the browser, or why it was not.
  using Done = std::function<void(const ServiceStatus&)>;

  virtual ~UrlNavigator() = default;
  // Hands a checked link to the browser, or refuses it (reported on stderr as well), and returns
  // without waiting for the page. `done` (may be empty) is called once with the outcome, on the
  // display thread and never inside this call, so a caller may stand a step between a request and
  // what follows it. The app does not learn whether the page itself opened.
  virtual void open(const std::string& url, Done done) = 0;
};

}  // namespace pf
