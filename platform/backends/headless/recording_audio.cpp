/*
 * Keeps a list of the sounds that would be playing and logs each start, stop, pause and resume.
 * Finished effects are not noticed as they end: they leave the list at the next effect, effect
 * stop or pause, judged by the runtime clock. Pausing stores the time, and resuming moves the
 * starts on by the time held.
 */
#include "platform/backends/headless/recording_audio.h"

#include <cmath>
#include <limits>

#include "platform/runtime/runtime.h"

namespace pf {

RecordingAudio::RecordingAudio(const FileAudioDef& def, JsonlLog& log) : FileAudio(def), log_(log) {}

JsonlObject RecordingAudio::line(const char* event) {
  JsonlObject o = jsonlEntry(runtime().nowMs());
  o["frame"] = runtime().frameNumber();
  o["event"] = event;
  return o;
}

nlohmann::ordered_json RecordingAudio::names(const std::vector<Playing>& sounds) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (auto& s : sounds) list.push_back(s.name);
  return list;
}

// During a pause the clock may run past a held sound's end, so nothing is dropped here until the
// starts have been moved on.
void RecordingAudio::forgetEnded() {
  if (isPaused()) return;
  const double nowMs = runtime().nowMs();
  std::erase_if(playing_, [nowMs](const Playing& p) { return p.startMs + p.lengthMs <= nowMs; });
}

void RecordingAudio::startEffect(const LoadedSound& sound, SoundChannel channel, double volume) {
  forgetEnded();
  // Length goes from seconds to milliseconds: a 1.5 second sound started at 2000 counts as ended
  // from 3500.
  playing_.push_back({sound.name, channel, runtime().nowMs(), 1000 * sound.info.lengthSeconds});
  JsonlObject o = line("play");
  o["sound"] = sound.name;
  o["channel"] = soundChannelName(channel);
  o["volume"] = std::round(volume * 1000) / 1000;
  log_.append(o);
}

void RecordingAudio::startMusic(const LoadedSound* sound, double volume) {
  std::vector<Playing> cut;
  std::erase_if(playing_, [&](const Playing& p) {
    if (p.channel != SoundChannel::Music) return false;
    cut.push_back(p);
    return true;
  });
  if (!sound) {
    JsonlObject o = line("stop");
    o["channel"] = soundChannelName(SoundChannel::Music);
    o["sounds"] = names(cut);
    log_.append(o);
    return;
  }
  // A loop that replaces another gets no stop line for the old one. The infinite length keeps it
  // listed until it is cut.
  playing_.push_back(
      {sound->name, SoundChannel::Music, runtime().nowMs(), std::numeric_limits<double>::infinity()});
  JsonlObject o = line("music");
  o["sound"] = sound->name;
  o["channel"] = soundChannelName(SoundChannel::Music);
  o["volume"] = std::round(volume * 1000) / 1000;
  log_.append(o);
}

void RecordingAudio::stopEffects(SoundChannel channel) {
  forgetEnded();
  std::vector<Playing> cut;
  std::erase_if(playing_, [&](const Playing& p) {
    if (p.channel != channel) return false;
    cut.push_back(p);
    return true;
  });
  JsonlObject o = line("stop");
  o["channel"] = soundChannelName(channel);
  o["sounds"] = names(cut);
  log_.append(o);
}

void RecordingAudio::pauseOutput() {
  const double nowMs = runtime().nowMs();
  // The same test as forgetEnded, but made without asking isPaused.
  std::erase_if(playing_, [nowMs](const Playing& p) { return p.startMs + p.lengthMs <= nowMs; });
  pausedAtMs_ = nowMs;
  JsonlObject o = line("pause");
  o["sounds"] = names(playing_);
  log_.append(o);
}

void RecordingAudio::resumeOutput() {
  // What was sounding goes on from where it was held.
  const double heldMs = runtime().nowMs() - pausedAtMs_;
  // Started at 1000 with length 800, paused at 1500 and resumed at 4000, a sound moves to 3500 and
  // still has 300 ms left.
  for (auto& p : playing_) p.startMs += heldMs;
  JsonlObject o = line("resume");
  o["sounds"] = names(playing_);
  log_.append(o);
}

}  // namespace pf
