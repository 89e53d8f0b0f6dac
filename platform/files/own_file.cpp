#include "platform/files/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/file_kind.h"

namespace pf {

namespace {

OwnFileOpened refused(std::string problem, int fd = -1) {
  if (fd >= 0) ::close(fd);
  return OwnFileOpened{-1, std::move(problem)};
}

}  // namespace

OwnFileOpened openOwnFileForWriting(const std::filesystem::path& file, OwnFileStart start) {
  // Never through a link at the name, and without waiting for a FIFO's reader; nothing is emptied
  // before the file has been seen to be the app's own.
  const int fd = ::open(file.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP) return refused(file.string() + " is a link; it is not written through");
    if (err == ENXIO) return refused(file.string() + " is a FIFO, not a file");  // one no one reads
    if (err == EISDIR) return refused(file.string() + " is a folder, not a file");
    return refused("cannot open " + file.string() + " (" + std::strerror(err) + ")");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return refused("cannot examine " + file.string() + " (" + std::strerror(errno) + ")", fd);
  if (!S_ISREG(info.st_mode)) return refused(notAFileProblem(file, info.st_mode), fd);
  if (info.st_nlink > 1)
    return refused(
        file.string() + " is a second name of another file (a hard link); it is not written through", fd);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (start == OwnFileStart::Empty && info.st_size > 0 && ::ftruncate(fd, 0) != 0)
    return refused("cannot empty " + file.string() + " (" + std::strerror(errno) + ")", fd);
  return OwnFileOpened{fd, {}};
}

}  // namespace pf
