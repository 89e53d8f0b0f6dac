#pragma once
// Signals. Subscribing returns the Connection that keeps the handler subscribed (connection.h);
// subscriptions are keyed by the handler's identity, and subscribing a key that is already
// subscribed is misuse (misuse.h): reported, and it adds nothing. Handlers may subscribe and
// disconnect while the signal is emitting, and may destroy it: the handlers still to come are then
// not called.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/connection.h"
#include "platform/display/misuse.h"

namespace pf {

// Identity of a handler: an object and (for member functions) the member's bytes.
struct HandlerKey {
  const void* object = nullptr;
  std::string member;
  bool operator==(const HandlerKey&) const = default;

  template <class T, class M>
  static HandlerKey of(const T* obj, M method) {
    HandlerKey k{obj, std::string(sizeof(M), '\0')};
    std::memcpy(k.member.data(), &method, sizeof(M));
    return k;
  }
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { disconnectAll(); }

  // Member function handler: `tap_ = signal.subscribe(this, &Me::onTap)`.
  template <class T>
  Connection subscribe(T* obj, void (T::*method)(Args...)) {
    return subscribe(HandlerKey::of(obj, method), [obj, method](Args... a) { (obj->*method)(a...); });
  }
  // Explicit key: any pointer that identifies the subscriber (often `this`).
  Connection subscribe(const void* key, Handler fn) { return subscribe(HandlerKey{key, {}}, std::move(fn)); }
  Connection subscribe(HandlerKey key, Handler fn) {
    if (isSubscribed(key)) {
      reportMisuse("subscribe: this handler is already subscribed to the signal; keep its one connection");
      return {};
    }
    auto slot = std::make_shared<Slot>(std::move(key), std::move(fn), this);
    slots_.push_back(slot);
    return Connection(slot);
  }

  // Ends every subscription; their connections become inert.
  void clear() { disconnectAll(); }
  size_t count() const { return slots_.size(); }
  bool isEmpty() const { return slots_.empty(); }

  // Calls every handler subscribed when the emit began and still connected when its turn comes.
  void emit(Args... args) {
    if (slots_.empty()) return;
    // The emit holds its handlers, so that one disconnected (or the signal destroyed) by an earlier
    // handler is not freed while it may still be running; nothing of `this` is used after.
    auto snapshot = slots_;
    for (auto& s : snapshot) {
      if (s->isConnected()) s->fn(args...);
    }
  }

 private:
  struct Slot final : signal_detail::Link {
    Slot(HandlerKey k, Handler f, Signal* owner) : key(std::move(k)), fn(std::move(f)), signal(owner) {}
    void leaveSignal() override {
      if (signal) signal->erase(this);
    }
    void orphan() {
      isConnected_ = false;
      signal = nullptr;
    }
    HandlerKey key;
    Handler fn;
    Signal* signal;
  };

  bool isSubscribed(const HandlerKey& key) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s->key == key; });
  }
  void erase(const Slot* slot) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [slot](const auto& s) { return s.get() == slot; });
    if (it == slots_.end()) return;
    // Off the list before its handler may be freed: freeing it may disconnect others.
    std::shared_ptr<Slot> leaving = std::move(*it);
    slots_.erase(it);
    leaving->orphan();
  }
  void disconnectAll() {
    auto leaving = std::move(slots_);
    slots_.clear();
    for (auto& s : leaving) s->orphan();
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace pf
