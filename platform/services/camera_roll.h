#pragma once
// The device's photo gallery: the permission to add pictures (asked with a question the child
// answers) and adding a picture, saved as PNG off the display thread. Signals are emitted on the
// display thread, never inside the call that caused them.
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/signal.h"
#include "platform/files/file_system.h"
#include "platform/services/gallery_permission.h"
#include "platform/services/service_status.h"

namespace pf {

class Runtime;

// What became of one picture added to the gallery.
struct GalleryAddOutcome {
  bool isSaved = false;
  std::filesystem::path path;  // the saved picture, when saved
  std::string reason;          // a one-line reason, when not
};
using GalleryAddDone = std::function<void(const GalleryAddOutcome&)>;

struct CameraRollDef {
  std::filesystem::path galleryFolder;  // created when the first picture is saved
  // Where the device keeps the permission between runs; empty keeps it for this run only.
  std::filesystem::path permissionFile;
  // The state to start from (--gallery-permission), replacing and updating the remembered one.
  std::optional<PermissionStatus> startPermission;
  bool isAddSupported = true;
  std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };  // names the pictures
  // What pictures and the permission are written through; nullptr: the system's. Must outlive
  // the camera roll and its saves.
  FileSystem* fileSystem = nullptr;
};

// Creating one removes the temporary files that a save killed midway left in the gallery folder.
class CameraRoll {
 public:
  virtual ~CameraRoll();
  CameraRoll(const CameraRoll&) = delete;
  CameraRoll& operator=(const CameraRoll&) = delete;

  PermissionStatus permissionStatus() const { return status_; }
  bool isAddSupported() const { return def_.isAddSupported; }

  // Asks for the permission. Granted: answered at once (next frame) without a question. Otherwise
  // the question is shown (again after a refusal, so that a child who said no can still say yes);
  // a request while the question is up adds nothing. The answer comes as onPermissionAnswered.
  void requestPermission();
  bool isRequestPending() const { return isRequestPending_; }

  // Saves a copy of `bitmap` (taken now) into the gallery as a new picture. Ends with
  // onAddComplete or onAddFailed; fails without writing when not supported or not granted.
  void addBitmap(const BitmapData& bitmap);
  // Saves `png`, a whole PNG file (what the encoder made), into the gallery as a new picture, byte
  // for byte, so that nothing is encoded twice. Ends like addBitmap, and then calls `done` (when
  // given) with the outcome on the display thread, unless this object has gone first. Fails
  // without writing for bytes that do not start as a PNG does.
  void addPng(std::vector<uint8_t> png, GalleryAddDone done = {});
  int pendingAdds() const { return pendingAdds_; }

  Signal<PermissionStatus> onPermissionAnswered;
  Signal<const std::filesystem::path&> onAddComplete;  // the saved picture's path
  Signal<const std::string&> onAddFailed;              // a one-line reason; nothing was saved

  const std::filesystem::path& galleryFolder() const { return def_.galleryFolder; }

 protected:
  CameraRoll(Runtime& runtime, CameraRollDef def);
  Runtime& runtime() { return runtime_; }
  // The backend puts its question up and takes it down.
  virtual void showQuestion() = 0;
  virtual void hideQuestion() = 0;
  // The child's answer to the question that is up; ignored when none is.
  void answerQuestion(bool isAllowed);
  // A function that answers at the start of the next frame, for the question's own tap handlers
  // (taking the question down inside them would destroy the button handling the tap). Safe to call
  // after this object is gone: it then does nothing.
  std::function<void(bool isAllowed)> laterAnswerer();

 private:
  void setStatus(PermissionStatus status);
  void failLater(std::string reason, GalleryAddDone done = {});
  // Why an add cannot start now, or "" when it can.
  std::string refusal() const;
  using GalleryWrite = std::function<ServiceStatus(const std::filesystem::path& folder, std::time_t when,
                                                   std::filesystem::path& saved)>;
  void writeInBackground(GalleryWrite write, GalleryAddDone done);

  Runtime& runtime_;
  CameraRollDef def_;
  PermissionStatus status_ = PermissionStatus::Unknown;
  bool isRequestPending_ = false;
  int pendingAdds_ = 0;
  // Background saves and posted answers check it, so they do nothing once this object is gone.
  std::shared_ptr<CameraRoll*> self_;
};

}  // namespace pf
