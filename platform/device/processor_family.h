#pragma once
// Processor architecture families, as devices report them to apps: one word per family whatever
// the word size, so "ARM" covers 32- and 64-bit ARM alike.
#include <string>
#include <string_view>

namespace pf {

// The family of a machine or ABI name ("aarch64", "armv7l", "arm64-v8a", "x86_64", "i686", ...),
// matched without regard to case: "ARM", "x86", "MIPS", "PowerPC", "SPARC" or "RISC-V".
// A name of no known family is returned unchanged, so nothing unknown passes for "ARM".
std::string processorFamily(std::string_view processorName);

}  // namespace pf
