#include "platform/storage/key_value_store.h"

#include <cstdio>
#include <system_error>

#include "platform/files/json_document.h"
#include "platform/files/regular_file.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/store_file_name.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// The file that would be the `n`th copy of a damaged store set aside: .damaged, .damaged.2, ...
std::string damagedCopyName(const fs::path& file, int n) {
  std::string name = file.filename().string() + ".damaged";
  return n == 0 ? name : name + "." + std::to_string(n + 1);
}

}  // namespace

KeyValueStore::KeyValueStore(std::string name, fs::path filePath, FileSystem& files)
    : name_(std::move(name)), filePath_(std::move(filePath)), files_(files) {}

const nlohmann::json* KeyValueStore::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

void KeyValueStore::set(const std::string& key, nlohmann::json value) {
  values_[key] = std::move(value);
  hasUnflushedChanges_ = true;
}

bool KeyValueStore::remove(const std::string& key) {
  if (values_.erase(key) == 0) return false;
  hasUnflushedChanges_ = true;
  return true;
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  for (auto it = values_.begin(); it != values_.end(); ++it) out.push_back(it.key());
  return out;
}

void KeyValueStore::load() {
  if (filePath_.empty()) return;
  FileRead file = readRegularFile(filePath_, kMaxStoreFileBytes, LinkRule::Refuse);
  if (file.fault == FileReadFault::Missing) return;
  if (file.fault == FileReadFault::NotRegular || file.fault == FileReadFault::Unreadable) {
    // Perhaps intact: left where it is, and not replaced by this run's flushes either.
    isFileKept_ = true;
    std::fprintf(stderr, "store \"%s\": %s; it is left as it is and this run keeps the store in memory\n",
                 name_.c_str(), file.problem.c_str());
    return;
  }
  std::string why;
  if (file.isOk()) {
    JsonDocument doc = parseJsonDocument(file.bytes, kMaxStoreJsonDepth);
    if (doc.isOk() && doc.value.is_object()) {
      values_ = std::move(doc.value);
      return;
    }
    why = filePath_.string() + (doc.isOk() ? " is not a JSON object" : " is not a store: " + doc.problem);
  } else {
    why = file.problem;
  }
  // Set aside rather than overwritten by the next flush, so that nothing of it is destroyed, and
  // never onto an earlier damaged copy; the next run then finds no file and does not report it again.
  fs::path aside;
  ServiceStatus moved = moveAsideWithoutReplacing(
      filePath_, [this](int n) { return damagedCopyName(filePath_, n); }, aside, files_);
  if (moved) {
    std::fprintf(stderr, "store \"%s\": %s; starting empty, the old file is kept as %s\n", name_.c_str(),
                 why.c_str(), aside.c_str());
    return;
  }
  // It could not be set aside: then it stays where it is, never replaced by this run.
  isFileKept_ = true;
  std::fprintf(stderr, "store \"%s\": %s; starting empty, and the file is left as it is (%s)\n",
               name_.c_str(), why.c_str(), moved.message.c_str());
}

ServiceStatus KeyValueStore::flush() {
  if (filePath_.empty() || !hasUnflushedChanges_) return ServiceStatus::ok();
  if (isFileKept_) {
    auto refused = ServiceStatus::failure("store \"" + name_ + "\": " + filePath_.string() +
                                          " could not be read or set aside, so it is not replaced");
    std::fprintf(stderr, "%s\n", refused.message.c_str());
    return refused;
  }
  std::error_code ec;
  fs::create_directories(filePath_.parent_path(), ec);
  if (ec) {
    auto failed = ServiceStatus::failure("store \"" + name_ + "\": cannot create " +
                                         filePath_.parent_path().string() + ": " + ec.message());
    std::fprintf(stderr, "%s\n", failed.message.c_str());
    return failed;
  }
  auto written = replaceFileAtomically(filePath_, values_.dump(2) + "\n", files_);
  if (!written) {
    written.message = "store \"" + name_ + "\": " + written.message;
    std::fprintf(stderr, "%s\n", written.message.c_str());
    return written;
  }
  hasUnflushedChanges_ = false;
  return written;
}

KeyValueStores::KeyValueStores(KeyValueStoresDef def) : def_(std::move(def)) {
  if (!def_.fileSystem) def_.fileSystem = &systemFileSystem();
  // What a write killed midway left behind; only the app's own temporaries, only in its folder.
  if (!def_.folder.empty()) removeStaleTemporaryFiles(def_.folder, *def_.fileSystem);
}

KeyValueStore& KeyValueStores::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it != stores_.end()) return *it->second;
  fs::path file = def_.folder.empty() ? fs::path() : def_.folder / storeFileName(name);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, file, *def_.fileSystem));
  store->load();
  return *stores_.emplace(name, std::move(store)).first->second;
}

}  // namespace pf
