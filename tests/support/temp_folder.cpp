/*
 * Makes and removes the uniquely named folders tests write into. The constructor leaves an empty
 * folder and the destructor deletes it unless it was kept. freshTempFolder holds its folders in a
 * static list, so they outlast the calling test.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>

namespace test_support {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view label) {
  static std::atomic<int> counter{0};
  // The second folder labelled "x" in process 41 is cooking-x-41-1.
  path_ = fs::temp_directory_path() / ("cooking-" + std::string(label) + "-" + std::to_string(::getpid()) +
                                       "-" + std::to_string(counter++));
  // Process ids are reused, so an earlier run may have left this name behind.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  if (isKept_) return;
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::write(const fs::path& relative, std::string_view bytes) const {
  fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

fs::path freshTempFolder(std::string_view label) {
  // Removed at exit, in reverse order of making.
  static std::mutex mutex;
  static std::deque<std::unique_ptr<TempFolder>> folders;
  std::lock_guard lock(mutex);
  folders.push_back(std::make_unique<TempFolder>(label));
  return folders.back()->path();
}

}  // namespace test_support
