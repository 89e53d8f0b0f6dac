/*
 * Saves a picture, given as raw pixels or as finished PNG bytes, under a new name in the gallery
 * folder. Both save functions wrap their input in a content callback for saveToGallery, which
 * resolves the folder first and then lets createNewFileAtomically find a free name through
 * galleryFileName. A refused folder or a failed write comes back as a failed status. readPngSize
 * stands apart and only looks at the header.
 */
#include "platform/storage/gallery_writer.h"

#include <cstdio>
#include <system_error>

#include "platform/codec/png_row_encoder.h"
#include "platform/files/folder_inside.h"
#include "platform/files/png_header.h"
#include "platform/storage/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

std::string galleryFileName(std::time_t when, int sequence) {
  // localtime_r fills this local struct, so saves on different threads do not share localtime's
  // static one.
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char name[64];
  // Five digits hold every number a save may try (createNewFileAtomically's 10000), so that names
  // sort in the order the pictures were saved.
  std::snprintf(name, sizeof name, "cooking-%s-%05d.png", stamp, sequence + 1);
  return name;
}

namespace {

std::string whyRefused(const FolderInside& gallery) {
  switch (gallery.fault) {
    case FolderInside::Fault::LeadsOutside:
      return "is a link leading out of the folder that holds it";
    case FolderInside::Fault::NotAFolder:
      return "is not a folder";
    default:
      return "cannot be made (" + gallery.reason + ")";
  }
}

ServiceStatus saveToGallery(const fs::path& folder, std::time_t when, const ContentWriter& content,
                            fs::path& savedPath, FileSystem& files) {
  // The gallery is the app's folder inside the one the user chose: a link there leading out of it
  // is not written through.
  std::error_code ec;
  // A bare "gallery" has no parent path, so the current folder stands in; for "out/gallery",
  // chosen is "out" and only "gallery" is resolved inside it.
  const fs::path chosen = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
  fs::create_directories(chosen, ec);
  const FolderInside gallery = resolveFolderInside(chosen, folder.filename());
  if (!gallery.isOk())
    return ServiceStatus::failure("the gallery folder " + folder.string() + " " + whyRefused(gallery));
  // A second save within the same second finds -00001 taken and goes on to -00002.
  ServiceStatus saved = createNewFileAtomically(
      gallery.real, [when](int attempt) { return galleryFileName(when, attempt); }, content, savedPath,
      files);
  // The claimed path lies under gallery.real; the caller gets the same file name under the folder
  // it passed in.
  if (saved) savedPath = folder / savedPath.filename();
  return saved;
}

}  // namespace

ServiceStatus savePictureToGallery(const BitmapData& picture, const fs::path& folder, std::time_t when,
                                   fs::path& savedPath, FileSystem& files) {
  PngRowEncoderDef def{picture.width(), picture.height()};
  return saveToGallery(
      folder, when, [&](const ByteSink& sink) { return encodePng(picture.pixels().data(), def, sink); },
      savedPath, files);
}

ServiceStatus savePngToGallery(const std::vector<uint8_t>& png, const fs::path& folder, std::time_t when,
                               fs::path& savedPath, FileSystem& files) {
  return saveToGallery(
      folder, when,
      [&](const ByteSink& sink) {
        return sink(png.data(), png.size()) ? ServiceStatus::ok()
                                            : ServiceStatus::failure("cannot write the picture");
      },
      savedPath, files);
}

// Both sizes stay untouched when this returns false.
bool readPngSize(const std::vector<uint8_t>& png, int& widthPx, int& heightPx) {
  auto header = readPngHeader(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  if (!header) return false;
  widthPx = header->widthPx;
  heightPx = header->heightPx;
  return true;
}

}  // namespace pf
