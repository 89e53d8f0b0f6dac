#pragma once
// Writing pixels as a PNG file.
#include <filesystem>

#include "platform/display/bitmap.h"
#include "platform/services/service_status.h"

namespace pf {

// Encodes `pixels` and replaces `path` atomically (a temporary file in the same folder, synced,
// then renamed): a reader never sees half a picture, and a failure leaves the old file as it was.
// The folder must exist.
ServiceStatus savePng(const std::filesystem::path& path, const BitmapData& pixels);

}  // namespace pf
