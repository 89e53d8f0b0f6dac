#pragma once
// The audio service of headless runs: it plays nothing and writes what a device would play to a
// log (sounds.jsonl under --out), one object a line, each with the runtime clock's time and the
// frame: effects started ("play": sound, channel, volume), the loop changing ("music"), sounds
// stopped ("stop": the channel and the sounds it cut short), and the pause and resume with the
// sounds they hold. The files are read and checked as a playing backend reads them, so a missing
// or damaged file is the same one line and silence (nothing recorded for it).
#include <vector>

#include "platform/backends/local/file_audio.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

class RecordingAudio : public FileAudio {
 public:
  // `log` must outlive this object.
  RecordingAudio(const FileAudioDef& def, JsonlLog& log);

 protected:
  void startEffect(const LoadedSound& sound, SoundChannel channel, double volume) override;
  void startMusic(const LoadedSound* sound, double volume) override;
  void stopEffects(SoundChannel channel) override;
  void pauseOutput() override;
  void resumeOutput() override;

 private:
  struct Playing {
    std::string name;
    SoundChannel channel;
    double startMs;
    double lengthMs;  // the loop: for ever
  };
  JsonlObject line(const char* event);
  // The sounds still sounding now (a pause holds them as they were).
  void forgetEnded();
  static nlohmann::ordered_json names(const std::vector<Playing>& sounds);

  JsonlLog& log_;
  std::vector<Playing> playing_;
  double pausedAtMs_ = 0;
};

}  // namespace pf
