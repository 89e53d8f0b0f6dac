#pragma once
// A texture the size of a renderer's output that frames are drawn into and that keeps them, for a
// target that keeps nothing between presents (a GL back buffer): a frame draws only what changed
// into it, and the whole of it is copied to the output once before each present. A phone's GPU, or
// llvmpipe, then draws what changed and one copy instead of every step of every frame.
// Display thread only.
#include "platform/render/sdl_handles.h"

namespace pf {

class StageTexture {
 public:
  // `renderer` must outlive this object.
  explicit StageTexture(SDL_Renderer* renderer);

  // Whether the renderer can draw into textures at all (else frames are drawn on the output).
  bool isSupported() const { return isSupported_; }
  // Makes the texture the renderer's target, of `widthPx` x `heightPx`. Returns whether the texture
  // still holds the last frame (false when it was made anew, or cannot be made: then the frame
  // goes straight to the output).
  bool begin(int widthPx, int heightPx);
  // The output is the renderer's target again; `isCopied`: the frame is copied onto all of it (a
  // frame that drew nothing leaves the output alone).
  void end(bool isCopied);
  // Whether frames are drawn into the texture (begin() made it the target).
  bool isDrawing() const { return isDrawing_; }

 private:
  SDL_Renderer* renderer_;
  bool isSupported_ = false;
  bool isDrawing_ = false;
  TexturePtr texture_;
  int widthPx_ = 0, heightPx_ = 0;
};

}  // namespace pf
