#pragma once
// A system dialog with a title, a message and one button. show() never waits: the dialog appears
// over everything (adverts included), the button closes it, and alerts shown while one is up wait
// their turn, first shown first.
#include <cstddef>
#include <functional>
#include <string>

namespace pf {

struct AlertContent {
  std::string title;  // may be empty: the dialog then has no title line
  std::string message;
  std::string buttonLabel;
};

class NativeAlert {
 public:
  // Called on the display thread when the alert's button has closed it (after the alert itself is
  // done with the tap, so it may show another alert). Never called for an alert still waiting or
  // up when the service is taken down.
  using Closed = std::function<void()>;

  virtual ~NativeAlert() = default;
  // `closed` may be empty: nothing waits for the alert.
  virtual void show(const AlertContent& alert, Closed closed) = 0;
  void show(std::string title, std::string message, std::string buttonLabel, Closed closed = {}) {
    show(
        AlertContent{
            .title = std::move(title), .message = std::move(message), .buttonLabel = std::move(buttonLabel)},
        std::move(closed));
  }
  // The alert that is up, or nullptr. Transient: do not keep the pointer.
  virtual const AlertContent* current() const = 0;
  // Alerts waiting behind the one that is up.
  virtual size_t waitingCount() const = 0;
};

}  // namespace pf
