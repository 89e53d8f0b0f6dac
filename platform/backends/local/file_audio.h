#pragma once
// What the audio backends that play the app's sound files share (the SDL mixer in the window, the
// recording one of headless runs): the library read ahead on the runtime's workers, an effect
// asked for while its file is still being read started when it is in (if that is soon), the
// pause, and the loop wanted, which a pause keeps for the resume. Everything here runs on the
// display thread except decode(), which runs on a worker.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/local/sound_file.h"
#include "platform/services/audio.h"

namespace pf {

class Runtime;

// An effect asked for longer ago than this before its file was in is dropped rather than played late.
inline constexpr double kLatePlayLimitMs = 250;

struct FileAudioDef {
  Runtime* runtime = nullptr;  // must outlive the service
  Assets assets;               // the installed files the library's folder is among
  bool playsMusic = true;      // false for --sound effects: loops are never read nor played
};

// A sound read (and decoded by the backend) and ready to play.
struct LoadedSound {
  std::string name;
  SoundStreamInfo info;
  std::shared_ptr<void> decoded;  // what the backend made of the file; empty for one that only records
};

class FileAudio : public AudioService {
 public:
  explicit FileAudio(const FileAudioDef& def);
  ~FileAudio() override;

  void load(const SoundLibrary& library) override;
  void playEffect(const std::string& name, SoundChannel channel, double volume) override;
  void playMusic(const std::string& name, double volume) override;
  void stopChannel(SoundChannel channel) override;
  void pauseAll() override;
  void resumeAll() override;
  bool isPaused() const override { return isPaused_; }

 protected:
  // Worker thread: what the backend plays `file` from. Return nullptr and set `problem` when it
  // cannot be played; the default keeps nothing (a backend that only records).
  virtual std::shared_ptr<void> decode(const SoundFile& file, std::string& problem);
  // Display thread, never while paused.
  virtual void startEffect(const LoadedSound& sound, SoundChannel channel, double volume) = 0;
  // The loop changes to `sound` (nullptr: no loop).
  virtual void startMusic(const LoadedSound* sound, double volume) = 0;
  virtual void stopEffects(SoundChannel channel) = 0;
  virtual void pauseOutput() = 0;
  virtual void resumeOutput() = 0;

  Runtime& runtime() { return runtime_; }

 private:
  enum class State { Reading, Ready, Silent };
  struct Entry {
    State state = State::Reading;
    LoadedSound sound;
  };
  struct PendingEffect {
    std::string name;
    SoundChannel channel;
    double volume;
    double askedMs;
  };
  struct Music {
    std::string name;
    double volume = 1;
  };

  void read(const std::string& name);
  void arrived(LoadedSound sound, bool isOk);
  void applyMusic();
  const Entry* entry(const std::string& name) const;

  Runtime& runtime_;
  Assets assets_;
  bool playsMusic_;
  SoundLibrary library_;
  std::map<std::string, Entry> sounds_;
  std::vector<PendingEffect> pending_;
  std::optional<Music> wantedMusic_;  // what should loop
  std::string playingMusic_;          // what the backend was last told to loop ("" for none)
  bool isPaused_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // read results check it before landing
};

}  // namespace pf
