#pragma once
// The window's audio service: SDL2_mixer, mixing on SDL's audio thread. The files are read and
// decoded on the runtime's workers (the display thread never waits for a file or a decode) into
// chunks at the output's rate; the display thread only starts, stops and pauses them. Effects take
// the mixer's free channels, tagged with their group so that a group stops together; the music loop
// plays on one of two channels of its own, so that a change of loop fades one out while the next
// fades in, and a ducking effect on those channels lowers it while any effect sounds. Without an
// audio output (none, or SDL cannot open it) the app is silent, after one line on stderr.
#include <array>
#include <atomic>

#include "platform/backends/local/file_audio.h"
#include "platform/backends/local/music_duck.h"

namespace pf {

// The output the mixer opens: 44.1 kHz (twice the rate the sounds are made at, so the decoded
// chunks are simply doubled; a device's own rate), 16-bit stereo, and a buffer of about 12 ms, so
// an effect starts at most one buffer after it is asked for.
inline constexpr int kMixerRate = 44100;
inline constexpr int kMixerChannels = 2;
inline constexpr int kMixerBufferFrames = 512;

class SdlMixerAudio : public FileAudio {
 public:
  explicit SdlMixerAudio(const FileAudioDef& def);
  // Halts everything and closes the output. The host lets background work end first.
  ~SdlMixerAudio() override;

  bool isOutputOpen() const { return isOpen_; }

 protected:
  std::shared_ptr<void> decode(const SoundFile& file, std::string& problem) override;
  void startEffect(const LoadedSound& sound, SoundChannel channel, double volume) override;
  void startMusic(const LoadedSound* sound, double volume) override;
  void stopEffects(SoundChannel channel) override;
  void pauseOutput() override;
  void resumeOutput() override;

 private:
  static constexpr int kMusicChannels = 2;  // 0 and 1, reserved
  static constexpr int kAllChannels = 16;
  static void channelFinished(int channel);
  static void duckMusic(int channel, void* stream, int bytes, void* self);
  bool isEffectSounding() const;
  int freeEffectChannel();

  bool isOpen_ = false;
  std::array<std::atomic<bool>, kAllChannels> isEffectSounding_{};
  std::array<uint64_t, kAllChannels> startedAt_{};  // display thread: the order effects started in
  uint64_t startCount_ = 0;
  std::array<MusicDuck, kMusicChannels> ducks_{MusicDuck(kMixerRate), MusicDuck(kMixerRate)};
  int musicChannel_ = 0;
};

}  // namespace pf
