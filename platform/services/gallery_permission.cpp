#include "platform/services/gallery_permission.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/services/atomic_file.h"

namespace pf {

namespace fs = std::filesystem;

namespace {
constexpr const char* kGalleryKey = "gallery";
}

const char* permissionStatusName(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::Unknown:
      return "unknown";
    case PermissionStatus::Granted:
      return "granted";
    case PermissionStatus::Denied:
      return "denied";
  }
  return "unknown";
}

std::optional<PermissionStatus> permissionStatusFromOption(std::string_view option) {
  if (option == "granted") return PermissionStatus::Granted;
  if (option == "denied") return PermissionStatus::Denied;
  if (option == "prompt") return PermissionStatus::Unknown;
  return std::nullopt;
}

PermissionStatus readPermissionFile(const fs::path& file) {
  std::error_code ec;
  if (file.empty() || !fs::exists(file, ec)) return PermissionStatus::Unknown;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  auto parsed = nlohmann::json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    auto it = parsed.find(kGalleryKey);
    if (it != parsed.end() && it->is_string()) {
      std::string value = *it;
      if (value == "granted") return PermissionStatus::Granted;
      if (value == "denied") return PermissionStatus::Denied;
      if (value == "unknown") return PermissionStatus::Unknown;
    }
  }
  std::fprintf(stderr, "gallery permission: %s is damaged; taking the permission as not yet asked\n",
               file.c_str());
  return PermissionStatus::Unknown;
}

ServiceStatus writePermissionFile(const fs::path& file, PermissionStatus status) {
  if (file.empty()) return ServiceStatus::ok();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec)
    return ServiceStatus::failure("gallery permission: cannot create " + file.parent_path().string() + ": " +
                                  ec.message());
  nlohmann::json doc = {{kGalleryKey, permissionStatusName(status)}};
  auto written = replaceFileAtomically(file, doc.dump() + "\n");
  if (!written) written.message = "gallery permission: " + written.message;
  return written;
}

}  // namespace pf
