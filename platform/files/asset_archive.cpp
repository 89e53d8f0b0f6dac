/*
 * Opens a zip archive held in memory and serves its entries by name. openAssetArchive reads the
 * file, checks the entries and builds a map from name to Entry, then hands the bytes and the map
 * to an AssetArchive. Neither changes after that: read looks the name up and refuses what the map
 * already rules out, and inflate opens a fresh libzip handle over the shared bytes. Faults found
 * on the way come back as a problem text naming the archive or the entry.
 */
#include "platform/files/asset_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>

namespace pf {

namespace {

// What openAssetArchive learned about one entry. The index stays valid for later handles because
// they are opened over the same bytes; sizeBytes is the declared size, which inflate holds the
// data to.
struct Entry {
  zip_uint64_t index = 0;
  std::uint64_t sizeBytes = 0;
  // Null for an ordinary file, otherwise a string literal, so an Entry can be copied without
  // owning the text.
  const char* notAFile = nullptr;  // what the entry is instead of an ordinary file's
  bool isEncrypted = false;
  bool isCompressionKnown = true;
};

// libzip's handles, released on every way out.
struct ArchiveDeleter {
  // Discarding closes the archive without writing anything back, and frees the source it was
  // opened from.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryDeleter {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDeleter>;
using EntryPtr = std::unique_ptr<zip_file_t, EntryDeleter>;

// The archive's bytes as libzip sees them; the bytes stay the caller's.
ArchivePtr openInMemory(const std::string& bytes, int flags, std::string& problem) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, so the bytes must outlive the returned archive and
  // must not move or change meanwhile.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, flags | ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    // Copied now, since the text belongs to the error that zip_error_fini clears below.
    problem = zip_error_strerror(&error);
    // Only a successful open passes the source to the archive; after a failure it must be freed
    // here.
    if (source) zip_source_free(source);
  }
  zip_error_fini(&error);
  return ArchivePtr(archive);
}

// An entry made on a Unix system keeps its file's mode; one made elsewhere keeps none.
const char* notAFileKind(zip_t* archive, zip_uint64_t index, bool isFolderName) {
  if (isFolderName) return "a folder";
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
      system != ZIP_OPSYS_UNIX)
    return nullptr;
  // The upper 16 bits hold the Unix mode: attributes 0xA1FF0000 give 0xA1FF, octal 120777, which
  // is a link. A mode without type bits counts as an ordinary file.
  const mode_t mode = static_cast<mode_t>(attributes >> 16);
  if ((mode & S_IFMT) == 0 || S_ISREG(mode)) return nullptr;
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  return "not an ordinary file";
}

class AssetArchive final : public AssetSource {
 public:
  AssetArchive(std::string where, std::string bytes, std::map<std::string, Entry> entries)
      : where_(std::move(where)), bytes_(std::move(bytes)), entries_(std::move(entries)) {}

  // Works from the map alone until the entry is known to be ordinary, small enough and readable;
  // only then does inflate open the archive. The name check comes first so that a malformed name
  // is Refused rather than Missing.
  FileRead read(std::string_view name, const RegularFileReadDef& def) const override {
    if (std::string problem = assetNameProblem(name); !problem.empty())
      return FileRead::failure(FileReadFault::Refused, where_ + ": " + problem);
    const std::string label = where_ + ":" + std::string(name);
    const auto found = entries_.find(std::string(name));
    if (found == entries_.end())
      return FileRead::failure(FileReadFault::Missing, label + " is not in the archive");
    const Entry& entry = found->second;
    if (entry.notAFile)
      return FileRead::failure(FileReadFault::NotRegular, label + " is " + entry.notAFile + ", not a file");
    if (entry.sizeBytes > def.maxBytes) {
      FileRead r = FileRead::failure(
          FileReadFault::TooLarge, label + " is " + std::to_string(entry.sizeBytes) +
                                       " bytes, more than the " + std::to_string(def.maxBytes) + " allowed");
      r.sizeBytes = entry.sizeBytes;
      return r;
    }
    if (entry.isEncrypted) return FileRead::failure(FileReadFault::Unreadable, label + " is encrypted");
    if (!entry.isCompressionKnown)
      return FileRead::failure(FileReadFault::Unreadable,
                               label + " is compressed in a way that cannot be read here");
    return inflate(entry, label, def);
  }

  // Needs no name check: the map's keys have all passed assetNameProblem, so a malformed name is
  // simply not found. An encrypted entry still counts as held, though read fails for it.
  bool holds(std::string_view name) const override {
    const auto found = entries_.find(std::string(name));
    return found != entries_.end() && !found->second.notAFile;
  }

  const std::string& where() const override { return where_; }

