// The key-value store on any file content: opened (read, or set aside when damaged), written to and
// flushed, then opened again by the next run. Syncs are skipped through the file-system seam: they
// cost time and change nothing the fuzzer can see.
#include "platform/storage/key_value_store.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/file_system.h"

namespace {

class NoSyncFileSystem : public pf::FileSystem {
 public:
  int syncFile(int) override { return 0; }
};

std::filesystem::path folder() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path shm = "/dev/shm";
    auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return base / ("cooking-fuzz-store-" + std::to_string(::getpid()));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NoSyncFileSystem files;
  const std::filesystem::path dir = folder();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "permission.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    pf::KeyValueStores stores({dir, &files});
    pf::KeyValueStore& store = stores.open("permission");
    for (const std::string& key : store.keys()) (void)store.find(key)->dump();
    store.set("request", true);
    if (!store.flush()) __builtin_trap();
  }
  pf::KeyValueStores nextRun({dir, &files});
  if (!nextRun.open("permission").has("request")) __builtin_trap();
  return 0;
}
