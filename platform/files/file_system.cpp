/*
 * Passes each file operation straight to one system call and hands back its result unchanged.
 * Nothing is retried, so EINTR and a write shorter than asked are left to the caller.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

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
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int FileSystem::linkFile(const char* from, const char* to) {
  return ::link(from, to);
}
// The /proc entry is a symbolic link to the open file: for fd 7 it is "/proc/self/fd/7".
// AT_SYMLINK_FOLLOW makes linkat name the file behind that link instead of the link itself.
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
