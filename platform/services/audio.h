#pragma once
// Sound: short effects, each in a group that can be stopped together (the dish screen's sounds stop
// when the dish is unloaded), and one music loop that is ducked while effects play. Every call
// returns at once: files are read and decoded off the display thread, and a sound whose file is
// missing or damaged is one line on standard error and silence.
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The groups sounds play in. Effects go to Interface or Dish; the loop is the Music group.
enum class SoundChannel { Interface, Dish, Music };

std::string_view soundChannelName(SoundChannel channel);

// The app's sound files: `<installed files>/<folder>/<name><extension>`.
struct SoundLibrary {
  std::string folder;
  std::string extension;
  std::vector<std::string> effects;  // read (and decoded) ahead, so that a first play starts at once
  std::vector<std::string> music;    // the loops, read ahead too
};

class AudioService {
 public:
  virtual ~AudioService() = default;

  // Names the sound files and starts reading them in the background. Call once, before playing.
  virtual void load(const SoundLibrary& library) = 0;
  // Starts effect `name` at `volume` (0..1) in `channel` (Interface or Dish). A sound still being
  // read starts when it is in (if that is soon); one that could not be read stays silent.
  virtual void playEffect(const std::string& name, SoundChannel channel, double volume) = 0;
  // Loops `name` as the music at `volume`, fading over from the loop playing before; asking for
  // the loop that already plays changes nothing.
  virtual void playMusic(const std::string& name, double volume) = 0;
  // Stops every sound of `channel` (the Music channel: the loop).
  virtual void stopChannel(SoundChannel channel) = 0;
  // The app went to the background: everything pauses, and effects asked for meanwhile are
  // dropped; resumeAll() goes on where the sounds were (a music change asked for meanwhile too).
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  virtual bool isPaused() const = 0;
};

}  // namespace pf
