// soundgen: synthesises all the app's sounds (catalogue/sound_catalogue.h) and writes them as Ogg
// Vorbis into <assets folder>/sounds, removing .ogg files there that the table no longer names.
// Deterministic: the same sources give the same bytes. Usage: soundgen <assets folder>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "tools/output/atomic_output.h"
#include "tools/soundgen/sound_set.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <assets folder>\n");
    return 2;
  }
  const fs::path folder = fs::path(argv[1]) / app::kSoundFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "soundgen: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  std::set<std::string> written;
  for (app::SoundKind kind : {app::SoundKind::Effect, app::SoundKind::MusicLoop}) {
    for (const soundgen::MadeSound& sound : soundgen::makeSounds(kind)) {
      const std::string bytes = soundgen::encodeSound(sound);
      const std::string name = sound.stem + std::string(app::kSoundExtension);
      if (bytes.empty()) {
        std::fprintf(stderr, "soundgen: libvorbis could not encode %s\n", name.c_str());
        return 1;
      }
      if (!tools::writeFileAtomically(folder / name, bytes, "soundgen")) return 1;
      written.insert(name);
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == app::kSoundExtension && !written.count(name))
      fs::remove(entry.path(), error);
  }
  return 0;
}
