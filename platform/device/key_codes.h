#pragma once
// Key codes of the device the program plays (Android's values), and the names scripts use for them.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

namespace keys {
inline constexpr int kHome = 3;
inline constexpr int kBack = 4;
inline constexpr int kDigit0 = 7;  // through kDigit0 + 9
inline constexpr int kUp = 19;
inline constexpr int kDown = 20;
inline constexpr int kLeft = 21;
inline constexpr int kRight = 22;
inline constexpr int kVolumeUp = 24;
inline constexpr int kVolumeDown = 25;
inline constexpr int kLetterA = 29;  // through kLetterA + 25
inline constexpr int kTab = 61;
inline constexpr int kSpace = 62;
inline constexpr int kEnter = 66;
inline constexpr int kMenu = 82;
inline constexpr int kSearch = 84;
}  // namespace keys

// "back", "menu", "home", "search", "enter", "space", "tab", "up", "down", "left", "right",
// "volumeup", "volumedown", a single letter or digit. Case does not matter; nullopt when unknown.
std::optional<int> keyCodeByName(std::string_view name);
// The name keyCodeByName() takes for the code, or "key <code>" for one without a name.
std::string keyName(int keyCode);

}  // namespace pf
