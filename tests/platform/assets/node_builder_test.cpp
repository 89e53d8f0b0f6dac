/*
 * Checks that display trees built from package templates carry the values written in the package's
 * JSON. The tests start from the fixture document, sometimes edited, pass it through the reader
 * and build live objects from the resulting templates; children are then looked up by name and
 * type and compared with the document. The last two tests look past building: two builds from one
 * template must be independent, and a retired tree must be freed even when one of its own handlers
 * holds it.
 */
#include "platform/assets/node_builder.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "platform/assets/package_reader.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"

using namespace assets_test;

namespace {

// A failed read is recorded as a test failure but does not end the test, so the caller still
// receives the result's package, which is null in that case.
pf::PackageRef read(const Json& doc) {
  auto result = pf::readPackage(doc.dump(), "fixture.pkg.json");
  EXPECT_TRUE(result.isOk()) << result.error;
  return result.package;
}

// Appends after the fixture's own children, so nodes found by index, such as blinker at 2, keep
// their places.
Json withNode(const Json& node) {
  Json doc = dishPackage();
  doc["root"]["children"].push_back(node);
  return doc;
}

// Null means either that the read failed or that the root is not a container. The local package
// reference is dropped on return, so the built tree has to stand without it.
pf::Ref<pf::Container> buildRoot(const Json& doc) {
  auto package = read(doc);
  return package ? std::dynamic_pointer_cast<pf::Container>(pf::buildDisplayObject(*package->root)) : nullptr;
}

TEST(NodeBuilder, AppliesTransformsVisibilityMouseFlagsAndFilters) {
  // The glow leaves out blurY, so the checks below cover both a given value (blurX stays 9) and
  // one filled in by the reader or builder.
  auto root =
      buildRoot(withNode({{"type", "container"},
                          {"name", "box"},
                          {"x", 12.5},
                          {"y", -3},
                          {"scaleX", 2},
                          {"scaleY", 0.5},
                          {"rotation", 30},
                          {"alpha", 0.25},
                          {"visible", false},
                          {"mouseEnabled", false},
                          {"mouseChildren", false},
                          {"filters", {{{"glow", {{"color", "#00FF00"}, {"blurX", 9}, {"strength", 3}}}}}}}));
  ASSERT_TRUE(root);
  auto box = root->childByName<pf::Container>("box");
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->x(), 12.5);
  EXPECT_DOUBLE_EQ(box->y(), -3);
  EXPECT_DOUBLE_EQ(box->scaleX(), 2);
  EXPECT_DOUBLE_EQ(box->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(box->rotation(), 30);
  EXPECT_DOUBLE_EQ(box->alpha(), 0.25);
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(box->isMouseEnabled());
  EXPECT_FALSE(box->isMouseChildren());
  ASSERT_EQ(box->filters().size(), 1u);
  EXPECT_EQ(box->filters()[0].color, 0x00FF00u);
  EXPECT_DOUBLE_EQ(box->filters()[0].blurX, 9);
  EXPECT_DOUBLE_EQ(box->filters()[0].blurY, 6);  // default
  EXPECT_DOUBLE_EQ(box->filters()[0].strength, 3);
}

TEST(NodeBuilder, ShapesTakeTheirDrawingsAreaAsBounds) {
  auto root = buildRoot(dishPackage());
  ASSERT_TRUE(root);
  auto zoomall = root->childByName<pf::Container>("zoomall");
  ASSERT_TRUE(zoomall);
  auto cake1 = zoomall->childByName<pf::Shape>("cake1");
  ASSERT_TRUE(cake1 && cake1->drawing());
  // Measured in zoomall's space, so the shape's own placement shows as the origin 10, 20, while
  // the 100 by 100 size comes from its drawing.
  const pf::Rect b = cake1->bounds(zoomall.get());
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.y, 20);
  EXPECT_DOUBLE_EQ(b.width, 100);
  EXPECT_DOUBLE_EQ(b.height, 100);
  // A hidden child is still part of the tree and can be found by name; only its flag is off.
  EXPECT_FALSE(zoomall->childByName("cake2")->isVisible());
}

