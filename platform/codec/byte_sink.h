#pragma once
// Where produced bytes go, piece by piece (a file being written, a buffer).
#include <cstddef>
#include <cstdint>
#include <functional>

namespace pf {

// Receives the next piece; returns false when it could not be taken (the producer then stops).
using ByteSink = std::function<bool(const uint8_t* data, size_t size)>;

}  // namespace pf
