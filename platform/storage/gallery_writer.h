#pragma once
// Saving a picture into the gallery folder as a PNG. Blocking: run it off the display thread.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/files/file_system.h"
#include "platform/services/service_status.h"

namespace pf {

// "cooking-YYYYMMDD-HHMMSS-NNNNN.png" in local time, NNNNN = sequence + 1 (00001, 00002, ...): the
// names sort in the order the pictures were saved.
std::string galleryFileName(std::time_t when, int sequence);

// Writes `picture` under a new name in `folder` (created if missing): an existing picture is never
// replaced, and on failure (disk full, folder not writable) no file of it remains. `folder` is the
// app's own inside the one that holds it: a link there leading out of it is refused.
// On success `savedPath` is the picture's path. Every file call goes through `files`.
ServiceStatus savePictureToGallery(const BitmapData& picture, const std::filesystem::path& folder,
                                   std::time_t when, std::filesystem::path& savedPath,
                                   FileSystem& files = systemFileSystem());

// The same for a picture already encoded: `png` is written as it is, under the same rules.
ServiceStatus savePngToGallery(const std::vector<uint8_t>& png, const std::filesystem::path& folder,
                               std::time_t when, std::filesystem::path& savedPath,
                               FileSystem& files = systemFileSystem());

// Whether `png` starts as a PNG file does (signature and header chunk); `widthPx` and `heightPx`
// are then its size. No more of it is read.
bool readPngSize(const std::vector<uint8_t>& png, int& widthPx, int& heightPx);

}  // namespace pf
