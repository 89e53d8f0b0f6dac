#pragma once
// File names for named stores that cannot leave their folder whatever the store's name.
#include <string>
#include <string_view>

namespace pf {

// A file name (without folder) for the store: letters, digits, '-' and '_' are kept, every other
// byte becomes %XX, so "..", "a/b" or "C:\x" stay inside the folder and distinct names stay
// distinct. The empty name maps to "%"; very long names are shortened with a hash. Ends in ".json".
std::string storeFileName(std::string_view storeName);

}  // namespace pf
