/*
 * Reads and writes the list of verified packages and matches a package's bytes against it. A
 * lookup loads the installation's list on first use, keeps it for the life of the process, then
 * compares size and hash. A list that can't be read or parsed counts as empty, so lookups in it
 * find nothing. The writer uses the same keys and hex form that the reader expects.
 */
#include "platform/assets/verified_packages.h"

#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/files/json_document.h"

namespace pf {

namespace {

// The list is small and flat; a larger or deeper file is not one the build wrote.
constexpr std::uintmax_t kMostListBytes = 1 << 20;
constexpr int kMostListDepth = 8;

using KnownPackages = std::map<std::string, VerifiedPackage>;

// The hash travels as hex text; stoull throws when no digits lead the text or the number is too
// large, and either way there is no hash.
std::optional<uint64_t> hexHash(const nlohmann::json& text) {
  if (!text.is_string()) return std::nullopt;
  try {
    return std::stoull(text.get<std::string>(), nullptr, 16);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

KnownPackages readList(const AssetSource& assets) {
  KnownPackages out;
  FileRead read = assets.read(kVerifiedPackagesFile, kMostListBytes);
  if (!read.isOk()) return out;
  JsonDocument parsed = parseJsonDocument(read.bytes, kMostListDepth);
  if (!parsed.isOk()) return out;
  const nlohmann::json& doc = parsed.value;
  if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) return out;
  for (const auto& p : doc["packages"]) {
    if (!p.is_object() || !p.contains("file") || !p["file"].is_string() || !p.contains("bytes") ||
        !p["bytes"].is_number_unsigned() || !p.contains("hash") || !p["hash"].is_string())
      continue;
    auto hash = hexHash(p["hash"]);
    if (!hash) continue;
    VerifiedPackage entry{
        .label = p["file"].get<std::string>(), .sizeBytes = p["bytes"].get<uint64_t>(), .hash = *hash};
    if (p.contains("twinBytes") && p["twinBytes"].is_number_unsigned() && p.contains("twinHash")) {
      // A twin counts only with both its size and its hash; otherwise both stay 0 and the package
      // is listed without one.
      if (auto twinHash = hexHash(p["twinHash"])) {
        entry.twinSizeBytes = p["twinBytes"].get<uint64_t>();
        entry.twinHash = *twinHash;
      }
    }
    // When a file is listed twice, the later entry replaces the earlier.
    out[entry.label] = entry;
  }
  return out;
}

}  // namespace

uint64_t packageContentHash(std::string_view bytes) {
  // The size seeds the hash; then whole 8-byte words are mixed in, and the leftover bytes one by
  // one: 20 bytes make two words and four single bytes. Changing any step invalidates the hashes
  // in lists already written.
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

std::optional<VerifiedPackage> findVerifiedPackage(const AssetSource& assets, const std::string& label,
                                                   std::string_view bytes) {
  static std::mutex mutex;
  static std::map<std::string, KnownPackages> lists;
  const KnownPackages* known = nullptr;
  {
    // Held while the list is read, so that threads asking together read it once.
    std::lock_guard lock(mutex);
    auto it = lists.find(assets.where());
    if (it == lists.end()) it = lists.emplace(assets.where(), readList(assets)).first;
    // Stays valid after the lock is released: map nodes don't move when others are inserted, and
    // no list is changed or erased once stored.
    known = &it->second;
  }
  auto entry = known->find(label);
  // Size goes first, so bytes of another length are refused without hashing them.
  if (entry == known->end() || entry->second.sizeBytes != bytes.size() ||
      entry->second.hash != packageContentHash(bytes))
    return std::nullopt;
  return entry->second;
}

bool isVerifiedPackage(const AssetSource& assets, const std::string& label, std::string_view bytes) {
  return findVerifiedPackage(assets, label, bytes).has_value();
}

std::optional<std::string> binaryTwinOf(std::string_view jsonBytes) {
  nlohmann::json doc = nlohmann::json::parse(jsonBytes.begin(), jsonBytes.end(), nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  std::vector<uint8_t> cbor = nlohmann::json::to_cbor(doc);
  // Strict mode refuses trailing bytes, and the last argument keeps errors from throwing.
  if (nlohmann::json::from_cbor(cbor, true, false) != doc) return std::nullopt;
  return std::string(cbor.begin(), cbor.end());
}

std::string verifiedPackagesText(const std::vector<VerifiedPackage>& packages) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : packages) {
    auto hex = [](uint64_t v) {
      // Sixteen zero-padded digits and the closing null: 255 becomes 00000000000000ff.
      char text[17];
      std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
      return std::string(text);
    };
    nlohmann::json entry = {{"file", p.label}, {"bytes", p.sizeBytes}, {"hash", hex(p.hash)}};
    if (p.twinSizeBytes > 0) {
      entry["twinBytes"] = p.twinSizeBytes;
      entry["twinHash"] = hex(p.twinHash);
    }
    list.push_back(entry);
  }
  return nlohmann::json{{"packages", list}}.dump(1) + "\n";
}

}  // namespace pf
