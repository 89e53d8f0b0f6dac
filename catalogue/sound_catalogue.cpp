/*
 * Turns a sound into its file stem through the kSounds table; a stack's height serves directly as
 * the thud's variant number.
 */
#include "catalogue/sound_catalogue.h"

#include <algorithm>

namespace app {

const SoundDefinition& soundDefinition(Sound sound) {
  // The result is dereferenced unchecked, so each Sound needs its row in kSounds.
  return *std::find_if(kSounds.begin(), kSounds.end(),
                       [sound](const SoundDefinition& definition) { return definition.sound == sound; });
}

std::string soundFileStem(const SoundDefinition& definition, int variant) {
  if (definition.variants <= 1) return std::string(definition.stem);
  // Height 12 gives "stack_thud_10", height 0 "stack_thud_1".
  return std::string(definition.stem) + "_" + std::to_string(std::clamp(variant, 1, definition.variants));
}

std::string stackThudStem(int height) {
  return soundFileStem(soundDefinition(Sound::StackThud), height);
}

}  // namespace app
