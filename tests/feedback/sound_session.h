#pragma once
// What the sound tests read: the lines of sounds.jsonl a session's recording audio writes, as
// "event sound" words with their frames.
#include <string>
#include <vector>

#include "app_support/dish_session.h"

namespace testing_app {

struct SoundLine {
  std::string event;    // play, music, stop, pause, resume
  std::string sound;    // "" for stop, pause and resume
  std::string channel;  // "" for pause and resume
  uint64_t frame = 0;
  std::vector<std::string> sounds;  // stop, pause, resume: what they cut or hold
};

inline std::vector<SoundLine> soundLines(AppSession& app) {
  std::vector<SoundLine> lines;
  for (auto& l : app.logLines("sounds.jsonl")) {
    SoundLine s{l["event"], l.value("sound", ""), l.value("channel", ""), l["frame"].get<uint64_t>(), {}};
    if (l.contains("sounds"))
      for (auto& name : l["sounds"]) s.sounds.push_back(name);
    lines.push_back(s);
  }
  return lines;
}

// The lines written from line `from` on.
inline std::vector<SoundLine> soundLinesSince(AppSession& app, size_t from) {
  auto all = soundLines(app);
  return from < all.size() ? std::vector<SoundLine>(all.begin() + long(from), all.end())
                           : std::vector<SoundLine>{};
}

// The effects played from line `from` on, as "sound/channel".
inline std::vector<std::string> playsSince(AppSession& app, size_t from) {
  std::vector<std::string> plays;
  for (auto& l : soundLinesSince(app, from))
    if (l.event == "play") plays.push_back(l.sound + "/" + l.channel);
  return plays;
}

// The name of the first item of a strip that is not "blank".
inline std::string firstItem(AppSession& app, const std::string& strip, int skip = 0) {
  auto* row = dynamic_cast<pf::Container*>(app.find(strip));
  if (!row) return "";
  for (auto& child : row->children())
    if (child->name() != "blank" && skip-- == 0) return child->name();
  return "";
}

}  // namespace testing_app
