#pragma once
// The grown-ups' gate: a card over whatever screen shows, asking a product of two numbers in words
// in the device's language, answered on ten digit keys dealt out afresh each time. A right answer
// closes it and lets what asked for it go on; a wrong answer, the close button, the back key (the
// shell's) and 20 s without a key close it with nothing more done. While it shows, a veil under the
// card takes every tap meant for the screen beneath, and the advert banner, which lies above the
// app, is hidden (onShowingChanged).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gate/gate_question.h"
#include "layout/screen_metrics.h"
#include "platform/display/container.h"
#include "platform/runtime/runtime.h"

namespace pf {
class AudioService;
class SymbolRegistry;
}  // namespace pf

namespace app {

class PressBounces;

inline constexpr double kGateIdleCloseMs = 20000;
// The exported symbol of the app's document that the gate shows.
inline constexpr const char* kGateSymbol = "grownUpsGate";

// Pointers and the language must outlive the gate.
struct GrownUpsGateDef {
  pf::Runtime* runtime = nullptr;
  const pf::SymbolRegistry* symbols = nullptr;  // holds kGateSymbol
  pf::Container* host = nullptr;                // the gate goes on top of its children
  ScreenMetrics metrics;                        // the shell's W and H
  const std::string* language = nullptr;        // the shell's resolved code, read at every showing
  uint64_t seed = 1;                            // of the questions and the keys' order
  pf::AudioService* audio = nullptr;            // may be null: the keys are silent
  bool hasPressBounces = true;
  std::function<void(bool isShowing)> onShowingChanged;  // may be empty
};

class GrownUpsGate {
 public:
  explicit GrownUpsGate(GrownUpsGateDef def);
  // Takes the gate down without calling anything.
  ~GrownUpsGate();
  GrownUpsGate(const GrownUpsGate&) = delete;
  GrownUpsGate& operator=(const GrownUpsGate&) = delete;

  // Shows the gate with the next question; `onRightAnswer` runs once the right answer is in, the gate
  // already closed. Does nothing while a gate shows. Without its artwork nothing shows and
  // `onRightAnswer` never runs: nothing leaves the app unasked.
  void ask(std::function<void()> onRightAnswer);
  bool isShowing() const { return view_ != nullptr; }
  // Closes the gate with nothing run (the back key).
  void close();

  // The question showing, or the last one; transient.
  const GateQuestion& question() const { return question_; }

  // The key handler, the close button's.
  void onclickKey(pf::PointerEvent& tap);
  void onclickClose(pf::PointerEvent& tap);

 private:
  pf::Ref<pf::Container> makeCard();
  void dealKeys(pf::Container& card);
  void showEntered();
  void restartIdleTimer();
  // Takes the gate down; the answer's continuation runs afterwards when `isPassed`.
  void end(bool isPassed);

  GrownUpsGateDef def_;
  GateQuestions questions_;
  GateQuestion question_;
  std::string entered_;
  std::function<void()> onRightAnswer_;
  pf::Ref<pf::Container> view_;  // the veil and the card, while showing
  pf::Ref<pf::Container> card_;
  std::unique_ptr<PressBounces> bounces_;
  pf::Timer idle_;
  pf::Connections taps_;  // of the showing card
  pf::Connection idleEnd_;
};

}  // namespace app
