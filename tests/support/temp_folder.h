#pragma once
// Temporary folders for tests: fresh and empty when made, under the system's temporary folder,
// named after a label, the process and a counter so that parallel tests never share one.
#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
 public:
  // Makes the folder; `label` (letters, digits, '-') says which test it belongs to.
  explicit TempFolder(std::string_view label = "test");
  // Removes the folder with everything in it, unless keep() was called.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
  // Writes `bytes` to the file at `relative`, making its folders.
  void write(const std::filesystem::path& relative, std::string_view bytes) const;
  // Leaves the folder in place, for looking at what a failed test wrote.
  void keep() { isKept_ = true; }

 private:
  std::filesystem::path path_;
  bool isKept_ = false;
};

// A fresh folder that stays until the test program ends, for fixtures that are handed a path
// (and for sessions that share one, such as a data folder kept between two runs).
std::filesystem::path freshTempFolder(std::string_view label);

}  // namespace test_support
