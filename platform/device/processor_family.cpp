/*
 * Maps a machine name to its family by comparing the lower-cased name with a table of prefixes and
 * taking the first match.
 */
#include "platform/device/processor_family.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pf {

namespace {
struct FamilyPrefix {
  std::string_view prefix;  // lower case
  std::string_view family;
};

// Longer prefixes first where one prefix starts another.
constexpr std::array kFamilies = {
    FamilyPrefix{"aarch64", "ARM"}, FamilyPrefix{"arm", "ARM"},         FamilyPrefix{"x86", "x86"},
    FamilyPrefix{"amd64", "x86"},   FamilyPrefix{"x64", "x86"},         FamilyPrefix{"i386", "x86"},
    FamilyPrefix{"i486", "x86"},    FamilyPrefix{"i586", "x86"},        FamilyPrefix{"i686", "x86"},
    FamilyPrefix{"mips", "MIPS"},   FamilyPrefix{"powerpc", "PowerPC"}, FamilyPrefix{"ppc", "PowerPC"},
    FamilyPrefix{"sparc", "SPARC"}, FamilyPrefix{"riscv", "RISC-V"},
};

std::string lowerCase(std::string_view s) {
  std::string out(s);
  // Taking an unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}
}  // namespace

std::string processorFamily(std::string_view processorName) {
  std::string lower = lowerCase(processorName);
  for (const auto& f : kFamilies) {
    // "armv7l" fails "aarch64", then matches "arm" and gives "ARM"; "X86_64" is lowered first and
    // gives "x86".
    if (lower.starts_with(f.prefix)) return std::string(f.family);
  }
  // Returns the caller's own spelling, not the lower-cased copy.
  return std::string(processorName);
}

}  // namespace pf
