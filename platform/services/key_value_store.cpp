/*
 * Keeps named sets of JSON values in memory, each backed by one file. KeyValueStores::open loads a
 * store on first use and then hands out the same object, so callers share its values. Changes only
 * mark the store, and flush writes the whole of it. A store with an empty path lives in memory
 * alone: load and flush do nothing.
 */
#include "platform/services/key_value_store.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/services/atomic_file.h"
#include "platform/services/store_file_name.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

struct FileRead {
  bool exists = false;
  bool isReadable = false;
  std::string bytes;
};

// Missing and unreadable are told apart because load passes over a missing file in silence but
// sets an unreadable one aside.
FileRead readWholeFile(const fs::path& path) {
  std::error_code ec;
  FileRead r;
  r.exists = fs::exists(path, ec);
  if (!r.exists) return r;
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on some platforms, so it is ruled out by name.
  if (!in || fs::is_directory(path, ec)) return r;
  std::ostringstream content;
  content << in.rdbuf();
  r.isReadable = !in.bad();
  r.bytes = content.str();
  return r;
}

// The store's content, or nullopt with `why` set when the file is not a store.
std::optional<nlohmann::json> parseStore(const std::string& bytes, std::string& why) {
  auto parsed = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    why = "not valid JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string name, fs::path filePath)
    : name_(std::move(name)), filePath_(std::move(filePath)) {}

// The pointer leads into values_, so it must not be used after the key is removed or the store
// cleared.
const nlohmann::json* KeyValueStore::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

void KeyValueStore::set(const std::string& key, nlohmann::json value) {
  values_[key] = std::move(value);
  hasUnflushedChanges_ = true;
}

bool KeyValueStore::remove(const std::string& key) {
  // An absent key leaves the store unmarked, so the next flush has nothing to write on its
  // account.
  if (values_.erase(key) == 0) return false;
  hasUnflushedChanges_ = true;
  return true;
}

void KeyValueStore::clear() {
  if (values_.empty()) return;
  // An explicit object, since a default json value is null, which parseStore would refuse at the
  // next load.
  values_ = nlohmann::json::object();
  hasUnflushedChanges_ = true;
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  for (auto it = values_.begin(); it != values_.end(); ++it) out.push_back(it.key());
  return out;
}

void KeyValueStore::load() {
  if (filePath_.empty()) return;
  FileRead file = readWholeFile(filePath_);
  if (!file.exists) return;
  // Stands unless parseStore gives a closer reason; an empty file, for example, ends as "not valid
  // JSON".
  std::string why = "unreadable";
  if (file.isReadable) {
    if (auto parsed = parseStore(file.bytes, why)) {
      values_ = std::move(*parsed);
      return;
    }
  }
  // Set aside rather than overwritten by the next flush, so that nothing of it is destroyed; the
  // next run then finds no file and does not report it again.
  fs::path aside = filePath_;
  // Appends to the file name itself, so "a.json" becomes "a.json.damaged" in the same folder.
  aside += ".damaged";
  std::error_code ec;
  fs::rename(filePath_, aside, ec);
  std::fprintf(stderr, "store \"%s\": %s is %s; starting empty%s\n", name_.c_str(), filePath_.c_str(),
               why.c_str(), ec ? "" : (", the old file is kept as " + aside.string()).c_str());
}

ServiceStatus KeyValueStore::flush() {
  if (filePath_.empty() || !hasUnflushedChanges_) return ServiceStatus::ok();
  std::error_code ec;
  fs::create_directories(filePath_.parent_path(), ec);
  if (ec) {
    auto failed = ServiceStatus::failure("store \"" + name_ + "\": cannot create " +
                                         filePath_.parent_path().string() + ": " + ec.message());
    std::fprintf(stderr, "%s\n", failed.message.c_str());
    return failed;
  }
  auto written = replaceFileAtomically(filePath_, values_.dump(2) + "\n");
  if (!written) {
    written.message = "store \"" + name_ + "\": " + written.message;
    std::fprintf(stderr, "%s\n", written.message.c_str());
    return written;
  }
  // Cleared only after a complete write, so that a failed flush is tried again by the next one.
  hasUnflushedChanges_ = false;
  return written;
}

KeyValueStores::KeyValueStores(KeyValueStoresDef def) : def_(std::move(def)) {}

KeyValueStore& KeyValueStores::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it != stores_.end()) return *it->second;
  fs::path file = def_.folder.empty() ? fs::path() : def_.folder / storeFileName(name);
  // Held by pointer, so the reference returned stays good when stores_ takes in more stores.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, file));
  store->load();
  return *stores_.emplace(name, std::move(store)).first->second;
}

}  // namespace pf
