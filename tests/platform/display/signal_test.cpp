#include "platform/display/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace pf;

namespace {

using Log = std::vector<std::string>;

// A subscriber as the app writes them: its connection is a member, declared after what its handler
// uses, and nowhere does it unsubscribe. Its handler reads its own members, so a call after its
// death is a use after free (which the sanitizer build reports) as well as a wrong log.
struct Listener {
  Listener(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void listen(Signal<>& signal) { connection = signal.subscribe(this, &Listener::heard); }
  void heard() { log.push_back(name); }

  Log& log;
  std::string name;
  Connection connection;
};

}  // namespace

TEST(Signal, ADyingSubscriberIsNeverCalled) {
  struct Death {
    const char* name;
    bool isDuringEmit;  // destroyed by the handler before it, or before the emit began
  };
  for (const Death death : {Death{"destroyed before the emit", false},
                            Death{"destroyed during the emit by an earlier handler", true}}) {
    SCOPED_TRACE(death.name);
    Log log;
    Signal<> signal;
    auto doomed = std::make_unique<Listener>(log, "doomed");
    Connection earlier = signal.subscribe(&log, [&] {
      log.push_back("earlier");
      if (death.isDuringEmit) doomed.reset();
    });
    doomed->listen(signal);
    Listener last(log, "last");
    last.listen(signal);
    if (!death.isDuringEmit) doomed.reset();

    signal.emit();
    EXPECT_EQ(log, (Log{"earlier", "last"}));
    EXPECT_EQ(signal.count(), 2u) << "the dead subscriber's handler is gone from the signal";
    signal.emit();
    EXPECT_EQ(log, (Log{"earlier", "last", "earlier", "last"}));
  }
}

TEST(Signal, AConnectionThatOutlivesItsSignalIsInert) {
  Log log;
  Listener listener(log, "listener");
  auto signal = std::make_unique<Signal<>>();
  listener.listen(*signal);
  ASSERT_TRUE(listener.connection.isConnected());
  signal.reset();
  EXPECT_FALSE(listener.connection.isConnected());
  listener.connection.disconnect();  // nothing left to disconnect: no effect, no fault
  Connection moved = std::move(listener.connection);
  EXPECT_FALSE(moved.isConnected());
}

TEST(Signal, AHandlerThatDestroysTheSignalEndsTheEmit) {
  Log log;
  auto signal = std::make_unique<Signal<>>();
  Connection destroying = signal->subscribe(&log, [&] {
    log.push_back("destroying");
    signal.reset();
  });
  Listener after(log, "after");
  after.listen(*signal);
  signal->emit();
  EXPECT_EQ(log, Log{"destroying"});
  EXPECT_FALSE(after.connection.isConnected());
  EXPECT_FALSE(destroying.isConnected());
}

// The handlers of an emit are those subscribed when it began and still connected at their turn.
TEST(Signal, AnEmitCallsTheHandlersOfItsStartThatAreStillConnected) {
  Signal<> signal;
  Log log;
  Connection a, b, added;
  a = signal.subscribe(&a, [&] {
    log.push_back("a");
    b.disconnect();
    if (!added.isConnected()) added = signal.subscribe(&added, [&] { log.push_back("added"); });
  });
  b = signal.subscribe(&b, [&] { log.push_back("b"); });
  signal.emit();
  EXPECT_EQ(log, Log{"a"}) << "b was disconnected before its turn; the new handler waits for the next emit";
  signal.emit();
  EXPECT_EQ(log, (Log{"a", "a", "added"}));
}

// Disconnecting itself leaves the running handler whole until it returns; what it holds is freed then.
TEST(Signal, AHandlerMayDisconnectItselfAndIsFreedWhenItReturns) {
  Signal<int> signal;
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  Connection once;
  once = signal.subscribe(&once, [&once, held = std::move(held)](int value) {
    once.disconnect();
    *held = value;  // still alive: the emit holds the handler
    EXPECT_EQ(*held, value);
  });
  signal.emit(7);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(once.isConnected());
  EXPECT_TRUE(signal.isEmpty());
  signal.emit(8);
}

TEST(Signal, MovingAConnectionMovesTheSubscriptionAndAssigningEndsTheOldOne) {
  Signal<> signal;
  int a = 0, b = 0;
  Connection first = signal.subscribe(&a, [&] { ++a; });
  Connection taken = std::move(first);
  EXPECT_FALSE(first.isConnected());
  EXPECT_TRUE(taken.isConnected());
  taken = signal.subscribe(&b, [&] { ++b; });
  signal.emit();
  EXPECT_EQ(a, 0) << "assigning ended the subscription the connection held";
  EXPECT_EQ(b, 1);
  { Connection scoped = std::move(taken); }
  signal.emit();
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(signal.isEmpty());
}

TEST(Signal, ConnectionsEndTogetherAndForgetThoseThatEnded) {
  Signal<> kept;
  int calls = 0;
  auto dying = std::make_unique<Signal<>>();
  {
    Connections group;
    group += kept.subscribe(&calls, [&] { ++calls; });
    group += dying->subscribe(&calls, [&] { ++calls; });
    dying.reset();
    group += kept.subscribe(&group, [&] { ++calls; });
    kept.emit();
    EXPECT_EQ(calls, 2);
    group.disconnectAll();
    EXPECT_TRUE(group.isEmpty());
    kept.emit();
    EXPECT_EQ(calls, 2);
    group += kept.subscribe(&calls, [&] { ++calls; });
  }
  EXPECT_TRUE(kept.isEmpty()) << "the group's end ends its connections";
}

// For a handler that holds only what it captures (a button's own): it lasts as long as the signal.
TEST(Signal, ADetachedSubscriptionLastsAsLongAsTheSignal) {
  auto signal = std::make_unique<Signal<>>();
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  signal->subscribe(signal.get(), [held = std::move(held)] { ++*held; }).detach();
  signal->emit();
  signal->emit();
  EXPECT_EQ(*watch.lock(), 2);
  signal.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(Signal, ClearEndsEverySubscription) {
  Signal<> signal;
  int calls = 0;
  Connection a = signal.subscribe(&calls, [&] { ++calls; });
  Connection b = signal.subscribe(&signal, [&] { ++calls; });
  signal.clear();
  signal.emit();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a.isConnected());
  EXPECT_FALSE(b.isConnected());
  Connection again = signal.subscribe(&calls, [&] { ++calls; });
  signal.emit();
  EXPECT_EQ(calls, 1) << "a cleared key may subscribe again";
}

namespace {

struct Counter {
  int taps = 0;
  int presses = 0;
  void onTap() { ++taps; }
  void onPress() { ++presses; }
};

struct Duplicate {
  const char* name;
  std::function<Connection(Signal<>&, Counter&)> subscribe;
};

class SignalDuplicate : public testing::TestWithParam<Duplicate> {};

}  // namespace

// The second subscription adds nothing; a debug build stops at it instead.
TEST_P(SignalDuplicate, IsReportedInOneLineAndHasNoFurtherEffect) {
  Signal<> signal;
  Counter counter;
  Connection first = GetParam().subscribe(signal, counter);
#ifdef NDEBUG
  testing::internal::CaptureStderr();
  Connection second = GetParam().subscribe(signal, counter);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "display: subscribe: this handler is already subscribed to the signal; keep its one connection\n");
  EXPECT_FALSE(second.isConnected());
  EXPECT_EQ(signal.count(), 1u);
  signal.emit();
  EXPECT_EQ(counter.taps, 1);
  second.disconnect();
  signal.emit();
  EXPECT_EQ(counter.taps, 2) << "the first subscription is untouched";
#else
  EXPECT_DEATH((void)GetParam().subscribe(signal, counter), "already subscribed to the signal");
#endif
  const int taps = counter.taps;
  first.disconnect();
  signal.emit();
  EXPECT_EQ(counter.taps, taps);
  EXPECT_TRUE(signal.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SignalDuplicate,
    testing::Values(Duplicate{"MemberFunction",
                              [](Signal<>& s, Counter& c) { return s.subscribe(&c, &Counter::onTap); }},
                    Duplicate{"ExplicitKey",
                              [](Signal<>& s, Counter& c) { return s.subscribe(&c, [&c] { c.onTap(); }); }}),
    [](const testing::TestParamInfo<Duplicate>& key) { return std::string(key.param.name); });

// Keys differ by object and by member, and one key may subscribe to many signals, or again once its
// connection has ended.
TEST(Signal, OnlyTheSameKeyOnTheSameSignalIsADuplicate) {
  Signal<> signal, other;
  Counter counter;
  Connections connections;
  connections += signal.subscribe(&counter, &Counter::onTap);
  connections += signal.subscribe(&counter, &Counter::onPress);
  connections += other.subscribe(&counter, &Counter::onTap);
  Connection byKey = signal.subscribe(&counter, [&counter] { counter.onPress(); });
  signal.emit();
  EXPECT_EQ(counter.taps, 1);
  EXPECT_EQ(counter.presses, 2);
  byKey.disconnect();
  byKey = signal.subscribe(&counter, [&counter] { counter.onPress(); });
  EXPECT_TRUE(byKey.isConnected());
  EXPECT_EQ(signal.count(), 3u);
}
