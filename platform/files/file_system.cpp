#include "platform/files/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#if defined(__ANDROID__) && __ANDROID_API__ < 30
#include <cerrno>
#endif

namespace pf {

int FileSystem::openFile(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t FileSystem::writeFile(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int FileSystem::syncFile(int fd) {
  return ::fsync(fd);
}
int FileSystem::closeFile(int fd) {
  return ::close(fd);
}
int FileSystem::renameFile(const char* from, const char* to) {
  return ::rename(from, to);
}
int FileSystem::renameFileNoReplace(const char* from, const char* to) {
#if defined(__ANDROID__) && __ANDROID_API__ < 30
  // Bionic has renameat2 from Android 11 (API 30) on. Below it the kernel's call is not made: the
  // app's system-call filter of those versions need not allow it (a refused call ends the app).
  // The callers try a hard link first, which the app's own storage has; this is their last way.
  (void)from;
  (void)to;
  errno = ENOSYS;
  return -1;
#else
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}
int FileSystem::linkFile(const char* from, const char* to) {
  return ::link(from, to);
}
int FileSystem::linkOpenFile(int fd, const char* to) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}
int FileSystem::unlinkFile(const char* path) {
  return ::unlink(path);
}

FileSystem& systemFileSystem() {
  static FileSystem real;
  return real;
}

}  // namespace pf
