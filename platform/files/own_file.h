#pragma once
// The one regular-file rule, for the files the app writes in place (its logs): the file at the
// name the app gave it in a folder it chose, and nothing else. A symbolic link at that name (to
// a file of someone else's, or to nowhere yet), a second name of another file (a hard link), a
// FIFO (never waited on), a folder, a socket or a device is refused with a one-line problem and
// left as it is. Blocking: run it off the display thread.
#include <filesystem>
#include <string>

namespace pf {

enum class OwnFileStart {
  Append,  // what the file holds stays; writes go after it
  Empty,   // the file is emptied first
};

struct OwnFileOpened {
  int fd = -1;  // open for appending, close-on-exec, owned by the caller; -1 when refused
  // "cannot open /a/log (Permission denied)", "/a/log is a link; it is not written through".
  std::string problem;
  bool isOpen() const { return fd >= 0; }
};

// Opens (creating it when missing) `file`, whose folder must exist.
OwnFileOpened openOwnFileForWriting(const std::filesystem::path& file, OwnFileStart start);

}  // namespace pf
