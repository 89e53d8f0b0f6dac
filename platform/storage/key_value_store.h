#pragma once
// Named key-value stores kept on the device between runs. Each store is one JSON object in its own
// file, read when the store is opened and written only when it is flushed. Display thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/services/service_status.h"

namespace pf {

// What a store file may be; a larger or deeper one is taken as damaged.
inline constexpr std::uintmax_t kMaxStoreFileBytes = 4u << 20;
inline constexpr int kMaxStoreJsonDepth = 64;

class KeyValueStore {
 public:
  // The value under `key`, or nullptr. Transient: invalid after the next set or remove.
  const nlohmann::json* find(const std::string& key) const;
  bool has(const std::string& key) const { return find(key) != nullptr; }
  void set(const std::string& key, nlohmann::json value);
  // Returns false when the key was absent.
  bool remove(const std::string& key);
  std::vector<std::string> keys() const;

  // Writes the store to the device, atomically: after a crash the file holds either the old or
  // the new content. A store without a file (in-memory stores) succeeds at once. Fails, keeping the
  // file, when the file was there but could not be read or set aside at open.
  ServiceStatus flush();
  bool hasUnflushedChanges() const { return hasUnflushedChanges_; }
  // Empty for in-memory stores.
  const std::filesystem::path& filePath() const { return filePath_; }

 private:
  friend class KeyValueStores;
  KeyValueStore(std::string name, std::filesystem::path filePath, FileSystem& files);
  void load();

  std::string name_;
  std::filesystem::path filePath_;
  FileSystem& files_;
  bool isFileKept_ = false;  // the file there could not be read or set aside: never replace it
  nlohmann::json values_ = nlohmann::json::object();
  bool hasUnflushedChanges_ = false;
};

struct KeyValueStoresDef {
  // Where the store files live (created on the first flush); empty keeps the stores in memory
  // for the run only.
  std::filesystem::path folder;
  // What the files are written through; nullptr: the system's. Must outlive the stores.
  FileSystem* fileSystem = nullptr;
};

// Opens stores by name. Both hosts use this with a folder under --data-dir. Creating it removes
// the temporary files that a write killed midway left in the folder.
class KeyValueStores {
 public:
  explicit KeyValueStores(KeyValueStoresDef def = {});
  KeyValueStores(const KeyValueStores&) = delete;
  KeyValueStores& operator=(const KeyValueStores&) = delete;

  // The store with this name, read from its file on the first open of the run; later opens give
  // the same object. Any name is accepted: it is encoded into a file name inside the folder.
  // A file that is not a store (not JSON, too large or too deep) is reported once on stderr, kept
  // aside as "<file>.damaged" ("<file>.damaged.2", ... when that exists) and the store starts
  // empty. A file that cannot be read (no permission, not a regular file) is reported and left
  // alone; the store starts empty for this run. Owned by this object.
  KeyValueStore& open(const std::string& name);

 private:
  KeyValueStoresDef def_;
  std::map<std::string, std::unique_ptr<KeyValueStore>> stores_;
};

}  // namespace pf
