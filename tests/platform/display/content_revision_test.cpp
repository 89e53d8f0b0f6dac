// The content revision moves with every change of what an object's content draws, and not with
// the object's own placement, so that a capture in its own coordinates knows when to redraw.
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

using namespace pf;

namespace {

// layer > group > (part, label, picture); the layer sits in a zoom container.
struct Tree {
  // The member initialisers below have already run when this body starts, so every node exists
  // before it is linked.
  Tree() {
    zoom->addChild(layer);
    layer->addChild(group);
    part->addRect({{0, 0, 10, 10}, 0xFFFF0000});
    group->addChild(part);
    group->addChild(label);
    group->addChild(picture);
  }
  // Parent of the layer, so that the layer's own placement has an ancestor whose content it
  // changes.
  Ref<Container> zoom = std::make_shared<Container>();
  Ref<Container> layer = std::make_shared<Container>();
  Ref<Container> group = std::make_shared<Container>();
  Ref<Shape> part = std::make_shared<Shape>();
  Ref<TextField> label = std::make_shared<TextField>();
  Ref<Bitmap> picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
  // Stands outside the tree, so that a part can leave the group by being added here, without an
  // explicit removal.
  Ref<Container> elsewhere = std::make_shared<Container>();
};

struct Change {
  const char* name;
  std::function<void(Tree&)> apply;
};

}  // namespace

// Each entry changes something below the layer and none touches the layer itself. The restacking
// entry moves the part from index 0 to index 2, the last place after label and picture, so the
// order really changes.
TEST(ContentRevision, MovesWithEveryChangeBelowTheObject) {
  const Change changes[] = {
      {"a part moves", [](Tree& t) { t.part->setX(5); }},
      {"a part is scaled", [](Tree& t) { t.part->setScale(2); }},
      {"a part turns", [](Tree& t) { t.part->setRotation(30); }},
      {"a part fades", [](Tree& t) { t.part->setAlpha(0.5); }},
      {"a part is hidden", [](Tree& t) { t.part->setVisible(false); }},
      {"a part glows", [](Tree& t) { t.part->setFilters({GlowFilter{}}); }},
      {"a part's drawing changes",
       [](Tree& t) {
         t.part->addRect({{0, 0, 3, 3}, 0xFF00FF00});
       }},
      {"a text changes", [](Tree& t) { t.label->setText("new"); }},
      {"a text is centred", [](Tree& t) { t.label->setCentredVertically(true); }},
      {"pixels change", [](Tree& t) { t.picture->pixelsChanged(); }},
      {"a child is added", [](Tree& t) { t.group->addChild(std::make_shared<Shape>()); }},
      {"a child is removed", [](Tree& t) { t.group->removeChild(t.part.get()); }},
      {"children are restacked", [](Tree& t) { t.group->setChildIndex(t.part.get(), 2); }},
      {"a part is taken elsewhere", [](Tree& t) { t.elsewhere->addChild(t.part); }},
      {"the group moves", [](Tree& t) { t.group->setY(7); }},
  };
  for (const Change& c : changes) {
    // A new tree for each entry keeps the changes apart; building it moves revisions too, so the
    // starting value is read afterwards.
    Tree t;
    const uint64_t before = t.layer->contentRevision();
    c.apply(t);
    // Only a difference is required, since one change may move the revision by more than one step.
    EXPECT_NE(t.layer->contentRevision(), before) << c.name;
    EXPECT_GE(t.zoom->contentRevision(), t.layer->contentRevision()) << c.name << ": ancestors move too";
  }
}

TEST(ContentRevision, StaysWhenOnlyTheObjectItselfIsPlacedOrWhenNothingChanges) {
  Tree t;
  const uint64_t before = t.layer->contentRevision();
  // Read before the layer is placed, because the same calls that must leave the layer's revision
  // alone must move this one.
  const uint64_t zoomBefore = t.zoom->contentRevision();
  t.layer->setScale(2.5);
  t.layer->setPosition(-300, -120);
  t.layer->setAlpha(0.5);
  t.layer->setVisible(false);
  t.zoom->setScale(3);
  // Setting a property to the value it holds must not count, or a capture would be redrawn for
  // nothing.
  t.part->setX(t.part->x());  // the same value is no change
  EXPECT_EQ(t.layer->contentRevision(), before) << "zoom and pan are not the layer's content";
  // The layer's scale, position, alpha and visibility decide how it appears inside the zoom
  // container, so they are part of that container's content.
  EXPECT_NE(t.zoom->contentRevision(), zoomBefore) << "but they are its parent's";
}
