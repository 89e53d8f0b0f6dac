#pragma once
// The root of the display tree.
#include "platform/display/container.h"
#include "platform/display/display_environment.h"
#include "platform/display/input_router.h"

namespace pf {

class Stage : public Container {
 public:
  // `environment` draws, captures, hit-tests drawings and measures text for what is on the stage,
  // and must outlive it; without one (the display tree on its own) text is estimated, a drawing
  // is hit anywhere in its box and bitmap draws do nothing.
  explicit Stage(int width, int height, DisplayEnvironment* environment = nullptr);
  ~Stage() override;
  const char* typeName() const override { return "stage"; }

  DisplayEnvironment* environment() const { return environment_; }

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setSize(int width, int height);
  uint32_t backgroundColor = 0xFFFFFF;

  // Layers kept above the app's content, drawn after it and hit first: adverts under system
  // dialogs (alerts, permission questions). Created on first use.
  enum class OverlayLevel { Ads = 0, System = 1 };
  Container& overlay(OverlayLevel level);
  // Existing overlay layers, bottom first (for drawing and hit testing).
  std::vector<Ref<Container>> overlayLayers() const;

  // Moves with every change on this stage, or in one of its overlay layers even when taken off it,
  // that can alter what is drawn (the renderer redraws when it moves); changes elsewhere, another
  // stage's among them, leave it alone. Never 0.
  uint64_t displayRevision() const { return displayRevision_; }

  // The topmost object that takes input under the stage point, or the stage itself.
  DisplayObject* hitTest(Point stagePoint);
  InputRouter& input() { return input_; }

  Signal<> onResize;

 protected:
  void childrenChanged() override;
  void drawingChanged() override { ++displayRevision_; }

 private:
  class OverlayLayer;
  DisplayEnvironment* environment_;
  int width_, height_;
  uint64_t displayRevision_ = 1;
  InputRouter input_{*this};
  Ref<Container> overlays_[2];
};

// The deepest drawn object under the local point of `obj` (visible, input on, shape-exact), or
// nullptr. Children are tried top first.
DisplayObject* hitLeaf(DisplayObject& obj, Point local);

}  // namespace pf
