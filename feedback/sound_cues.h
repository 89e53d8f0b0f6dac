#pragma once
// Which action of the child plays which sound: the one table of them (kSoundCues), and the small
// player the screens use. Only an action that is done plays its sound; a tap that is refused (the
// open category again, a blank ingredient, a clear with nothing to clear, a tap the overlay or a
// moving strip keeps from its target) plays nothing, as it does nothing.
#include <array>
#include <string>

#include "catalogue/sound_catalogue.h"
#include "platform/services/audio.h"

namespace app {

enum class SoundAction {
  ThumbnailTapped,  // a dish opened from the home strip
  CategoryPicked,   // a category's strip opened
  VariantSwapped,   // a layer shows the variant of the item tapped
  LayerTakenOff,    // a blank item took a layer off
  ItemLanded,       // a stacked ingredient's fall ended; the thud rises with the stack
  Refused,          // the base-first and stack-full alerts
  LastCleared,      // clear last took an ingredient off
  AllCleared,       // clear all took the stack off
  Captured,         // capture started a save
  PictureSaved,     // the picture is in the gallery
  PanelPlayed,      // the more-apps panel's play button
  GateKeyPressed,   // a digit key of the grown-ups' gate
  GateClosed,       // the gate's close button
  GateAnswerWrong,  // the gate's question answered wrong: it closes
};

struct SoundCue {
  SoundAction action;
  Sound sound;
  pf::SoundChannel channel;  // Dish: stopped when the dish is unloaded
  double volume;
};

inline constexpr std::array<SoundCue, 14> kSoundCues{{
    {SoundAction::ThumbnailTapped, Sound::TapPop, pf::SoundChannel::Interface, 0.9},
    {SoundAction::CategoryPicked, Sound::TapPop, pf::SoundChannel::Dish, 0.9},
    {SoundAction::VariantSwapped, Sound::SwapPop, pf::SoundChannel::Dish, 1.0},
    {SoundAction::LayerTakenOff, Sound::BlankPop, pf::SoundChannel::Dish, 1.0},
    {SoundAction::ItemLanded, Sound::StackThud, pf::SoundChannel::Dish, 1.0},
    {SoundAction::Refused, Sound::GentleNo, pf::SoundChannel::Dish, 0.9},
    {SoundAction::LastCleared, Sound::ShortWhoosh, pf::SoundChannel::Dish, 1.0},
    {SoundAction::AllCleared, Sound::LongWhoosh, pf::SoundChannel::Dish, 1.0},
    {SoundAction::Captured, Sound::Shutter, pf::SoundChannel::Dish, 1.0},
    // The save outlives the dish visit: its chime is not cut by leaving the dish.
    {SoundAction::PictureSaved, Sound::SavedChime, pf::SoundChannel::Interface, 1.0},
    {SoundAction::PanelPlayed, Sound::PlaySweep, pf::SoundChannel::Interface, 1.0},
    {SoundAction::GateKeyPressed, Sound::TapPop, pf::SoundChannel::Interface, 0.9},
    {SoundAction::GateClosed, Sound::TapPop, pf::SoundChannel::Interface, 0.9},
    {SoundAction::GateAnswerWrong, Sound::GentleNo, pf::SoundChannel::Interface, 0.9},
}};

// The loop of each screen, and its level (the loops are made 7 dB under the effects already).
enum class MusicScreen { Home, Dish };
struct MusicCue {
  MusicScreen screen;
  Sound sound;
  double volume;
};
inline constexpr std::array<MusicCue, 2> kMusicCues{{
    {MusicScreen::Home, Sound::HomeMusic, 0.8},
    {MusicScreen::Dish, Sound::DishMusic, 0.8},
}};

const SoundCue& soundCue(SoundAction action);

// Every sound of the catalogue as the audio service reads them.
pf::SoundLibrary soundLibrary();

// Plays the cues through the platform's audio service; does nothing without one. Cheap to copy.
class SoundCues {
 public:
  explicit SoundCues(pf::AudioService* audio) : audio_(audio) {}

  void play(SoundAction action) const;
  // The landing thud of the `height`th ingredient of the stack (1 for the first).
  void playLanding(int height) const;
  void playMusic(MusicScreen screen) const;
  // Stops the sounds of one dish visit.
  void stopDishSounds() const;

 private:
  pf::AudioService* audio_;
};

}  // namespace app
