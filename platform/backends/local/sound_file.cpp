/*
 * Turns a sound name into checked file bytes, or into one line saying why the sound cannot be
 * used. readSoundFile vets the name before it becomes part of a path, reads through the asset
 * source, then has checkOggVorbis walk the pages with libogg without decoding any audio. A step
 * that fails fills the problem and returns early, so the bytes and info are set only on success.
 */
#include "platform/backends/local/sound_file.h"

#include <ogg/ogg.h>

#include <cstdio>
#include <cstring>

namespace pf {

namespace {

// Neither '/' nor '.' passes, so a name cannot add a folder step or an extension of its own; empty
// names and names above 64 characters fail too.
bool isPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

uint32_t littleEndian32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// libogg's page reader, fed the whole file at once.
class OggPages {
 public:
  explicit OggPages(std::string_view bytes) {
    ogg_sync_init(&sync_);
    if (char* buffer = ogg_sync_buffer(&sync_, long(bytes.size()))) {
      std::memcpy(buffer, bytes.data(), bytes.size());
      ogg_sync_wrote(&sync_, long(bytes.size()));
    }
  }
  ~OggPages() { ogg_sync_clear(&sync_); }
  OggPages(const OggPages&) = delete;
  OggPages& operator=(const OggPages&) = delete;

  // 1: a page; 0: no whole page left; -1: bytes that are not a page were skipped.
  int next(ogg_page& page) { return ogg_sync_pageout(&sync_, &page); }
  // Bytes left over that make no whole page.
  long unread() const { return sync_.fill - sync_.returned; }

 private:
  ogg_sync_state sync_{};
};

}  // namespace

SoundStreamCheck checkOggVorbis(std::string_view bytes) {
  SoundStreamCheck check;
  OggPages pages(bytes);
  ogg_page page;
  int count = 0;
  int serial = 0;
  bool hasEnded = false;
  ogg_int64_t lastGranule = 0;
  for (int got; (got = pages.next(page)) != 0;) {
    if (got < 0)
      return {{}, count == 0 ? "not an Ogg Vorbis file" : "damaged: bytes that are not an intact Ogg page"};
    if (hasEnded) return {{}, "damaged: pages after the end of its stream"};
    if (count == 0) {
      static constexpr unsigned char kVorbisId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
      // A Vorbis identification header takes 30 bytes, so once the length test has passed, the
      // reads at bytes 11 to 15 below stay inside the body.
      if (!ogg_page_bos(&page) || page.body_len < 30 || std::memcmp(page.body, kVorbisId, 7) != 0)
        return {{}, "not an Ogg Vorbis file"};
      serial = ogg_page_serialno(&page);
      check.info.channels = page.body[11];
      check.info.sampleRate = int(littleEndian32(page.body + 12));
      // A rate of 2^31 or more turns negative as an int and is refused here too; the lower bound
      // also keeps the division at the end away from zero.
      if (check.info.channels < 1 || check.info.sampleRate < 8000 || check.info.sampleRate > 192000)
        return {{}, "damaged: an impossible sample rate or channel count"};
    } else if (ogg_page_serialno(&page) != serial) {
      return {{}, "more than one stream (only plain Ogg Vorbis files are played)"};
    }
    // A page on which no packet ends carries -1, which must not replace the last real position.
    if (ogg_page_granulepos(&page) > 0) lastGranule = ogg_page_granulepos(&page);
    hasEnded = ogg_page_eos(&page) != 0;
    ++count;
  }
  if (count == 0) return {{}, "not an Ogg Vorbis file"};
  if (!hasEnded || pages.unread() > 0) return {{}, "cut short: its stream stops before its last page"};
  // The position counts samples per channel: 88200 at 44100 Hz gives 2 seconds.
  check.info.lengthSeconds = double(lastGranule) / check.info.sampleRate;
  return check;
}

SoundFile readSoundFile(const AssetSource& assets, const SoundLibrary& library, const std::string& name) {
  SoundFile file;
  file.name = name;
  // ".ogg" is tested as "ogg"; an empty extension is allowed, and "x" takes its place because
  // isPlainName refuses empty text.
  if (!isPlainName(name) || !isPlainName(library.extension.empty() ? "x" : library.extension.substr(1))) {
    file.problem = "the sound name \"" + name.substr(0, 64) + "\" is not a plain file name";
    return file;
  }
  const std::string relative = library.folder + "/" + name + library.extension;
  FileRead read = assets.read(relative, kMaxSoundFileBytes);
  if (!read.isOk()) {
    file.problem = read.problem;
    return file;
  }
  SoundStreamCheck check = checkOggVorbis(read.bytes);
  if (!check.isOk()) {
    file.problem = assets.where() + "/" + relative + " is " + check.problem;
    return file;
  }
  file.bytes = std::move(read.bytes);
  file.info = check.info;
  return file;
}

void reportSilentSound(const SoundFile& file) {
  std::fprintf(stderr, "sound: %s; \"%s\" stays silent\n", file.problem.c_str(), file.name.c_str());
}

}  // namespace pf
