#pragma once
// The navigator of scripted runs: opens nothing, records every link in urls.jsonl (refused ones
// with the reason) and keeps the opened ones for tests.
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/services/url_navigator.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

class HeadlessUrlNavigator : public UrlNavigator {
 public:
  // `clock` and `log` must outlive this object.
  HeadlessUrlNavigator(const Clock& clock, JsonlLog& log) : clock_(clock), log_(log) {}
  ServiceStatus open(const std::string& url) override;
  // The links that passed the check, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  const Clock& clock_;
  JsonlLog& log_;
  std::vector<std::string> opened_;
};

}  // namespace pf
