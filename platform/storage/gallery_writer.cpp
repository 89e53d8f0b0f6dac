#include "platform/storage/gallery_writer.h"

#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/codec/png_row_encoder.h"
#include "platform/storage/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

std::string galleryFileName(std::time_t when, int sequence) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char name[64];
  std::snprintf(name, sizeof name, "cooking-%s-%03d.png", stamp, sequence + 1);
  return name;
}

namespace {

ServiceStatus saveToGallery(const fs::path& folder, std::time_t when, const ContentWriter& content,
                            fs::path& savedPath, FileSystem& files) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return ServiceStatus::failure("cannot create the gallery folder " + folder.string() + ": " +
                                  ec.message());
  return createNewFileAtomically(
      folder, [when](int attempt) { return galleryFileName(when, attempt); }, content, savedPath, files);
}

uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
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

bool readPngSize(const std::vector<uint8_t>& png, int& widthPx, int& heightPx) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, then the header chunk: length 13, "IHDR", width, height.
  if (png.size() < 8 + 8 + 13 + 4) return false;
  if (std::memcmp(png.data(), kSignature, 8) != 0) return false;
  if (bigEndian32(png.data() + 8) != 13 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) return false;
  uint32_t w = bigEndian32(png.data() + 16), h = bigEndian32(png.data() + 20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  widthPx = int(w);
  heightPx = int(h);
  return true;
}

}  // namespace pf
