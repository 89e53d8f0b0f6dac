#pragma once
// The navigator of scripted runs: opens nothing, records every link in urls.jsonl with whether a
// device would open it ("wouldOpen"; refused ones with the reason) and keeps those for tests.
#include <vector>

#include "platform/services/url_navigator.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

class Runtime;

class HeadlessUrlNavigator : public UrlNavigator {
 public:
  // `runtime` (its clock times the lines, its display-thread queue carries the outcomes) and `log`
  // must outlive this object.
  HeadlessUrlNavigator(Runtime& runtime, JsonlLog& log) : runtime_(runtime), log_(log) {}
  void open(const std::string& url, Done done) override;
  // The links that passed the check, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  Runtime& runtime_;
  JsonlLog& log_;
  std::vector<std::string> opened_;
};

}  // namespace pf
