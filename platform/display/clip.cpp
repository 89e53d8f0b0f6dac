/*
 * Steps a container through a timeline. Jumps, steps and a new timeline all go through
 * enterFrame(), which removes the parts absent from the new frame, stacks and places the others,
 * then runs the frame's script and emits onFrameEntered. Placements are compared with those of the
 * frame being left, so currentFrame_ must still hold the old number when enterFrame() starts.
 */
#include "platform/display/clip.h"

#include <algorithm>

namespace pf {

void Clip::setTimeline(std::vector<Ref<>> parts, std::vector<Frame> frames) {
  for (auto& p : parts_) removeChild(p.get());
  parts_ = std::move(parts);
  frames_ = std::move(frames);
  // With 0 there is no previous frame, so enterFrame(1) places its parts anew instead of comparing
  // them with a frame of the new list.
  currentFrame_ = 0;
  enterFrame(1);
}

void Clip::play() {
  isPlaying_ = totalFrames() > 1;
}
void Clip::stop() {
  isPlaying_ = false;
}

void Clip::gotoAndStop(int frame) {
  // Cleared before entering, so a play() called by the frame's script still holds.
  isPlaying_ = false;
  enterFrame(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndPlay(int frame) {
  enterFrame(std::clamp(frame, 1, totalFrames()));
  play();
}

void Clip::setFrameScript(int frame, std::function<void()> script) {
  if (script)
    scripts_[frame] = std::move(script);
  else
    scripts_.erase(frame);
}

void Clip::advanceFrame() {
  if (!isPlaying_) return;
  // With 3 frames the clip goes 1, 2, 3, 1.
  int next = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
  enterFrame(next);
}

void Clip::enterFrame(int frame) {
  const Frame* previous = (currentFrame_ >= 1 && currentFrame_ <= static_cast<int>(frames_.size()))
                              ? &frames_[currentFrame_ - 1]
                              : nullptr;
  currentFrame_ = frame;
  if (!frames_.empty()) {
    const Frame& f = frames_[frame - 1];
    auto placedBefore = [&](int part) -> const Placement* {
      if (!previous) return nullptr;
      for (auto& pl : previous->placements)
        if (pl.part == part) return &pl;
      return nullptr;
    };
    // Timeline parts that leave on this frame.
    for (size_t i = 0; i < parts_.size(); ++i) {
      bool present = std::any_of(f.placements.begin(), f.placements.end(),
                                 [&](const Placement& p) { return p.part == static_cast<int>(i); });
      // The parent check leaves alone a part that code has moved into another container.
      if (!present && parts_[i]->parent() == this) removeChild(parts_[i].get());
    }
    // Parts of this frame, stacked in frame order beneath code-added children. A placement is
    // applied only where it changes, so transforms set by code on a part hold while it stays.
    int slot = 0;
    for (auto& pl : f.placements) {
      // A skipped placement uses no slot, so the parts that follow stay stacked without a gap.
      if (pl.part < 0 || pl.part >= static_cast<int>(parts_.size())) continue;
      auto& part = parts_[pl.part];
      // Read before addChildAt() sets the parent; a part that was away is placed afresh even if
      // its placement is unchanged.
      bool wasHere = part->parent() == this;
      const Placement* before = placedBefore(pl.part);
      if (!wasHere) {
        addChildAt(part, slot);
      } else if (childIndex(part.get()) != slot) {
        setChildIndex(part.get(), slot);
      }
      if (!wasHere || !before || !(*before == pl)) {
        part->setPosition(pl.x, pl.y);
        part->setScaleX(pl.scaleX);
        part->setScaleY(pl.scaleY);
        part->setRotation(pl.rotation);
        part->setAlpha(pl.alpha);
        part->setVisible(pl.isVisible);
      }
      ++slot;
    }
  }
  contentChanged();
  if (auto it = scripts_.find(frame); it != scripts_.end()) {
    auto script = it->second;  // the script may replace itself
    script();
  }
  onFrameEntered.emit(frame);
}

}  // namespace pf
