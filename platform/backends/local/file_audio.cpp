/*
 * Reads sound files in background jobs and decides when effects and the music loop start, leaving
 * the output to a subclass. read() queues a job whose result comes back to arrived(), which starts
 * the effects that waited for it and the loop if it is the one wanted. Changes to the loop go
 * through applyMusic(), which compares the loop wanted with the one last applied, so it can be
 * called after any change.
 */
#include "platform/backends/local/file_audio.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace pf {

FileAudio::FileAudio(const FileAudioDef& def)
    : runtime_(*def.runtime), assets_(def.assets), playsMusic_(def.playsMusic) {}

FileAudio::~FileAudio() = default;

std::shared_ptr<void> FileAudio::decode(const SoundFile&, std::string&) {
  return nullptr;
}

void FileAudio::load(const SoundLibrary& library) {
  library_ = library;
  for (auto& name : library_.effects) read(name);
  if (playsMusic_)
    for (auto& name : library_.music) read(name);
}

void FileAudio::read(const std::string& name) {
  // An entry in any state counts, so a name is read once and a sound that came out silent is not
  // tried again.
  if (sounds_.contains(name)) return;
  sounds_[name] = Entry{};
  // The job gets its own copy, since another load() may replace library_ while the worker is
  // reading.
  auto library = std::make_shared<const SoundLibrary>(library_);
  std::weak_ptr<int> alive = alive_;
  // The host lets background work end before it destroys the services, so `this` outlives the
  // job; the result is dropped if it lands later than that.
  runtime_.runInBackground([this, name, library, alive]() -> std::function<void()> {
    SoundFile file = readSoundFile(*assets_, *library, name);
    std::shared_ptr<void> decoded;
    if (file.isOk()) decoded = decode(file, file.problem);
    // Asked again after decode(), which may have set the problem. A null result is no failure by
    // itself: the default decode() returns one for each file.
    const bool isOk = file.isOk();
    if (!isOk) reportSilentSound(file);
    LoadedSound sound{name, file.info, std::move(decoded)};
    return [this, alive, sound = std::move(sound), isOk]() mutable {
      if (alive.lock()) arrived(std::move(sound), isOk);
    };
  });
}

const FileAudio::Entry* FileAudio::entry(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

void FileAudio::arrived(LoadedSound sound, bool isOk) {
  const std::string name = sound.name;
  Entry& e = sounds_[name];
  e.state = isOk ? State::Ready : State::Silent;
  e.sound = std::move(sound);
  const double nowMs = runtime_.nowMs();
  // Effects waiting for this name leave pending_ whether they are played or not, and start only
  // after the sweep, so startEffect() never runs while the vector is being changed.
  std::vector<PendingEffect> due;
  std::erase_if(pending_, [&](const PendingEffect& p) {
    if (p.name != name) return false;
    due.push_back(p);
    return true;
  });
  // An effect asked for at 1000 ms plays if its file is in at 1200 ms and is dropped at 1300 ms.
  if (isOk && !isPaused_)
    for (auto& p : due)
      if (nowMs - p.askedMs <= kLatePlayLimitMs) startEffect(e.sound, p.channel, p.volume);
  if (wantedMusic_ && wantedMusic_->name == name) applyMusic();
}

void FileAudio::playEffect(const std::string& name, SoundChannel channel, double volume) {
  if (isPaused_ || channel == SoundChannel::Music) return;
  volume = std::clamp(volume, 0.0, 1.0);
  const Entry* e = entry(name);
  // A name that load() did not list is read on first use. read() leaves an entry behind, so the
  // second lookup finds one.
  if (!e) {
    read(name);
    e = entry(name);
  }
  if (e->state == State::Reading) {
    pending_.push_back({name, channel, volume, runtime_.nowMs()});
  } else if (e->state == State::Ready) {
    startEffect(e->sound, channel, volume);
  }
}

void FileAudio::playMusic(const std::string& name, double volume) {
  if (!playsMusic_) return;
  wantedMusic_ = Music{name, std::clamp(volume, 0.0, 1.0)};
  read(name);
  applyMusic();
}

void FileAudio::applyMusic() {
  if (isPaused_) return;
  const std::string target = wantedMusic_ ? wantedMusic_->name : std::string();
  if (target == playingMusic_) return;
  if (target.empty()) {
    startMusic(nullptr, 0);
    playingMusic_.clear();
    return;
  }
  // While the new loop is being read, the previous one plays on.
  const Entry* e = entry(target);
  if (!e || e->state == State::Reading) return;  // applied when it is in
  // A silent sound stops the previous loop and still counts as applied, so later calls do not
  // repeat the change.
  startMusic(e->state == State::Ready ? &e->sound : nullptr, wantedMusic_->volume);
  playingMusic_ = target;
}

void FileAudio::stopChannel(SoundChannel channel) {
  if (channel == SoundChannel::Music) {
    wantedMusic_.reset();
    applyMusic();
    return;
  }
  std::erase_if(pending_, [channel](const PendingEffect& p) { return p.channel == channel; });
  stopEffects(channel);
}

void FileAudio::pauseAll() {
  if (isPaused_) return;
  isPaused_ = true;
  // Forgotten here so that a resume does not start effects asked for before the pause.
  pending_.clear();
  pauseOutput();
}

void FileAudio::resumeAll() {
  if (!isPaused_) return;
  // Cleared before applyMusic(), which does nothing while paused; that call picks up a loop
  // changed or stopped during the pause.
  isPaused_ = false;
  resumeOutput();
  applyMusic();
}

}  // namespace pf
