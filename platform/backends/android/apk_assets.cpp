/*
 * Serves installed files through SDL, from the APK or from a folder standing in for it. A read
 * checks the name, then what the path is on disk, opens and measures the file, compares the size
 * with the cap, and only then reserves memory and reads in chunks. Failures carry a fault kind, so
 * a caller can tell a missing file from a refused or oversized one. holds() makes the same name
 * and disk checks before it tries to open.
 */
#include "platform/backends/android/apk_assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace pf {

namespace {

struct RwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

class ApkAssets final : public AssetSource {
 public:
  explicit ApkAssets(std::string root)
      : root_(std::move(root)), where_(root_.empty() ? "the APK's assets" : root_) {}

  FileRead read(std::string_view name, const RegularFileReadDef& def) const override {
    if (std::string problem = assetNameProblem(name); !problem.empty())
      return FileRead::failure(FileReadFault::Refused, where_ + ": " + problem);
    const std::string label = where_ + "/" + std::string(name);
    if (FileRead refused = refusedOnDisk(name, label); !refused.isOk()) return refused;
    RwPtr rw(SDL_RWFromFile(pathOf(name).c_str(), "rb"));
    if (!rw)
      return FileRead::failure(FileReadFault::Missing, "cannot open " + label + " (" + SDL_GetError() + ")");
    const Sint64 size = SDL_RWsize(rw.get());
    if (size < 0)
      return FileRead::failure(FileReadFault::Unreadable,
                               "cannot measure " + label + " (" + SDL_GetError() + ")");
    const auto total = static_cast<std::uintmax_t>(size);
    if (total > def.maxBytes) {
      FileRead r = FileRead::failure(FileReadFault::TooLarge, label + " is " + std::to_string(total) +
                                                                  " bytes, more than the " +
                                                                  std::to_string(def.maxBytes) + " allowed");
      // The real size goes along with the refusal, so that the caller can see it.
      r.sizeBytes = total;
      return r;
    }
    FileRead out;
    out.sizeBytes = total;
    out.bytes.resize(static_cast<size_t>(total));
    // A chunk of 0 would ask for no bytes and look like an early end. With 4, a 10-byte file is
    // read as 4, 4 and 2.
    const size_t chunk = std::max<size_t>(1, def.chunkBytes);
    std::uintmax_t loaded = 0;
    while (loaded < total) {
      const size_t want = static_cast<size_t>(std::min<std::uintmax_t>(chunk, total - loaded));
      const size_t n = SDL_RWread(rw.get(), out.bytes.data() + loaded, 1, want);
      // A short read is fine and the loop goes on; 0 before the total means that the file ended
      // early or failed.
      if (n == 0)
        return FileRead::failure(
            FileReadFault::Unreadable,
            label + " ends after " + std::to_string(loaded) + " of its " + std::to_string(total) + " bytes");
      loaded += n;
      // The callback gets the running total after each read and stops the loading by returning
      // false; the bytes so far are dropped. An empty file never calls it.
      if (def.onChunk && !def.onChunk(loaded, total))
        return FileRead::failure(FileReadFault::Stopped, label + " was not read to the end");
    }
    return out;
  }

  bool holds(std::string_view name) const override {
    if (!assetNameProblem(name).empty() || !refusedOnDisk(name, {}).isOk()) return false;
    // The handle is a temporary, closed at the end of this statement.
    return RwPtr(SDL_RWFromFile(pathOf(name).c_str(), "rb")) != nullptr;
  }

  const std::string& where() const override { return where_; }

 private:
  std::string pathOf(std::string_view name) const {
    return root_.empty() ? std::string(name) : root_ + "/" + std::string(name);
  }

  // A folder on disk may hold what an APK cannot (a FIFO, a folder at a file's name), which SDL's
  // plain open would wait on or take: such a name is refused before it opens.
  FileRead refusedOnDisk(std::string_view name, const std::string& label) const {
    if (root_.empty()) return {};
    std::error_code ec;
    // The error_code form doesn't throw; a path that can't be examined has a type other than
    // regular and is refused below.
    const auto status = std::filesystem::status(pathOf(name), ec);
    if (status.type() == std::filesystem::file_type::not_found)
      return FileRead::failure(FileReadFault::Missing, label + " is not there");
    if (status.type() != std::filesystem::file_type::regular)
      return FileRead::failure(FileReadFault::NotRegular, label + " is not an ordinary file");
    return {};
  }

  // Must stay above where_, which is initialised from it.
  std::string root_;
  std::string where_;
};

}  // namespace

Assets apkAssets(std::string root) {
  return std::make_shared<ApkAssets>(std::move(root));
}

}  // namespace pf
