#pragma once
// The outcome of a service call that can fail in ways a user can reach: ok, or a one-line message.
#include <string>
#include <utility>

namespace pf {

struct ServiceStatus {
  bool isOk = true;
  std::string message;  // empty when ok

  static ServiceStatus ok() { return {}; }
  static ServiceStatus failure(std::string message) { return {false, std::move(message)}; }
  explicit operator bool() const { return isOk; }
};

}  // namespace pf
