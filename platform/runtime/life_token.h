#pragma once
// An object's life, for work that comes back after it may have gone: a task posted to the display
// thread, the completion of a background job, a callback handed to a service. The owner holds one
// token as its last member; the work carries a weak handle (or is wrapped by guard()) and does
// nothing once the owner has died.
//
//   runtime_.post(life_.guard([this] { finish(); }));
//
// The handle may be copied and dropped on any thread; whether the owner lives is asked on the
// owner's thread (the display thread), where it dies.
#include <memory>
#include <utility>

namespace pf {

class LifeToken {
 public:
  class Weak {
   public:
    Weak() = default;  // watches nothing: never alive
    bool isAlive() const { return !life_.expired(); }
    explicit operator bool() const { return isAlive(); }
    // `fn` that does nothing once the owner has died.
    template <class F>
    auto guard(F fn) const {
      return [life = *this, fn = std::move(fn)](auto&&... args) mutable {
        if (life) fn(std::forward<decltype(args)>(args)...);
      };
    }

   private:
    friend class LifeToken;
    explicit Weak(std::weak_ptr<const int> life) : life_(std::move(life)) {}
    std::weak_ptr<const int> life_;
  };

  LifeToken() = default;
  // One owner, one life: neither copied nor moved with the owner.
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  Weak weak() const { return Weak(life_); }
  template <class F>
  auto guard(F fn) const {
    return weak().guard(std::move(fn));
  }

 private:
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace pf
