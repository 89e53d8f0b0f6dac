#pragma once
// Ogg Vorbis encoding of a mono signal with libvorbis, in memory. The same samples, quality, serial
// number and tags give the same bytes: nothing here reads a clock or a random source.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {

struct OggVorbisSettings {
  float quality;                                          // libvorbis's VBR quality, -0.1 .. 1
  std::uint32_t serial;                                   // the Ogg stream's serial number
  std::vector<std::pair<std::string, std::string>> tags;  // Vorbis comments, e.g. {"TITLE", ...}
};

// The encoded file; empty when libvorbis refuses the settings. Samples are clipped to full scale.
std::string encodeOggVorbis(const Signal& samples, const OggVorbisSettings& settings);

}  // namespace soundgen
