/*
 * Saves a picture as a new PNG, creating the folder first because createNewFileAtomically needs it
 * to exist. The time stays fixed while the attempt number rises, so a taken name leads to the next
 * sequence number.
 */
#include "platform/services/gallery_writer.h"

#include <cstdio>
#include <system_error>

#include "platform/services/atomic_file.h"
#include "platform/services/png_row_encoder.h"

namespace pf {

namespace fs = std::filesystem;

std::string galleryFileName(std::time_t when, int sequence) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char name[64];
  // Attempt 0 gives 001 and attempt 11 gives 012; three digits is a minimum, so attempt 999 gives
  // 1000.
  std::snprintf(name, sizeof name, "cooking-%s-%03d.png", stamp, sequence + 1);
  return name;
}

ServiceStatus savePictureToGallery(const BitmapData& picture, const fs::path& folder, std::time_t when,
                                   fs::path& savedPath, FileSystem& files) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return ServiceStatus::failure("cannot create the gallery folder " + folder.string() + ": " +
                                  ec.message());
  PngRowEncoderDef def{picture.width(), picture.height()};
  return createNewFileAtomically(
      folder, [when](int attempt) { return galleryFileName(when, attempt); },
      [&](const ByteSink& sink) { return encodePng(picture.pixels().data(), def, sink); }, savedPath, files);
}

}  // namespace pf
