#pragma once
// The one regular-file rule, for reading: a file must be an ordinary file of bounded size. Folders,
// FIFOs, sockets and devices are refused at once (opened without blocking, then examined, so a
// FIFO is never waited on), and so is a file larger than the reader allows; a file the app made in
// a folder of its own is never read through a link (the installation's files may be links, which
// its installer chose). The file is read up to the size it had when opened. Blocking: run it off
// the display thread, or at start-up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace pf {

enum class FileReadFault {
  None,
  Missing,     // nothing at the path
  NotRegular,  // a folder, FIFO, socket or device, or a link where links are refused
  TooLarge,    // more than maxBytes
  Unreadable,  // no permission, an I/O error
  Stopped,     // the caller's progress callback asked to stop
  Refused,     // a name that cannot be one of the files asked for (see asset_source.h)
};

struct FileRead {
  std::string bytes;  // the whole file when fault is None
  FileReadFault fault = FileReadFault::None;
  // What went wrong, naming the path: "cannot open /a/b (Permission denied)", "/a/b is a folder,
  // not a file", "/a/b is 9000000 bytes, more than the 4194304 allowed".
  std::string problem;
  std::uintmax_t sizeBytes = 0;  // the file's size, once known
  bool isOk() const { return fault == FileReadFault::None; }
  // A read that failed, with the one line saying why.
  static FileRead failure(FileReadFault fault, std::string problem) {
    FileRead r;
    r.fault = fault;
    r.problem = std::move(problem);
    return r;
  }
};

// Whether the file's own name may be a symbolic link.
enum class LinkRule {
  Follow,  // the installation's files (and the user's own choice of file): a link leads on
  Refuse,  // a file the app made in a folder of its own: a link there is not the app's
};

struct RegularFileReadDef {
  std::uintmax_t maxBytes = 0;
  LinkRule links = LinkRule::Follow;
  std::size_t chunkBytes = 1 << 20;
  // Called after each chunk with the bytes read so far and the file's size; false stops the read.
  std::function<bool(std::uintmax_t loaded, std::uintmax_t total)> onChunk;
};

FileRead readRegularFile(const std::filesystem::path& path, const RegularFileReadDef& def);
// The whole file at once.
FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         LinkRule links = LinkRule::Follow);

// The file opened for reading by the same rule, for a reader that streams it itself (a font):
// `fd` is open (blocking again, close-on-exec) and owned by the caller when fault is None, else -1.
struct OpenedForReading {
  int fd = -1;
  FileReadFault fault = FileReadFault::None;
  std::string problem;
  std::uintmax_t sizeBytes = 0;
  bool isOk() const { return fault == FileReadFault::None; }
  // A read that failed, with the one line saying why.
  static FileRead failure(FileReadFault fault, std::string problem) {
    FileRead r;
    r.fault = fault;
    r.problem = std::move(problem);
    return r;
  }
};
OpenedForReading openRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                 LinkRule links = LinkRule::Follow);

}  // namespace pf
