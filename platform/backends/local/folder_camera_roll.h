#pragma once
// The camera roll of this machine's programs: pictures are PNG files in a gallery folder, the
// permission is kept in a file between runs, and the question is put up by the backend.
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/files/file_system.h"
#include "platform/runtime/life_token.h"
#include "platform/services/camera_roll.h"
#include "platform/services/service_status.h"

namespace pf {

class Runtime;

struct FolderCameraRollDef {
  std::filesystem::path galleryFolder;  // created when the first picture is saved
  // Where the device keeps the permission between runs; empty keeps it for this run only.
  std::filesystem::path permissionFile{};
  // The state to start from (--gallery-permission), replacing and updating the remembered one.
  std::optional<PermissionStatus> startPermission;
  bool isAddSupported = true;
  std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };  // names the pictures
  // What pictures and the permission are written through; nullptr: the system's. Must outlive
  // the camera roll and its saves.
  FileSystem* fileSystem = nullptr;
};

// Creating one removes the temporary files that a save killed midway left in the gallery folder.
class FolderCameraRoll : public CameraRoll {
 public:
  ~FolderCameraRoll() override;

  PermissionStatus permissionStatus() const override { return status_; }
  bool isAddSupported() const override { return def_.isAddSupported; }
  void requestPermission() override;
  bool isRequestPending() const override { return isRequestPending_; }
  void addBitmap(const BitmapData& bitmap) override;
  using CameraRoll::addPng;
  void addPng(std::vector<uint8_t> png, GalleryAddDone done) override;
  int pendingAdds() const override { return pendingAdds_; }

 protected:
  FolderCameraRoll(Runtime& runtime, FolderCameraRollDef def);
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
  FolderCameraRollDef def_;
  PermissionStatus status_ = PermissionStatus::Unknown;
  bool isRequestPending_ = false;
  int pendingAdds_ = 0;
  // Background saves and posted answers check it, so they do nothing once this object is gone.
  LifeToken life_;
};

}  // namespace pf
