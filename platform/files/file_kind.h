#pragma once
// How the readers and writers of platform/files name what stands at a path when it is not an
// ordinary file: "a folder", "a FIFO", "a socket", "a device".
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace pf {

inline const char* fileKindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISLNK(mode)) return "a link";
  return "not an ordinary file";
}

// "/a/b is a FIFO, not a file".
inline std::string notAFileProblem(const std::filesystem::path& path, mode_t mode) {
  return path.string() + " is " + fileKindName(mode) + ", not a file";
}

}  // namespace pf
