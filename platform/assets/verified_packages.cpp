#include "platform/assets/verified_packages.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace pf {

namespace {

// The list is small; a larger file is not one the build wrote.
constexpr std::streamoff kMostListBytes = 1 << 20;

struct KnownPackage {
  uint64_t sizeBytes = 0;
  uint64_t hash = 0;
};
using KnownPackages = std::map<std::string, KnownPackage>;

KnownPackages readList(const std::filesystem::path& file) {
  KnownPackages out;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() > kMostListBytes) return out;
  in.seekg(0);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) return out;
  for (const auto& p : doc["packages"]) {
    if (!p.is_object() || !p.contains("file") || !p["file"].is_string() || !p.contains("bytes") ||
        !p["bytes"].is_number_unsigned() || !p.contains("hash") || !p["hash"].is_string())
      continue;
    uint64_t hash = 0;
    try {
      hash = std::stoull(p["hash"].get<std::string>(), nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    out[p["file"].get<std::string>()] = {p["bytes"].get<uint64_t>(), hash};
  }
  return out;
}

}  // namespace

uint64_t packageContentHash(std::string_view bytes) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
  return h ^ (h >> 32);
}

bool isVerifiedPackage(const std::filesystem::path& assetsDir, const std::string& label,
                       std::string_view bytes) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, KnownPackages> lists;
  const KnownPackages* known = nullptr;
  {
    std::lock_guard lock(mutex);
    auto it = lists.find(assetsDir);
    if (it == lists.end()) it = lists.emplace(assetsDir, readList(assetsDir / kVerifiedPackagesFile)).first;
    known = &it->second;
  }
  auto entry = known->find(label);
  return entry != known->end() && entry->second.sizeBytes == bytes.size() &&
         entry->second.hash == packageContentHash(bytes);
}

std::string verifiedPackagesText(const std::vector<VerifiedPackage>& packages) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : packages) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(p.hash));
    list.push_back({{"file", p.label}, {"bytes", p.sizeBytes}, {"hash", hash}});
  }
  return nlohmann::json{{"packages", list}}.dump(1) + "\n";
}

}  // namespace pf
