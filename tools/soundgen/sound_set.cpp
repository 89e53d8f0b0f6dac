/*
 * Makes the sounds of the app's table and encodes them. A table entry and a variant number select
 * a synthesis function, its signal is brought to the loudness of its kind, and the result carries
 * its file stem along. Encoding is a separate step that works from that result alone, taking the
 * serial number and title from the stem and the quality and loop tags from the kind.
 */
#include "tools/soundgen/sound_set.h"

#include "tools/soundgen/effects.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/ogg_vorbis.h"

namespace soundgen {

namespace {

// `variant` changes the stack thud alone; the other sounds ignore it. A value that matches no case
// gives an empty signal.
Signal synthesise(app::Sound sound, int variant) {
  using app::Sound;
  switch (sound) {
    case Sound::TapPop:
      return tapPop();
    case Sound::SwapPop:
      return swapPop();
    case Sound::BlankPop:
      return blankPop();
    case Sound::StackThud:
      return stackThud(variant);
    case Sound::GentleNo:
      return gentleNo();
    case Sound::ShortWhoosh:
      return whoosh(0.34);
    case Sound::LongWhoosh:
      return whoosh(0.85);
    case Sound::Shutter:
      return cameraShutter();
    case Sound::SavedChime:
      return savedChime();
    case Sound::PlaySweep:
      return playSweep();
    case Sound::HomeMusic:
      return homeMusic();
    case Sound::DishMusic:
      return dishMusic();
  }
  return {};
}

// A serial number of its own for each file (FNV-1a of its stem), the same on every run.
std::uint32_t serialFor(const std::string& stem) {
  std::uint32_t hash = 2166136261u;
  // The unsigned char keeps bytes above 127 from being sign-extended into the hash, and the
  // product wraps modulo 2^32.
  for (unsigned char c : stem) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

MadeSound makeSound(const app::SoundDefinition& definition, int variant) {
  MadeSound made{app::soundFileStem(definition, variant), definition.kind,
                 synthesise(definition.sound, variant)};
  const bool music = definition.kind == app::SoundKind::MusicLoop;
  setLevel(made.samples, music ? kMusicLoudnessDb : kEffectLoudnessDb, kCeilingDb);
  return made;
}

std::vector<MadeSound> makeSounds(app::SoundKind kind) {
  std::vector<MadeSound> sounds;
  for (const app::SoundDefinition& definition : app::kSounds) {
    if (definition.kind != kind) continue;
    // Variants count from 1, so an entry with 3 variants yields 1, 2 and 3.
    for (int variant = 1; variant <= definition.variants; ++variant)
      sounds.push_back(makeSound(definition, variant));
  }
  return sounds;
}

std::string encodeSound(const MadeSound& sound) {
  OggVorbisSettings settings{0.5f, serialFor(sound.stem), {{"TITLE", sound.stem}}};
  if (sound.kind == app::SoundKind::MusicLoop) {
    settings.quality = 0.3f;
    settings.tags.emplace_back("LOOPSTART", "0");
    // The signal is exactly one period, so the loop runs from sample 0 for its whole length:
    // 441000 samples, or 20 seconds, are tagged 441000.
    settings.tags.emplace_back("LOOPLENGTH", std::to_string(sound.samples.size()));
  }
  return encodeOggVorbis(sound.samples, settings);
}

}  // namespace soundgen
