#pragma once
// A timeline clip: a container with frames. Each frame lists which timeline parts are present and
// where; code-added children are left alone by frame changes and stay above the timeline parts.
#include <functional>
#include <map>

#include "platform/display/container.h"

namespace pf {

// Where one timeline part sits on one frame.
struct Placement {
  int part = 0;  // index into the clip's parts
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool isVisible = true;
  bool operator==(const Placement&) const = default;
};

struct Frame {
  std::vector<Placement> placements;  // back to front
  std::string label;
};

class Clip : public Container {
 public:
  const char* typeName() const override { return "clip"; }

  // Sets the timeline. Parts are the instances placed by frames; the clip shows frame 1 at once.
  void setTimeline(std::vector<Ref<>> parts, std::vector<Frame> frames);
  const std::vector<Ref<>>& parts() const { return parts_; }

  int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
  int currentFrame() const { return currentFrame_; }  // 1-based
  bool isPlaying() const { return isPlaying_; }
  void play();
  void stop();
  // frame is 1-based and clamped to [1, totalFrames].
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Runs every time `frame` is entered, after the frame's parts are in place.
  void setFrameScript(int frame, std::function<void()> script);

  // One frame of the runtime: a playing clip moves to its next frame, wrapping to 1.
  void advanceFrame();

  Signal<int> onFrameEntered;

 private:
  void enterFrame(int frame);
  std::vector<Ref<>> parts_;
  std::vector<Frame> frames_;
  std::map<int, std::function<void()>> scripts_;
  int currentFrame_ = 1;
  bool isPlaying_ = false;
};

}  // namespace pf
