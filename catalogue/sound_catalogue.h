#pragma once
// The app's sounds, the one table of them: each is a file `sounds/<stem>.ogg` among the installed
// files, made by the build's sound generator (tools/soundgen). The generator makes exactly these
// files, and the app names a sound by this table, never by a string of its own.
#include <array>
#include <string>
#include <string_view>

namespace app {

enum class Sound {
  TapPop,       // a category button, a thumbnail or a key of the grown-ups' gate tapped
  SwapPop,      // a layer shows another variant
  BlankPop,     // a layer taken off (a blank item)
  StackThud,    // a stacked item lands; one file per stack height
  GentleNo,     // the base-first and stack-full alerts, a wrong answer at the gate
  ShortWhoosh,  // clear last
  LongWhoosh,   // clear all
  Shutter,      // capture
  SavedChime,   // the picture is in the gallery
  PlaySweep,    // the more-apps panel's play button
  HomeMusic,    // the home screen's loop
  DishMusic,    // the dish screen's loop
};

enum class SoundKind { Effect, MusicLoop };

struct SoundDefinition {
  Sound sound;
  std::string_view stem;  // the file name without ".ogg"; numbered "<stem>_<n>" when variants > 1
  SoundKind kind;
  int variants;  // the landing thud has one file per stack height, its pitch rising with it
};

inline constexpr int kStackHeights = 10;

inline constexpr std::array<SoundDefinition, 12> kSounds{{
    {Sound::TapPop, "tap_pop", SoundKind::Effect, 1},
    {Sound::SwapPop, "swap_pop", SoundKind::Effect, 1},
    {Sound::BlankPop, "blank_pop", SoundKind::Effect, 1},
    {Sound::StackThud, "stack_thud", SoundKind::Effect, kStackHeights},
    {Sound::GentleNo, "gentle_no", SoundKind::Effect, 1},
    {Sound::ShortWhoosh, "whoosh_short", SoundKind::Effect, 1},
    {Sound::LongWhoosh, "whoosh_long", SoundKind::Effect, 1},
    {Sound::Shutter, "camera_shutter", SoundKind::Effect, 1},
    {Sound::SavedChime, "saved_chime", SoundKind::Effect, 1},
    {Sound::PlaySweep, "play_sweep", SoundKind::Effect, 1},
    {Sound::HomeMusic, "music_home", SoundKind::MusicLoop, 1},
    {Sound::DishMusic, "music_dish", SoundKind::MusicLoop, 1},
}};

// The folder of the installed files that holds the sounds, and their file extension.
inline constexpr std::string_view kSoundFolder = "sounds";
inline constexpr std::string_view kSoundExtension = ".ogg";

const SoundDefinition& soundDefinition(Sound sound);
// The file stem of a sound's variant (1 .. variants); a sound of one variant is its stem alone.
std::string soundFileStem(const SoundDefinition& definition, int variant = 1);
// The landing thud for a stack of `height` items (1 for the first; heights past the table's last
// share its file).
std::string stackThudStem(int height);

}  // namespace app
