/*
 * Translates between key names and codes, using one table for the named keys and arithmetic for
 * letters and digits. Names from the table, letters and digits survive a round trip; the "key
 * <code>" form does not read back.
 */
#include "platform/device/key_codes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pf {

namespace {
struct NamedKey {
  std::string_view name;
  int code;
};

constexpr std::array kNamedKeys = {
    NamedKey{"back", keys::kBack},
    NamedKey{"menu", keys::kMenu},
    NamedKey{"home", keys::kHome},
    NamedKey{"search", keys::kSearch},
    NamedKey{"enter", keys::kEnter},
    NamedKey{"space", keys::kSpace},
    NamedKey{"tab", keys::kTab},
    NamedKey{"up", keys::kUp},
    NamedKey{"down", keys::kDown},
    NamedKey{"left", keys::kLeft},
    NamedKey{"right", keys::kRight},
    NamedKey{"volumeup", keys::kVolumeUp},
    NamedKey{"volumedown", keys::kVolumeDown},
};
}  // namespace

std::optional<int> keyCodeByName(std::string_view name) {
  std::string lower(name);
  // Goes through unsigned char because std::tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& k : kNamedKeys)
    if (k.name == lower) return k.code;
  if (lower.size() == 1) {
    char c = lower[0];
    // Letter codes are consecutive: "C" is lowered to c and gives 29 + 2 = 31, and keyName(31)
    // gives "c" again.
    if (c >= 'a' && c <= 'z') return keys::kLetterA + (c - 'a');
    if (c >= '0' && c <= '9') return keys::kDigit0 + (c - '0');
  }
  return std::nullopt;
}

std::string keyName(int keyCode) {
  for (const auto& k : kNamedKeys)
    if (k.code == keyCode) return std::string(k.name);
  if (keyCode >= keys::kLetterA && keyCode < keys::kLetterA + 26)
    return std::string(1, char('a' + keyCode - keys::kLetterA));
  if (keyCode >= keys::kDigit0 && keyCode < keys::kDigit0 + 10)
    return std::string(1, char('0' + keyCode - keys::kDigit0));
  return "key " + std::to_string(keyCode);
}

}  // namespace pf
