#pragma once
// The one way the app opens a link out of itself (the more-apps tiles today; any later link goes
// through here too): at once, or, with the grown-ups' gate on, only once a grown-up has answered
// its question.
#include <functional>
#include <string>

namespace pf {
class UrlNavigator;
}

namespace app {

class GrownUpsGate;

class OutboundLinks {
 public:
  // `urls` may be null: nothing opens. `gate` null: the gate is off. Both must outlive this.
  OutboundLinks(pf::UrlNavigator* urls, GrownUpsGate* gate) : urls_(urls), gate_(gate) {}

  // Hands `url` to the platform's browser, behind the gate when it is on. `beforeLeaving` (for
  // instance the tap's analytics event; may be empty) runs right before the link is handed over,
  // and only then.
  void open(const std::string& url, std::function<void()> beforeLeaving);

  bool isGated() const { return gate_ != nullptr; }

 private:
  pf::UrlNavigator* urls_;
  GrownUpsGate* gate_;
};

}  // namespace app
