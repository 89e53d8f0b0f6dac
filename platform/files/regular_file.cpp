/*
 * Loads a file into a string in three steps: open it, examine the open descriptor, then read in
 * chunks up to the size found. Type and size are checked before any memory is set aside for the
 * contents. Each failure leaves through failed(), which gives a result with no bytes, and the
 * Descriptor on the stack closes the file on each of these paths.
 */
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pf {

namespace {

FileRead failed(FileReadFault fault, std::string problem) {
  FileRead r;
  r.fault = fault;
  r.problem = std::move(problem);
  return r;
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not an ordinary file";
}

std::string tooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
  return " is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, const RegularFileReadDef& def) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    // Copied first, because building the message may itself change errno.
    const int err = errno;
    return failed(err == ENOENT || err == ENOTDIR ? FileReadFault::Missing : FileReadFault::Unreadable,
                  "cannot open " + path.string() + " (" + std::strerror(err) + ")");
  }
  // Asks about the descriptor, not the path, so the checks and the reads concern the same file
  // even if the path is replaced meanwhile.
  struct stat info {};
  if (::fstat(file.fd, &info) != 0)
    return failed(FileReadFault::Unreadable,
                  std::string("cannot be examined (") + std::strerror(errno) + ")");
  if (!S_ISREG(info.st_mode))
    return failed(FileReadFault::NotRegular, path.string() + " is " + kindOf(info.st_mode) + ", not a file");
  const auto total = static_cast<std::uintmax_t>(info.st_size);
  // A file of exactly maxBytes is accepted. The size found is still reported with the refusal.
  if (total > def.maxBytes) {
    FileRead r = failed(FileReadFault::TooLarge, path.string() + tooLarge(total, def.maxBytes));
    r.sizeBytes = total;
    return r;
  }

  FileRead out;
  out.sizeBytes = total;
  out.bytes.resize(static_cast<size_t>(total));
  std::uintmax_t loaded = 0;
  // A chunk of 0 would make read() return 0, which the loop takes for the end of the file.
  const size_t chunk = std::max<size_t>(1, def.chunkBytes);
  while (loaded < total) {
    // The last request covers only the remainder: with 1000-byte chunks, a 2500-byte file asks for
    // 1000, 1000 and 500.
    const size_t want = static_cast<size_t>(std::min<std::uintmax_t>(chunk, total - loaded));
    const ssize_t n = ::read(file.fd, out.bytes.data() + loaded, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      return failed(FileReadFault::Unreadable, "read failed after " + std::to_string(loaded) + " of " +
                                                   std::to_string(total) + " bytes (" + std::strerror(errno) +
                                                   ")");
    if (n == 0) {  // it shrank while being read; what it had is all there is
      // Drops the unread tail of zero bytes. The result still counts as a success, and sizeBytes
      // keeps the size seen at opening.
      out.bytes.resize(static_cast<size_t>(loaded));
      break;
    }
    loaded += static_cast<std::uintmax_t>(n);
    // Also asked after the last chunk, so false there gives Stopped although everything was read.
    // An empty file never gets here.
    if (def.onChunk && !def.onChunk(loaded, total))
      return failed(FileReadFault::Stopped, path.string() + " was not read to the end");
  }
  return out;
}

FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  RegularFileReadDef def;
  def.maxBytes = maxBytes;
  return readRegularFile(path, def);
}

}  // namespace pf
