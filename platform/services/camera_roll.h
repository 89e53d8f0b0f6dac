#pragma once
// The device's photo gallery: the permission to add pictures and adding a picture, saved off the
// display thread. Signals are emitted on the display thread, never inside the call that caused them.
// The desktop and headless programs keep pictures in a folder (backends/local/folder_camera_roll.h);
// a phone hands them to its own gallery.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/signal.h"
#include "platform/services/gallery_permission.h"

namespace pf {

// What became of one picture added to the gallery.
struct GalleryAddOutcome {
  bool isSaved = false;
  std::string where{};  // where the gallery keeps the saved picture (a file, a media id), when saved
  std::string reason;   // a one-line reason, when not
};
using GalleryAddDone = std::function<void(const GalleryAddOutcome&)>;

class CameraRoll {
 public:
  CameraRoll() = default;
  virtual ~CameraRoll() = default;
  CameraRoll(const CameraRoll&) = delete;
  CameraRoll& operator=(const CameraRoll&) = delete;

  virtual PermissionStatus permissionStatus() const = 0;
  virtual bool isAddSupported() const = 0;

  // Asks for the permission. Granted: answered at once (next frame) without a question. Otherwise
  // the device asks (again after a refusal, so that a child who said no can still say yes); a
  // request while the question is up adds nothing. The answer comes as onPermissionAnswered.
  virtual void requestPermission() = 0;
  virtual bool isRequestPending() const = 0;

  // Saves a copy of `bitmap` (taken now) into the gallery as a new picture. Ends with
  // onAddComplete or onAddFailed; fails without writing when not supported or not granted.
  virtual void addBitmap(const BitmapData& bitmap) = 0;
  // Saves `png`, a whole PNG file (what the encoder made), into the gallery as a new picture, byte
  // for byte, so that nothing is encoded twice. Ends like addBitmap, and then calls `done` (when
  // given) with the outcome on the display thread, unless the camera roll has gone first. Fails
  // without writing for bytes that do not start as a PNG does.
  virtual void addPng(std::vector<uint8_t> png, GalleryAddDone done) = 0;
  void addPng(std::vector<uint8_t> png) { addPng(std::move(png), {}); }
  // Adds started and not yet ended.
  virtual int pendingAdds() const = 0;

  Signal<PermissionStatus> onPermissionAnswered;
  Signal<const std::string&> onAddComplete;  // where the saved picture is kept
  Signal<const std::string&> onAddFailed;    // a one-line reason; nothing was saved
};

}  // namespace pf
