#include "gate/outbound_links.h"

#include <utility>

#include "gate/grown_ups_gate.h"
#include "platform/services/url_navigator.h"

namespace app {

void OutboundLinks::open(const std::string& url, std::function<void()> beforeLeaving) {
  auto leave = [urls = urls_, url, beforeLeaving = std::move(beforeLeaving)] {
    if (beforeLeaving) beforeLeaving();
    // The navigator checks the link and reports a refused one itself; nothing here waits for the
    // outcome.
    if (urls) urls->open(url, {});
  };
  if (gate_) {
    gate_->ask(std::move(leave));
  } else {
    leave();
  }
}

}  // namespace app
