/*
 * Writes to a sibling file ending in .tmp and renames it over the target only once the stream has
 * closed without error, so an early return leaves any existing target untouched.
 */
#include "tools/artgen/output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace artgen {

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s\n", temporary.c_str());
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check must follow it: a full disk may show only
    // here.
    out.close();
    if (!out) {
      std::fprintf(stderr, "artgen: write failed for %s\n", temporary.c_str());
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot rename %s: %s\n", temporary.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace artgen
