/*
 * Checks links without a browser: accepted ones are kept in opened_, and each call, accepted or
 * refused, appends one log entry, with a reason when refused.
 */
#include "platform/services/url_navigator_headless.h"

#include <cstdio>

namespace pf {

ServiceStatus HeadlessUrlNavigator::open(const std::string& url) {
  ServiceStatus status = checkWebUrl(url);
  JsonlObject line = jsonlEntry(clock_.nowMs());
  line["url"] = url;
  line["isOpened"] = status.isOk;
  if (status) {
    opened_.push_back(url);
  } else {
    line["reason"] = status.message;
    std::fprintf(stderr, "url: not opened: %.120s: %s\n", url.c_str(), status.message.c_str());
  }
  log_.append(line);
  return status;
}

}  // namespace pf
