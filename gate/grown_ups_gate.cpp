/*
 * Shows a question over the host's children, collects the typed digits and runs the waiting
 * continuation after a right answer. ask() builds everything for one showing, and the key, close
 * and idle handlers lead to end(), which takes it all down again. A non-null view_ means that the
 * gate is showing, and the handlers test it first. The question and the typed digits are shared by
 * the key handler and the slots' display.
 */
#include "gate/grown_ups_gate.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "feedback/press_bounce.h"
#include "feedback/sound_cues.h"
#include "localisation/gate_texts.h"
#include "localisation/text_field_rules.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace app {

namespace {

constexpr const char* kKeyPrefix = "gateKey";
// The veil over the screen beneath: the saving overlay's plum, a little lighter.
constexpr uint32_t kVeilArgb = 0x992A1A30;
// The card is drawn for a 1080 x 1920 screen.
constexpr double kDesignW = 1080, kDesignH = 1920;

// The digit a key stands for, from the digit ending its name; -1 for anything else.
int keyDigit(const pf::DisplayObject* key) {
  if (!key) return -1;
  const std::string& name = key->name();
  // Exactly one character may follow the prefix, so "gateKey7" gives 7 while "gateKey" and
  // "gateKey12" give -1.
  if (name.size() != std::char_traits<char>::length(kKeyPrefix) + 1 || !name.starts_with(kKeyPrefix))
    return -1;
  const char digit = name.back();
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

}  // namespace

// The questions and the timer are built from def_, as the parameter has been moved from by then;
// def_ must stay declared before them.
GrownUpsGate::GrownUpsGate(GrownUpsGateDef def)
    : def_(std::move(def)), questions_(def_.seed), idle_(*def_.runtime, kGateIdleCloseMs, 1) {
  idleEnd_ = idle_.onTick.subscribe(this, [this] { end(false); });
}

GrownUpsGate::~GrownUpsGate() {
  taps_.disconnectAll();
  bounces_.reset();
  if (view_) view_->removeFromParent();
}

pf::Ref<pf::Container> GrownUpsGate::makeCard() {
  auto card = def_.symbols ? def_.symbols->create<pf::Container>(kGateSymbol) : nullptr;
  if (!card) return nullptr;
  // The smaller ratio wins: 1536 x 2048 gives min(1.42, 1.07), so the card is scaled by about
  // 1.07.
  const ScreenMetrics& m = def_.metrics;
  // Whole on any screen: as wide as on a 1080-wide phone, less where the screen is short.
  card->setScale(std::min(m.width / kDesignW, m.height / kDesignH));
  card->setPosition(m.width / 2, m.height / 2);
  return card;
}

// Collects the places from the keys themselves, sorts them into reading order, then hands them out
// again by the question's keyCells. With a key missing, the rest stay where they were drawn.
void GrownUpsGate::dealKeys(pf::Container& card) {
  // The artwork's ten places, row by row; each digit's key takes the one its question deals it.
  std::vector<pf::Ref<>> keys(kGateKeyCount);
  std::vector<pf::Point> cells;
  for (int digit = 0; digit < kGateKeyCount; ++digit) {
    keys[digit] = card.findDescendant(kKeyPrefix + std::to_string(digit));
    if (!keys[digit]) {
      std::fprintf(stderr, "gate: the card has no %s%d\n", kKeyPrefix, digit);
      continue;
    }
    cells.push_back({keys[digit]->x(), keys[digit]->y()});
  }
  // Rows are told apart by exact y, so the keys of one row must share the same y for the order to
  // hold.
  std::sort(cells.begin(), cells.end(),
            [](pf::Point a, pf::Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  if (cells.size() != static_cast<size_t>(kGateKeyCount)) return;  // as drawn, the order unchanged
  for (int digit = 0; digit < kGateKeyCount; ++digit) {
    // With keyCells[3] = 0, for example, the 3 goes to the top left place.
    const pf::Point cell = cells[static_cast<size_t>(question_.keyCells[digit])];
    keys[digit]->setPosition(cell.x, cell.y);
  }
}

void GrownUpsGate::ask(std::function<void()> onRightAnswer) {
  if (isShowing() || !def_.host) return;
  // Made before anything is changed, so that a failure uses up no question and leaves no
  // continuation waiting.
  auto card = makeCard();
  if (!card) {
    std::fprintf(stderr, "gate: no %s in the app's document; the link stays closed\n", kGateSymbol);
    return;
  }
  question_ = questions_.next();
  entered_.clear();
  onRightAnswer_ = std::move(onRightAnswer);
  const std::string lang = def_.language ? *def_.language : std::string("en");
  fillGateTexts(lang, *card, question_.left, question_.right);
  dealKeys(*card);

  view_ = std::make_shared<pf::Container>();
  view_->setName("grownUpsGateView");
  auto veil = std::make_shared<pf::Shape>();
  veil->setName("gateVeil");
  const pf::Stage& stage = def_.runtime->stage();
  // Takes the larger of stage and layout in each direction, so that neither sticks out from under
  // the veil.
  veil->addRect({{0, 0, std::max<double>(stage.stageWidth(), def_.metrics.width),
                  std::max<double>(stage.stageHeight(), def_.metrics.height)},
                 kVeilArgb});
  view_->addChild(veil);
  view_->addChild(card);
  card_ = card;
  // Nothing beneath hears of a press or a tap on the gate.
  auto swallow = [](pf::PointerEvent& event) { event.stopPropagation(); };
  // Subscribed on the view that holds both veil and card, so one set of handlers covers presses on
  // either.
  taps_ += view_->onPointerDown.subscribe(this, swallow);
  taps_ += view_->onPointerMove.subscribe(this, swallow);
  taps_ += view_->onPointerUp.subscribe(this, swallow);
  taps_ += view_->onTap.subscribe(this, swallow);

  bounces_ = std::make_unique<PressBounces>(*def_.runtime, def_.hasPressBounces);
  for (int digit = 0; digit < kGateKeyCount; ++digit)
    if (auto key = card->findDescendant(kKeyPrefix + std::to_string(digit)))
      taps_ += key->onTap.subscribe(this, &GrownUpsGate::onclickKey);
  if (auto closeButton = card->findDescendant("gateClose"))
    taps_ += closeButton->onTap.subscribe(this, &GrownUpsGate::onclickClose);
  // Empties the slots of a newly made card and settles how many of them show.
  showEntered();

  def_.host->addChild(view_);
  restartIdleTimer();
  if (def_.onShowingChanged) def_.onShowingChanged(true);
}

void GrownUpsGate::showEntered() {
  if (!card_) return;
  const size_t length = question_.answerDigits().size();
  auto first = findContainer(*card_, "gateSlot0");
  auto second = findContainer(*card_, "gateSlot1");
  if (!first || !second) return;
  // One slot for a one-digit answer, in the middle where the two would be.
  if (length == 1 && second->isVisible()) {
    second->setVisible(false);
    first->setX((first->x() + second->x()) / 2);
  }
  pf::Container* slots[] = {first.get(), second.get()};
  for (size_t i = 0; i < 2; ++i) {
    if (auto digit = findTextField(*slots[i], "digit"))
      digit->setText(i < entered_.size() ? std::string(1, entered_[i]) : std::string());
  }
}

void GrownUpsGate::restartIdleTimer() {
  // Reset first, so that each key gives the full idle time again and not what was left of it.
  idle_.reset();
  idle_.start();
}

// Judges nothing until as many digits are in as the answer has. For 56, a first 5 or 4 is merely
// shown; the second key decides. For 6, the first key decides.
void GrownUpsGate::onclickKey(pf::PointerEvent& tap) {
  const int digit = keyDigit(tap.currentTarget);
  if (!isShowing() || digit < 0) return;
  entered_ += static_cast<char>('0' + digit);
  const std::string answer = question_.answerDigits();
  if (entered_.size() < answer.size()) {
    SoundCues(def_.audio).play(SoundAction::GateKeyPressed);
    // Only a key that leaves the gate open bounces, since the deciding key's card is taken down at
    // once.
    if (bounces_) bounces_->bounce(tap.currentTarget->shared_from_this());
    showEntered();
    restartIdleTimer();
    return;
  }
  const bool isRight = entered_ == answer;
  SoundCues(def_.audio).play(isRight ? SoundAction::GateKeyPressed : SoundAction::GateAnswerWrong);
  end(isRight);
}

void GrownUpsGate::onclickClose(pf::PointerEvent&) {
  if (!isShowing()) return;
  SoundCues(def_.audio).play(SoundAction::GateClosed);
  end(false);
}

void GrownUpsGate::close() {
  if (isShowing()) end(false);
}

// Every way of closing but the destructor comes through here. The state is cleared before either
// callback runs, so both find the gate closed, and the continuation may call ask() again.
void GrownUpsGate::end(bool isPassed) {
  if (!isShowing()) return;
  idle_.reset();
  taps_.disconnectAll();
  // The bounces end while the card still exists, so their objects can be put back.
  bounces_.reset();
  view_->removeFromParent();
  view_.reset();
  card_.reset();
  entered_.clear();
  // Taken out of the member, so it can run once at most and a new ask() can store its own.
  std::function<void()> next = std::exchange(onRightAnswer_, nullptr);
  if (def_.onShowingChanged) def_.onShowingChanged(false);
  if (isPassed && next) next();
}

}  // namespace app
