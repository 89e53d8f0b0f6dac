#pragma once
// The processor of the machine the program runs on, as the operating system names it.
#include <string>
#include <string_view>

namespace pf {

// What `--arch machine` stands for: the device reports this machine's own processor.
inline constexpr std::string_view kMachineProcessor = "machine";

// The kernel's machine name ("aarch64", "x86_64", "armv7l", ...; uname(2), which every Linux and
// Android has), or "" when it cannot be read. An emulated program gets the emulated processor's.
std::string machineProcessorName();

}  // namespace pf
