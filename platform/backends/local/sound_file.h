#pragma once
// Reading one of the app's sound files the way every audio backend does: a plain name (letters,
// digits, '_' and '-') under the library's folder, through the regular-file rule, within a size
// cap, and checked as a whole Ogg Vorbis stream (every page whole and intact, from its first page
// to its last), so that a damaged or cut-short file is found before anything plays it. Blocking:
// run it off the display thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/asset_source.h"
#include "platform/services/audio.h"

namespace pf {

// Larger than any sound of the app (the music loops are about 200 KB).
inline constexpr std::uintmax_t kMaxSoundFileBytes = 8u << 20;

struct SoundStreamInfo {
  int sampleRate = 0;
  int channels = 0;
  double lengthSeconds = 0;
};

struct SoundStreamCheck {
  SoundStreamInfo info;
  std::string problem;  // empty when the stream is whole
  bool isOk() const { return problem.empty(); }
};

// Whether `bytes` hold one whole Ogg Vorbis stream: its pages intact (checksums), the first a
// Vorbis identification header, the last marked as the stream's end. The problem says what is wrong.
SoundStreamCheck checkOggVorbis(std::string_view bytes);

struct SoundFile {
  std::string name;
  std::string bytes;     // the whole file when it is usable
  SoundStreamInfo info;  // its rate, channels and length
  std::string problem;   // one line naming the file; empty when the file is usable
  bool isOk() const { return problem.empty(); }
};

// The file of sound `name` in `library` among the installed files `assets`, read and checked.
SoundFile readSoundFile(const AssetSource& assets, const SoundLibrary& library, const std::string& name);

// The one stderr line for a sound that stays silent.
void reportSilentSound(const SoundFile& file);

}  // namespace pf
