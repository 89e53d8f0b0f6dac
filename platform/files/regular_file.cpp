/*
 * Opens a path, refuses what is not a regular file within the byte limit, and loads the rest in
 * chunks. The checks run on the open descriptor, not on the path, so the file examined is the one
 * that is read. openRegularFile leaves a successful descriptor to its caller; readRegularFile is
 * such a caller and hands it to a guard.
 */
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/file_kind.h"

namespace pf {

namespace {

std::string tooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
  return " is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

// Closes `fd` when one is given, so a refusal after the open leaves nothing to clean up. The
// problem text, with any errno in it, is complete before the close can change errno.
OpenedForReading refused(FileReadFault fault, std::string problem, int fd = -1) {
  if (fd >= 0) ::close(fd);
  OpenedForReading r;
  r.fault = fault;
  r.problem = std::move(problem);
  return r;
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

OpenedForReading openRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, LinkRule links) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const int noFollow = links == LinkRule::Refuse ? O_NOFOLLOW : 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
  if (fd < 0) {
    // Saved first, because building the message may change errno.
    const int err = errno;
    if (err == ELOOP && noFollow)
      return refused(FileReadFault::NotRegular, path.string() + " is a link, not a file of the app's own");
    // ENOTDIR counts as missing too: when /a/b is a file, nothing can be at /a/b/c.
    return refused(err == ENOENT || err == ENOTDIR ? FileReadFault::Missing : FileReadFault::Unreadable,
                   "cannot open " + path.string() + " (" + std::strerror(err) + ")");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return refused(FileReadFault::Unreadable,
                   "cannot examine " + path.string() + " (" + std::strerror(errno) + ")", fd);
  if (!S_ISREG(info.st_mode))
    return refused(FileReadFault::NotRegular, notAFileProblem(path, info.st_mode), fd);
  const auto total = static_cast<std::uintmax_t>(info.st_size);
  // A file of exactly maxBytes passes; a limit of 0 lets only an empty file through.
  if (total > maxBytes) {
    OpenedForReading r = refused(FileReadFault::TooLarge, path.string() + tooLarge(total, maxBytes), fd);
    r.sizeBytes = total;
    return r;
  }
  // An ordinary file: reads from here on may wait for the disk as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  OpenedForReading opened;
  opened.fd = fd;
  opened.sizeBytes = total;
  return opened;
}

FileRead readRegularFile(const std::filesystem::path& path, const RegularFileReadDef& def) {
  OpenedForReading opened = openRegularFile(path, def.maxBytes, def.links);
  FileRead out;
  out.sizeBytes = opened.sizeBytes;
  if (!opened.isOk()) {
    out.fault = opened.fault;
    out.problem = std::move(opened.problem);
    return out;
  }
  Descriptor file{opened.fd};
  // Drops the partial bytes but keeps sizeBytes, so a failed read still tells how large the file
  // was.
  auto failed = [&out](FileReadFault fault, std::string problem) {
    out.bytes.clear();
    out.fault = fault;
    out.problem = std::move(problem);
    return out;
  };
  const std::uintmax_t total = opened.sizeBytes;
  out.bytes.resize(static_cast<size_t>(total));
  std::uintmax_t loaded = 0;
  // At least 1: a request for 0 bytes would return 0 and pass for the end of the file.
  const size_t chunk = std::max<size_t>(1, def.chunkBytes);
  while (loaded < total) {
    // Capped at what is left, so bytes added since the open cannot overrun the buffer. With 1 MiB
    // chunks, 2.5 MiB is asked for as 1, 1 and 0.5 MiB.
    const size_t want = static_cast<size_t>(std::min<std::uintmax_t>(chunk, total - loaded));
    const ssize_t n = ::read(file.fd, out.bytes.data() + loaded, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      return failed(FileReadFault::Unreadable, "read failed after " + std::to_string(loaded) + " of " +
                                                   std::to_string(total) + " bytes (" + std::strerror(errno) +
                                                   ")");
    if (n == 0) {  // it shrank while being read; what it had is all there is
      out.bytes.resize(static_cast<size_t>(loaded));
      break;
    }
    loaded += static_cast<std::uintmax_t>(n);
    // Also called after the last chunk, so a false there still gives Stopped; an empty file never
    // gets here.
    if (def.onChunk && !def.onChunk(loaded, total))
      return failed(FileReadFault::Stopped, path.string() + " was not read to the end");
  }
  return out;
}

FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, LinkRule links) {
  RegularFileReadDef def;
  def.maxBytes = maxBytes;
  def.links = links;
  return readRegularFile(path, def);
}

}  // namespace pf
