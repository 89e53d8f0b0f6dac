#pragma once
// A system dialog with a title, a message and one button. show() never waits: the dialog appears
// over everything (adverts included), the button closes it, and alerts shown while one is up wait
// their turn, first shown first.
#include <cstddef>
#include <string>

namespace pf {

struct AlertContent {
  std::string title;  // may be empty: the dialog then has no title line
  std::string message;
  std::string buttonLabel;
};

class NativeAlert {
 public:
  virtual ~NativeAlert() = default;
  virtual void show(const AlertContent& alert) = 0;
  void show(std::string title, std::string message, std::string buttonLabel) {
    show(AlertContent{
        .title = std::move(title), .message = std::move(message), .buttonLabel = std::move(buttonLabel)});
  }
  // The alert that is up, or nullptr. Transient: do not keep the pointer.
  virtual const AlertContent* current() const = 0;
  // Alerts waiting behind the one that is up.
  virtual size_t waitingCount() const = 0;
};

}  // namespace pf
