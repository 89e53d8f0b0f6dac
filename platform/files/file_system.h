#pragma once
// The system calls through which the app writes its files (stores, pictures), so that a test can
// make one of them fail. Each behaves as the POSIX call of its name: the result, and errno on
// failure.
#include <sys/types.h>

#include <cstddef>

namespace pf {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int openFile(const char* path, int flags, mode_t mode);
  virtual ssize_t writeFile(int fd, const void* data, size_t size);
  virtual int syncFile(int fd);
  virtual int closeFile(int fd);
  // Replaces `to` if it exists.
  virtual int renameFile(const char* from, const char* to);
  // Fails with EEXIST if `to` exists; with ENOSYS on Android before 11 (file_system.cpp).
  virtual int renameFileNoReplace(const char* from, const char* to);
  virtual int linkFile(const char* from, const char* to);
  // Gives the open file `fd` (made with O_TMPFILE, so without a name) the name `to`, through its
  // /proc/self/fd link; fails with EEXIST when a file has it.
  virtual int linkOpenFile(int fd, const char* to);
  virtual int unlinkFile(const char* path);
};

// The real calls; lives for the whole process.
FileSystem& systemFileSystem();

}  // namespace pf
