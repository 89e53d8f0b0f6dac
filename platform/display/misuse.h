#pragma once
// Mistakes in the code that drives the display tree and its signals (not states a user can reach):
// a debug build stops at the first one; a release build logs one line on standard error and
// ignores the call.
#include <string_view>

namespace pf {

// `message` says what was wrong and what to do instead, e.g. "addChild: the child is null".
void reportMisuse(std::string_view message);

}  // namespace pf
