#include "platform/backends/headless/url_navigator_headless.h"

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
    reportUnopenedUrl(url, status);
  }
  log_.append(line);
  return status;
}

}  // namespace pf
