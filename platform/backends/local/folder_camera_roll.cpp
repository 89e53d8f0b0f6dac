/*
 * Pictures are written to the gallery folder on a worker, and the permission that gates them is
 * kept here. An add first has to pass refusal(); a refused one goes to failLater, an accepted one
 * to writeInBackground, and both hand their outcome back through the runtime, so listeners hear it
 * after the add call has returned. pendingAdds_ rises when either path starts and falls as its
 * outcome is delivered. The question runs separately: requestPermission puts it up, and
 * answerQuestion takes it down, stores the status and then tells the listeners.
 */
#include "platform/backends/local/folder_camera_roll.h"

#include <cstdio>

#include "platform/files/file_system.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/gallery_writer.h"
#include "platform/storage/permission_file.h"

namespace pf {

namespace fs = std::filesystem;

FolderCameraRoll::FolderCameraRoll(Runtime& runtime, FolderCameraRollDef def)
    : runtime_(runtime), def_(std::move(def)) {
  // Has to come first: the clean-up and setStatus below both dereference this pointer.
  if (!def_.fileSystem) def_.fileSystem = &systemFileSystem();
  // What a save killed midway left behind; only the app's own temporaries, only in its folders.
  for (const fs::path& folder : {def_.galleryFolder, def_.permissionFile.parent_path()})
    if (!folder.empty()) removeStaleTemporaryFiles(folder, *def_.fileSystem);
  if (def_.startPermission) {
    setStatus(*def_.startPermission);
  } else {
    status_ = readPermissionFile(def_.permissionFile);
  }
}

FolderCameraRoll::~FolderCameraRoll() = default;

void FolderCameraRoll::setStatus(PermissionStatus status) {
  // Set before the write, so a failed write loses the status for later runs but not for this one.
  status_ = status;
  if (auto written = writePermissionFile(def_.permissionFile, status, *def_.fileSystem); !written) {
    std::fprintf(stderr, "%s\n", written.message.c_str());
  }
}

void FolderCameraRoll::requestPermission() {
  // A Denied status does not stop here: the question is put again.
  if (status_ == PermissionStatus::Granted) {
    runtime_.post(life_.guard([this] { onPermissionAnswered.emit(PermissionStatus::Granted); }));
    return;
  }
  // A second request joins the one already up, and one answer serves both.
  if (isRequestPending_) return;
  // Raised before showQuestion, as answerQuestion ignores an answer that comes while it is false.
  isRequestPending_ = true;
  showQuestion();
}

void FolderCameraRoll::answerQuestion(bool isAllowed) {
  if (!isRequestPending_) return;
  // Lowered before the signal goes out, so a listener may request again from inside its handler.
  isRequestPending_ = false;
  hideQuestion();
  setStatus(isAllowed ? PermissionStatus::Granted : PermissionStatus::Denied);
  onPermissionAnswered.emit(status_);
}

std::function<void(bool)> FolderCameraRoll::laterAnswerer() {
  // Guarded twice: this object may go before the tap, or between the tap and the posted answer.
  return life_.guard([this](bool isAllowed) {
    runtime_.post(life_.guard([this, isAllowed] { answerQuestion(isAllowed); }));
  });
}

void FolderCameraRoll::failLater(std::string reason, GalleryAddDone done) {
  ++pendingAdds_;
  runtime_.post(life_.guard([this, reason = std::move(reason), done = std::move(done)] {
    // Lowered before the signals, so a listener reading pendingAdds() no longer counts this add.
    --pendingAdds_;
    onAddFailed.emit(reason);
    if (done) done(GalleryAddOutcome{.isSaved = false, .reason = reason});
  }));
}

std::string FolderCameraRoll::refusal() const {
  if (!def_.isAddSupported) return "this device cannot add pictures to its gallery";
  if (status_ != PermissionStatus::Granted) return "the gallery permission is not granted";
  return {};
}

void FolderCameraRoll::addBitmap(const BitmapData& bitmap) {
  if (auto why = refusal(); !why.empty()) return failLater(why);
  if (bitmap.width() <= 0 || bitmap.height() <= 0) return failLater("the picture is empty");
  // The worker needs its own copy, as the caller may change or free the bitmap meanwhile; sharing
  // it keeps copies of the closure from copying the pixels.
  auto picture = std::make_shared<BitmapData>(bitmap);
  FileSystem* files = def_.fileSystem;
  writeInBackground(
      [picture, files](const fs::path& folder, std::time_t when, fs::path& saved) {
        return savePictureToGallery(*picture, folder, when, saved, *files);
      },
      {});
}

void FolderCameraRoll::addPng(std::vector<uint8_t> png, GalleryAddDone done) {
  if (auto why = refusal(); !why.empty()) return failLater(why, std::move(done));
  int widthPx = 0, heightPx = 0;
  // The size itself goes unused: reading it is the check that the bytes are a PNG.
  if (!readPngSize(png, widthPx, heightPx)) return failLater("the picture is not a PNG", std::move(done));
  auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(png));
  FileSystem* files = def_.fileSystem;
  writeInBackground(
      [bytes, files](const fs::path& folder, std::time_t when, fs::path& saved) {
        return savePngToGallery(*bytes, folder, when, saved, *files);
      },
      std::move(done));
}

void FolderCameraRoll::writeInBackground(GalleryWrite write, GalleryAddDone done) {
  ++pendingAdds_;
  // Folder and time are captured now, so the picture carries the time of the request, not of the
  // write.
  runtime_.runInBackground([this, alive = life_.weak(), write = std::move(write), done = std::move(done),
                            folder = def_.galleryFolder, when = def_.wallClock()] {
    // On a worker: nothing of this object is touched until the answer is back on the display thread.
    fs::path saved;
    ServiceStatus status = write(folder, when, saved);
    // If this object has gone by then, the file stays saved but neither the signals nor done run.
    return std::function<void()>(alive.guard([this, status, saved, done] {
      --pendingAdds_;
      if (status) {
        onAddComplete.emit(saved.string());
      } else {
        std::fprintf(stderr, "gallery: picture not saved: %s\n", status.message.c_str());
        onAddFailed.emit(status.message);
      }
      if (done)
        done(GalleryAddOutcome{.isSaved = status.isOk, .where = saved.string(), .reason = status.message});
    }));
  });
}

}  // namespace pf
