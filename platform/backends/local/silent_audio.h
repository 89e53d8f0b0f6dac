#pragma once
// The audio service of `--sound off`: it reads no file, plays and records nothing.
#include "platform/services/audio.h"

namespace pf {

class SilentAudio : public AudioService {
 public:
  void load(const SoundLibrary&) override {}
  void playEffect(const std::string&, SoundChannel, double) override {}
  void playMusic(const std::string&, double) override {}
  void stopChannel(SoundChannel) override {}
  void pauseAll() override { isPaused_ = true; }
  void resumeAll() override { isPaused_ = false; }
  bool isPaused() const override { return isPaused_; }

 private:
  bool isPaused_ = false;
};

}  // namespace pf
