#pragma once
// What keeps a handler subscribed to a signal: the subscription ends when its Connection dies, so
// a subscriber holds its connections as members, declared after everything its handlers use, and
// writes no unsubscribe. Either side may go first: a connection whose signal has died is inert.
// Display thread only.
#include <memory>
#include <vector>

namespace pf {

namespace signal_detail {

// One subscription's state, owned by its signal (and by an emit that is calling it) and watched by
// its connection.
class Link {
 public:
  virtual ~Link() = default;
  bool isConnected() const { return isConnected_; }
  void disconnect() {
    if (!isConnected_) return;
    isConnected_ = false;
    leaveSignal();
  }

 protected:
  // Takes the subscription off its signal's list, if the signal still lives.
  virtual void leaveSignal() = 0;
  bool isConnected_ = true;
};

}  // namespace signal_detail

class [[nodiscard]] Connection {
 public:
  Connection() = default;  // connected to nothing
  ~Connection() { disconnect(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept = default;
  // Ends the subscription this one held, then takes over `other`'s.
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      link_ = std::move(other.link_);
    }
    return *this;
  }

  // The handler is not called again, not even later in an emit that is running. Safe to repeat.
  void disconnect() {
    auto link = link_.lock();
    link_.reset();
    if (link) link->disconnect();
  }
  bool isConnected() const {
    auto link = link_.lock();
    return link && link->isConnected();
  }
  // Lets the subscription last as long as the signal does. Only for a handler that holds nothing
  // the signal may outlive, such as a button's own handler capturing what it uses by value.
  void detach() { link_.reset(); }

 private:
  template <class... Args>
  friend class Signal;
  explicit Connection(std::weak_ptr<signal_detail::Link> link) : link_(std::move(link)) {}

  std::weak_ptr<signal_detail::Link> link_;
};

// Connections that end together: one per item of a list, or all of a subscriber's handlers.
class Connections {
 public:
  // Also forgets the connections that have ended (their signals died, say).
  void add(Connection connection) {
    std::erase_if(connections_, [](const Connection& c) { return !c.isConnected(); });
    connections_.push_back(std::move(connection));
  }
  Connections& operator+=(Connection connection) {
    add(std::move(connection));
    return *this;
  }
  void disconnectAll() {
    // Moved out first: a handler that goes with its connection may add to this list again.
    auto ending = std::move(connections_);
    connections_.clear();
  }
  bool isEmpty() const { return connections_.empty(); }

 private:
  std::vector<Connection> connections_;
};

}  // namespace pf
