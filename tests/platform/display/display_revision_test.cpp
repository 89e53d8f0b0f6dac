// Each stage counts the changes of what it shows, so that its renderer redraws for them and for
// nothing that happens on another stage or off the display.
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

using namespace pf;

namespace {

// Two stages side by side, each with a part in a group, and a part on no stage.
struct TwoStages {
  // Both stages get the same group and shape, but only A gets a label, placed in its overlay and
  // not among its ordinary children.
  TwoStages() {
    for (auto* s : {&a, &b}) {
      auto group = std::make_shared<Container>();
      group->addChild(std::make_shared<Shape>());
      s->addChild(group);
    }
    aLabel->setText("a");
    a.overlay(Stage::OverlayLevel::System).addChild(aLabel);
  }
  // The cast relies on the constructor, which puts a container first on each stage and a shape
  // first in that container. Call it before an entry removes that part.
  DisplayObject& partOf(Stage& s) {
    auto& group = static_cast<Container&>(*s.childAt(0));
    return *group.childAt(0);
  }
  Stage a{100, 100};
  Stage b{100, 100};
  Ref<TextField> aLabel = std::make_shared<TextField>();
  Ref<Shape> offStage = std::make_shared<Shape>();
};

struct Change {
  const char* name;
  // Says whether A's revision must move. B's must stay in every case, so B needs no field.
  bool movesA;
  std::function<void(TwoStages&)> apply;
};

}  // namespace

TEST(DisplayRevision, EachStageCountsOnlyWhatItShows) {
  const Change changes[] = {
      {"a part on A moves", true, [](TwoStages& t) { t.partOf(t.a).setX(3); }},
      {"a part on A hides", true, [](TwoStages& t) { t.partOf(t.a).setVisible(false); }},
      {"a text in A's overlay changes", true, [](TwoStages& t) { t.aLabel->setText("b"); }},
      {"a text in A's overlay is centred", true, [](TwoStages& t) { t.aLabel->setCentredVertically(true); }},
      {"a part is added to A", true, [](TwoStages& t) { t.a.addChild(t.offStage); }},
      {"a part leaves A", true, [](TwoStages& t) { t.partOf(t.a).removeFromParent(); }},
      {"A is resized", true, [](TwoStages& t) { t.a.setSize(50, 50); }},
      {"A's overlay, taken off it, changes", true,
       [](TwoStages& t) {
         auto& layer = t.a.overlay(Stage::OverlayLevel::System);
         // Taking the layer off is itself a change, so the revision is read again after it;
         // otherwise the check could not tell the alpha change from the removal.
         layer.removeFromParent();
         const uint64_t off = t.a.displayRevision();
         layer.setAlpha(0.5);
         EXPECT_NE(t.a.displayRevision(), off) << "the layer is still drawn above A";
       }},
      {"a part on no stage changes", false,
       [](TwoStages& t) {
         t.offStage->addRect({{0, 0, 4, 4}, 0xFF00FF00});
       }},
  };
  for (const Change& c : changes) {
    // New stages for each entry, since several entries remove or move parts that others look up.
    TwoStages t;
    const uint64_t a = t.a.displayRevision(), b = t.b.displayRevision();
    c.apply(t);
    // Compares changed with expected to change, so one line covers both the entries that move A
    // and the one that does not.
    EXPECT_EQ(t.a.displayRevision() != a, c.movesA) << c.name;
    EXPECT_EQ(t.b.displayRevision(), b) << c.name << ": another stage's change";
  }
}

TEST(DisplayRevision, FollowsAPartTakenToAnotherStage) {
  TwoStages t;
  // Holds a reference of its own, so the part can be handed to B and still be used afterwards.
  Ref<> part = t.partOf(t.a).ref();
  t.b.addChild(part);
  // Read after the move, which changes both stages, so that only the setX below is measured.
  const uint64_t a = t.a.displayRevision(), b = t.b.displayRevision();
  part->setX(9);
  EXPECT_EQ(t.a.displayRevision(), a) << "a part that left A no longer counts for it";
  EXPECT_NE(t.b.displayRevision(), b);
}