TEST(NodeBuilder, TimelineClipsShowFrameOneAndPlayWhenAsked) {
  auto root = buildRoot(dishPackage());
  ASSERT_TRUE(root);
  auto blinker = root->childByName<pf::Clip>("blinker");
  ASSERT_TRUE(blinker);
  EXPECT_EQ(blinker->totalFrames(), 2);
  // Frame numbers start at 1. The clip is already playing, but there is no stage in this test to
  // move it on.
  EXPECT_EQ(blinker->currentFrame(), 1);
  EXPECT_TRUE(blinker->isPlaying());
  ASSERT_TRUE(blinker->childByName("on"));
  // A part that is not placed on the current frame is absent from the children, not merely hidden.
  // Going to frame 2 swaps the two: "on" disappears and "off" can be found.
  EXPECT_FALSE(blinker->childByName("off"));
  EXPECT_DOUBLE_EQ(blinker->childByName("on")->x(), 5);
  blinker->gotoAndStop(2);
  EXPECT_FALSE(blinker->childByName("on"));
  ASSERT_TRUE(blinker->childByName("off"));
  EXPECT_DOUBLE_EQ(blinker->childByName("off")->y(), 7);

  Json stopped = dishPackage();
  // Index 2 among root's children is blinker. Without the "playing" key the clip starts stopped.
  stopped["root"]["children"][2].erase("playing");
  auto still = buildRoot(stopped)->childByName<pf::Clip>("blinker");
  EXPECT_FALSE(still->isPlaying());
}

TEST(NodeBuilder, TextFieldsTakeTextBoxAndFormat) {
  auto package = read(dishPackage());
  ASSERT_TRUE(package);
  // A symbol is a node template just like the root, so it can be built directly, with no registry
  // involved.
  auto button =
      std::dynamic_pointer_cast<pf::Container>(pf::buildDisplayObject(package->symbols.at("bottomBtn")));
  ASSERT_TRUE(button);
  auto label = button->childByName<pf::TextField>("nameTF");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Base");
  EXPECT_DOUBLE_EQ(label->fieldWidth(), 100);
  EXPECT_DOUBLE_EQ(label->fieldHeight(), 40);
  EXPECT_FALSE(label->isSelectable());
  EXPECT_EQ(label->fontMode(), pf::FontMode::Embedded);
  EXPECT_EQ(label->format().font, std::optional<std::string>("Body"));
  EXPECT_EQ(label->format().size, std::optional<double>(30));
  EXPECT_EQ(label->format().color, std::optional<uint32_t>(0x112233));
  EXPECT_EQ(label->format().align, std::optional<pf::TextAlign>(pf::TextAlign::Center));
  // Text written later keeps the package's format.
  EXPECT_EQ(label->defaultFormat().font, std::optional<std::string>("Body"));
}

TEST(NodeBuilder, EveryBuildIsAFreshInstance) {
  auto package = read(dishPackage());
  ASSERT_TRUE(package);
  auto a = pf::buildDisplayObject(*package->root);
  auto b = pf::buildDisplayObject(*package->root);
  // Compares the pointers first, then moves one instance: b must stay at 0 after a goes to 99, so
  // no state is shared through the template.
  EXPECT_NE(a, b);
  a->setX(99);
  EXPECT_DOUBLE_EQ(b->x(), 0);
}

TEST(NodeBuilder, RetiringATreeStopsClipsDropsHandlersAndFreesIt) {
  auto package = read(dishPackage());
  ASSERT_TRUE(package);
  pf::Stage stage(100, 100);
  auto root = std::dynamic_pointer_cast<pf::Container>(pf::buildDisplayObject(*package->root));
  stage.addChild(root);
  auto blinker = root->childByName<pf::Clip>("blinker");
  // A handler that holds its own object would keep the tree alive forever.
  pf::Connection holding = blinker->onTap.subscribe(&stage, [keep = root](pf::PointerEvent&) { (void)keep; });
  std::weak_ptr<pf::DisplayObject> watch = root;
  // Retiring takes root off the stage and empties onTap, which destroys the handler and the
  // reference it captured. That leaves root and blinker as the test's own references, so once both
  // are reset the tree must expire, even though the connection object is still in scope.
  pf::retireDisplayTree(*root);
  EXPECT_FALSE(root->parent());
  EXPECT_FALSE(blinker->isPlaying());
  EXPECT_TRUE(blinker->onTap.isEmpty());
  root.reset();
  blinker.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
