/*
 * Fills a sibling file first and renames it onto the target only once the close has succeeded, so
 * until then the target keeps its old content.
 */
#include "tools/output/atomic_output.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

namespace tools {

namespace fs = std::filesystem;

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string_view tool) {
  const std::string name(tool);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  const fs::path temporary = path.string() + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the test below.
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), temporary.c_str());
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", name.c_str(), path.c_str(), error.message().c_str());
    // This overwrites `error`, so the message has to be printed first.
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace tools
