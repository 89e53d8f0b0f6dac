/*
 * Prints the message with an explicit length, as a string_view need not be null-terminated, then
 * asserts.
 */
#include "platform/display/misuse.h"

#include <cassert>
#include <cstdio>

namespace pf {

void reportMisuse(std::string_view message) {
  std::fprintf(stderr, "display: %.*s\n", static_cast<int>(message.size()), message.data());
  assert(false && "display misuse: see the line above");
}

}  // namespace pf
