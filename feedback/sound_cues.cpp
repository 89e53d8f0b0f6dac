/*
 * Turns an action, a landing height or a screen into a call on the audio service, taking sound,
 * channel and volume from the constant tables. The service pointer is tested at each call.
 */
#include "feedback/sound_cues.h"

namespace app {

const SoundCue& soundCue(SoundAction action) {
  for (const SoundCue& cue : kSoundCues)
    if (cue.action == action) return cue;
  // Reached only by an action without a row; it then gets the first row's cue.
  return kSoundCues.front();
}

pf::SoundLibrary soundLibrary() {
  pf::SoundLibrary library{std::string(kSoundFolder), std::string(kSoundExtension), {}, {}};
  for (const SoundDefinition& sound : kSounds) {
    auto& list = sound.kind == SoundKind::MusicLoop ? library.music : library.effects;
    // Variants count from 1: a sound with three adds the stems of 1, 2 and 3.
    for (int variant = 1; variant <= sound.variants; ++variant) list.push_back(soundFileStem(sound, variant));
  }
  return library;
}

void SoundCues::play(SoundAction action) const {
  if (!audio_) return;
  const SoundCue& cue = soundCue(action);
  audio_->playEffect(soundFileStem(soundDefinition(cue.sound)), cue.channel, cue.volume);
}

void SoundCues::playLanding(int height) const {
  if (!audio_) return;
  // The row gives channel and volume; the file comes from the height.
  const SoundCue& cue = soundCue(SoundAction::ItemLanded);
  audio_->playEffect(stackThudStem(height), cue.channel, cue.volume);
}

void SoundCues::playMusic(MusicScreen screen) const {
  if (!audio_) return;
  for (const MusicCue& cue : kMusicCues)
    if (cue.screen == screen) audio_->playMusic(soundFileStem(soundDefinition(cue.sound)), cue.volume);
}

void SoundCues::stopDishSounds() const {
  if (audio_) audio_->stopChannel(pf::SoundChannel::Dish);
}

}  // namespace app
