/*
 * Checks a link, logs the verdict and posts it to the caller, without opening anything.
 */
#include "platform/backends/headless/url_navigator_headless.h"

#include "platform/runtime/runtime.h"

namespace pf {

void HeadlessUrlNavigator::open(const std::string& url, Done done) {
  ServiceStatus status = checkWebUrl(url);
  JsonlObject line = jsonlEntry(runtime_.nowMs());
  line["url"] = url;
  line["wouldOpen"] = status.isOk;
  if (status) {
    opened_.push_back(url);
  } else {
    line["reason"] = status.message;
    reportUnopenedUrl(url, status);
  }
  log_.append(line);
  // The status is moved away here, so the log line must take its message first.
  if (done) runtime_.post([done = std::move(done), status = std::move(status)] { done(status); });
}

}  // namespace pf
