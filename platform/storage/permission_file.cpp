/*
 * Keeps one permission status on disk as a small JSON object and reads it back. Reading never
 * fails outwardly: whatever it cannot use becomes Unknown. Writing replaces the whole file and
 * reports failure through its status. Both sides share kGalleryKey, and the words accepted on
 * reading must match what permissionStatusName writes, for example {"gallery":"granted"}.
 */
#include "platform/storage/permission_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/files/json_document.h"
#include "platform/files/regular_file.h"
#include "platform/storage/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

namespace {
constexpr const char* kGalleryKey = "gallery";
// The file holds one short member.
constexpr std::uintmax_t kMaxPermissionFileBytes = 64 * 1024;
constexpr int kMaxPermissionJsonDepth = 8;
}  // namespace

PermissionStatus readPermissionFile(const fs::path& file) {
  if (file.empty()) return PermissionStatus::Unknown;
  FileRead read = readRegularFile(file, kMaxPermissionFileBytes, LinkRule::Refuse);
  // No file yet is a normal state, so it returns before the damage message below.
  if (read.fault == FileReadFault::Missing) return PermissionStatus::Unknown;
  if (read.isOk()) {
    JsonDocument doc = parseJsonDocument(read.bytes, kMaxPermissionJsonDepth);
    if (doc.isOk() && doc.value.is_object()) {
      auto it = doc.value.find(kGalleryKey);
      if (it != doc.value.end() && it->is_string()) {
        std::string value = *it;
        if (value == "granted") return PermissionStatus::Granted;
        if (value == "denied") return PermissionStatus::Denied;
        // Accepted by name, so that a stored "unknown" is not reported as damage.
        if (value == "unknown") return PermissionStatus::Unknown;
      }
    }
  }
  // Reached by read faults other than Missing, unparsable JSON, a non-object, and an absent,
  // non-string or unrecognised value.
  std::fprintf(stderr, "gallery permission: %s is damaged; taking the permission as not yet asked\n",
               file.c_str());
  return PermissionStatus::Unknown;
}

ServiceStatus writePermissionFile(const fs::path& file, PermissionStatus status, FileSystem& files) {
  if (file.empty()) return ServiceStatus::ok();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec)
    return ServiceStatus::failure("gallery permission: cannot create " + file.parent_path().string() + ": " +
                                  ec.message());
  nlohmann::json doc = {{kGalleryKey, permissionStatusName(status)}};
  auto written = replaceFileAtomically(file, doc.dump() + "\n", files);
  if (!written) written.message = "gallery permission: " + written.message;
  return written;
}

}  // namespace pf
