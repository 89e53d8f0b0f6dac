/*
 * Runs the gallery permission question and saves pictures in the background. requestPermission
 * puts the question up, answerQuestion stores the answer and emits it, and addBitmap needs the
 * status to be Granted before it hands a copy to savePictureToGallery. Work that ends later holds
 * a weak pointer to self_, so it does nothing once the object is gone.
 */
#include "platform/services/camera_roll.h"

#include <cstdio>

#include "platform/runtime/runtime.h"
#include "platform/services/atomic_file.h"
#include "platform/services/gallery_writer.h"

namespace pf {

namespace fs = std::filesystem;

CameraRoll::CameraRoll(Runtime& runtime, CameraRollDef def)
    : runtime_(runtime), def_(std::move(def)), self_(std::make_shared<CameraRoll*>(this)) {
  // Set first, because the clean-up below and setStatus both dereference it.
  if (!def_.fileSystem) def_.fileSystem = &systemFileSystem();
  // What a save killed midway left behind; only the app's own temporaries, only in its folders.
  for (const fs::path& folder : {def_.galleryFolder, def_.permissionFile.parent_path()})
    if (!folder.empty()) removeStaleTemporaryFiles(folder, *def_.fileSystem);
  // A given start permission also goes to the permission file; without one, the file decides.
  if (def_.startPermission) {
    setStatus(*def_.startPermission);
  } else {
    status_ = readPermissionFile(def_.permissionFile);
  }
}

CameraRoll::~CameraRoll() {
  *self_ = nullptr;
}

void CameraRoll::setStatus(PermissionStatus status) {
  status_ = status;
  if (auto written = writePermissionFile(def_.permissionFile, status, *def_.fileSystem); !written) {
    std::fprintf(stderr, "%s\n", written.message.c_str());
  }
}

void CameraRoll::requestPermission() {
  if (status_ == PermissionStatus::Granted) {
    std::weak_ptr<CameraRoll*> weak = self_;
    runtime_.post([weak] {
      if (auto self = weak.lock(); self && *self)
        (*self)->onPermissionAnswered.emit(PermissionStatus::Granted);
    });
    return;
  }
  if (isRequestPending_) return;
  isRequestPending_ = true;
  showQuestion();
}

void CameraRoll::answerQuestion(bool isAllowed) {
  if (!isRequestPending_) return;
  // Cleared before the signal, so that a handler may ask again; a second answer to the same
  // question stops at the check above.
  isRequestPending_ = false;
  hideQuestion();
  setStatus(isAllowed ? PermissionStatus::Granted : PermissionStatus::Denied);
  onPermissionAnswered.emit(status_);
}

std::function<void(bool)> CameraRoll::laterAnswerer() {
  std::weak_ptr<CameraRoll*> weak = self_;
  Runtime* runtime = &runtime_;
  return [weak, runtime](bool isAllowed) {
    if (weak.expired()) return;
    runtime->post([weak, isAllowed] {
      if (auto self = weak.lock(); self && *self) (*self)->answerQuestion(isAllowed);
    });
  };
}

void CameraRoll::failLater(std::string reason) {
  // Counted like a real save until the posted step runs; there the count falls before the signal,
  // as in addBitmap.
  ++pendingAdds_;
  std::weak_ptr<CameraRoll*> weak = self_;
  runtime_.post([weak, reason = std::move(reason)] {
    auto self = weak.lock();
    if (!self || !*self) return;
    --(*self)->pendingAdds_;
    (*self)->onAddFailed.emit(reason);
  });
}

void CameraRoll::addBitmap(const BitmapData& bitmap) {
  if (!def_.isAddSupported) return failLater("this device cannot add pictures to its gallery");
  if (status_ != PermissionStatus::Granted) return failLater("the gallery permission is not granted");
  if (bitmap.width() <= 0 || bitmap.height() <= 0) return failLater("the picture is empty");
  ++pendingAdds_;
  // Copied now, since the caller may change or drop its bitmap while the save runs; the shared
  // pointer lets the lambda be copied without copying the pixels.
  auto picture = std::make_shared<BitmapData>(bitmap);
  std::weak_ptr<CameraRoll*> weak = self_;
  FileSystem* files = def_.fileSystem;
  runtime_.runInBackground([weak, picture, folder = def_.galleryFolder, when = def_.wallClock(), files] {
    fs::path saved;
    ServiceStatus status = savePictureToGallery(*picture, folder, when, saved, *files);
    // pendingAdds_ and the signals are left to this returned step; the save above works on
    // captured values only.
    return [weak, status, saved] {
      auto self = weak.lock();
      if (!self || !*self) return;
      CameraRoll& roll = **self;
      --roll.pendingAdds_;
      if (status) {
        roll.onAddComplete.emit(saved);
      } else {
        std::fprintf(stderr, "gallery: picture not saved: %s\n", status.message.c_str());
        roll.onAddFailed.emit(status.message);
      }
    };
  });
}

}  // namespace pf