 private:
  // Each read has its own view of the archive (libzip's handles are not for two threads), made
  // from the bytes in memory: workers read at once.
  FileRead inflate(const Entry& entry, const std::string& label, const RegularFileReadDef& def) const {
    std::string problem;
    // Declared before file, so that the entry is closed before its archive is discarded.
    ArchivePtr archive = openInMemory(bytes_, 0, problem);
    if (!archive)
      return FileRead::failure(FileReadFault::Unreadable, "cannot open " + where_ + " (" + problem + ")");
    EntryPtr file(zip_fopen_index(archive.get(), entry.index, 0));
    if (!file)
      return FileRead::failure(FileReadFault::Unreadable,
                               "cannot open " + label + " (" + zip_strerror(archive.get()) + ")");
    FileRead out;
    out.sizeBytes = entry.sizeBytes;
    // read has already held sizeBytes to def.maxBytes, so a false declaration cannot ask for more
    // memory than the caller allowed.
    out.bytes.resize(static_cast<size_t>(entry.sizeBytes));
    // At least 1: a chunk of 0 would ask for nothing, get 0 bytes and look like an entry that ends
    // early.
    const std::uint64_t chunk = std::max<std::uint64_t>(1, def.chunkBytes);
    std::uint64_t loaded = 0;
    while (loaded < entry.sizeBytes) {
      // With 10 bytes declared and a chunk of 4, the requests are 4, 4 and 2 when each is met in
      // full; loaded advances by what really came.
      const std::uint64_t want = std::min(chunk, entry.sizeBytes - loaded);
      const zip_int64_t n = zip_fread(file.get(), out.bytes.data() + loaded, want);
      if (n < 0)
        return FileRead::failure(FileReadFault::Unreadable,
                                 label + " is damaged (" + zip_file_strerror(file.get()) + ")");
      if (n == 0)
        return FileRead::failure(FileReadFault::Unreadable, label + " ends after " + std::to_string(loaded) +
                                                                " of the " + std::to_string(entry.sizeBytes) +
                                                                " bytes it declares");
      loaded += static_cast<std::uint64_t>(n);
      // An empty entry never enters the loop, so onChunk is not called for it.
      if (def.onChunk && !def.onChunk(loaded, entry.sizeBytes))
        return FileRead::failure(FileReadFault::Stopped, label + " was not read to the end");
    }
    // Reading on to the end is what has libzip compare the checksum.
    char past = 0;
    // The loop stops at the declared size, so asking for one byte more tells a true end (0) from
    // an entry longer than it claims.
    const zip_int64_t more = zip_fread(file.get(), &past, 1);
    if (more < 0)
      return FileRead::failure(FileReadFault::Unreadable,
                               label + " is damaged (" + zip_file_strerror(file.get()) + ")");
    if (more > 0)
      return FileRead::failure(FileReadFault::Unreadable, label + " holds more than the size it declares");
    return out;
  }

  std::string where_;
  std::string bytes_;
  std::map<std::string, Entry> entries_;
};

}  // namespace

// Gives up at the first entry that breaks a rule, so an AssetArchive is made only when its names
// are all valid and distinct.
AssetArchiveOpen openAssetArchive(const std::filesystem::path& file) {
  AssetArchiveOpen out;
  const std::string where = file.string();
  FileRead read = readRegularFile(file, kMaxAssetArchiveBytes);
  if (!read.isOk()) {
    out.problem = read.problem;
    return out;
  }
  std::string problem;
  ArchivePtr archive = openInMemory(read.bytes, ZIP_CHECKCONS, problem);
  if (!archive) {
    out.problem = where + " is not a zip archive that can be read (" + problem + ")";
    return out;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxAssetArchiveEntries) {
    out.problem =
        where + " holds more than the " + std::to_string(kMaxAssetArchiveEntries) + " entries allowed";
    return out;
  }
  std::map<std::string, Entry> entries;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip sets a bit in valid for each field it filled in; without a name and a size the entry
    // could be neither keyed nor capped.
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      out.problem =
          where + ": entry " + std::to_string(i) + " cannot be read (" + zip_strerror(archive.get()) + ")";
      return out;
    }
    std::string name = stat.name;
    const bool isFolderName = name.ends_with('/');
    // A folder "DATA/" is kept as "DATA", so asking for it gives NotRegular instead of Missing,
    // and a file of the same name counts as a duplicate. An entry named just "/" becomes empty and
    // is refused.
    if (isFolderName) name.pop_back();
    if (std::string bad = assetNameProblem(name); !bad.empty()) {
      out.problem = where + " holds an entry that is no installed file's: " + bad;
      return out;
    }
    // An unreported encryption method counts as none, an unreported compression method as unknown.
    // Neither encryption nor an unknown compression refuses the archive; only reading that entry
    // fails.
    Entry entry{
        .index = i,
        .sizeBytes = stat.size,
        .notAFile = notAFileKind(archive.get(), i, isFolderName),
        .isEncrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE,
        .isCompressionKnown =
            (stat.valid & ZIP_STAT_COMP_METHOD) && zip_compression_method_supported(stat.comp_method, 0)};
    if (!entries.emplace(name, entry).second) {
      out.problem = where + " holds \"" + name + "\" twice";
      return out;
    }
  }
  // The handle reads straight from read.bytes, so it must be gone before the string is moved away.
  archive.reset();
  out.assets = std::make_shared<AssetArchive>(where, std::move(read.bytes), std::move(entries));
  return out;
}

}  // namespace pf
