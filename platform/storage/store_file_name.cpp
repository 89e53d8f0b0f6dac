/*
 * Turns a store name into a file name that depends on the name alone, so later runs find the same
 * file. Bytes outside letters, digits, '-' and '_' become %XX: "a/b" gives "a%2Fb.json".
 */
#include "platform/storage/store_file_name.h"

#include <cstdint>
#include <cstdio>

namespace pf {

namespace {
constexpr size_t kMaxEncodedLength = 120;
constexpr size_t kKeptPrefixLength = 100;

bool isKept(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

uint64_t fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}
}  // namespace

std::string storeFileName(std::string_view storeName) {
  std::string encoded;
  for (unsigned char c : storeName) {
    if (isKept(c)) {
      encoded += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  // An empty name becomes "%.json", which no other name yields, since an encoded '%' is "%25".
  if (encoded.empty()) encoded.push_back('%');
  if (encoded.size() > kMaxEncodedLength) {
    // '~' is always encoded, so a shortened name cannot equal the full name of another store.
    char hash[20];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(fnv1a(storeName)));
    // 100 kept characters plus '~' and 16 hex digits make 117.
    encoded = encoded.substr(0, kKeptPrefixLength) + hash;
  }
  return encoded + ".json";
}

}  // namespace pf
