#pragma once
// Signals whose subscriptions are keyed by the handler's identity: subscribing the same handler
// again does nothing, and the same identity unsubscribes it. Handlers may subscribe and
// unsubscribe while the signal is emitting; the signal itself must outlive the emit.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Member function handler: `signal.subscribe(this, &Me::onTap)`.
  template <class T>
  void subscribe(T* obj, void (T::*method)(Args...)) {
    subscribe(HandlerKey::of(obj, method), [obj, method](Args... a) { (obj->*method)(a...); });
  }
  template <class T>
  void unsubscribe(T* obj, void (T::*method)(Args...)) {
    unsubscribe(HandlerKey::of(obj, method));
  }
  template <class T>
  bool isSubscribed(T* obj, void (T::*method)(Args...)) const {
    return find(HandlerKey::of(obj, method)) != nullptr;
  }

  // Explicit key: any pointer that identifies the subscriber (often `this`).
  void subscribe(const void* key, std::function<void(Args...)> fn) {
    subscribe(HandlerKey{key, {}}, std::move(fn));
  }
  void unsubscribe(const void* key) { unsubscribe(HandlerKey{key, {}}); }
  bool isSubscribed(const void* key) const { return find(HandlerKey{key, {}}) != nullptr; }

  void subscribe(HandlerKey key, std::function<void(Args...)> fn) {
    if (find(key)) return;
    slots_.push_back(std::make_shared<Slot>(Slot{std::move(key), std::move(fn), true}));
  }
  void unsubscribe(const HandlerKey& key) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->key == key) {
        (*it)->isLive = false;
        slots_.erase(it);
        return;
      }
    }
  }
  void clear() {
    for (auto& s : slots_) s->isLive = false;
    slots_.clear();
  }
  size_t count() const { return slots_.size(); }
  bool isEmpty() const { return slots_.empty(); }

  // Calls every handler subscribed when the emit began and still subscribed when its turn comes.
  void emit(Args... args) {
    if (slots_.empty()) return;
    auto snapshot = slots_;
    for (auto& s : snapshot) {
      if (s->isLive) s->fn(args...);
    }
  }

 private:
  struct Slot {
    HandlerKey key;
    std::function<void(Args...)> fn;
    bool isLive;
  };
  const Slot* find(const HandlerKey& key) const {
    for (auto& s : slots_)
      if (s->key == key) return s.get();
    return nullptr;
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace pf
