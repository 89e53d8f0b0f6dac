#pragma once
// Every sound of the app's table (catalogue/sound_catalogue.h), made and levelled, and the form it
// is written in.
#include <string>
#include <vector>

#include "catalogue/sound_catalogue.h"
#include "tools/soundgen/signal.h"

namespace soundgen {

// Effects are set to one loudness, the music well below them (it plays under everything), each
// kept under the ceiling so that the encoded file stays under -1 dBFS.
inline constexpr double kEffectLoudnessDb = -18;
inline constexpr double kMusicLoudnessDb = -25;
inline constexpr double kCeilingDb = -2;

struct MadeSound {
  std::string stem;  // the file name without ".ogg"
  app::SoundKind kind;
  Signal samples;
};

// One variant of one sound of the table, levelled.
MadeSound makeSound(const app::SoundDefinition& definition, int variant);
// Every file of the table of one kind, in table order.
std::vector<MadeSound> makeSounds(app::SoundKind kind);

// The file's bytes: effects at a higher quality (they are small), the loops at a moderate one and
// tagged with their loop (LOOPSTART and LOOPLENGTH in samples, which SDL_mixer reads).
std::string encodeSound(const MadeSound& sound);

}  // namespace soundgen
