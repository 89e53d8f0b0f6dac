#pragma once
// A file system that passes every call to the real one, records it, and makes one kind of call
// fail on demand: the way to test what a write does when a disk fails midway.
#include <fcntl.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace test_support {

enum class FileCall { Open, Write, Sync, Close, Rename, RenameNoReplace, Link, LinkOpen, Unlink };

class RecordingFileSystem : public pf::FileSystem {
 public:
  struct Record {
    FileCall call;
    std::string path;              // the file or folder the call is about (the source, for rename and link)
    bool isOfWrittenFile = false;  // about a file opened for writing (not a folder being synced)
  };

  // From now on every call of this kind fails with `error`.
  void failEvery(FileCall call, int error = EIO) {
    std::lock_guard lock(mutex_);
    failing_ = call;
    error_ = error;
  }
  std::vector<Record> records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  // The position of the first call of this kind about `path` (-1 when none).
  int firstIndexOf(FileCall call, const std::string& path) const {
    auto all = records();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].call == call && all[i].path == path) return static_cast<int>(i);
    return -1;
  }
  // The same for any file opened for writing.
  int firstIndexOfWritten(FileCall call) const {
    auto all = records();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].call == call && all[i].isOfWrittenFile) return static_cast<int>(i);
    return -1;
  }

  int openFile(const char* path, int flags, mode_t mode) override {
    const bool isWritten = (flags & O_ACCMODE) != O_RDONLY;
    if (fails(FileCall::Open, path, isWritten)) return -1;
    int fd = pf::FileSystem::openFile(path, flags, mode);
    std::lock_guard lock(mutex_);
    if (fd >= 0) openFiles_[fd] = {path, isWritten};
    return fd;
  }
  ssize_t writeFile(int fd, const void* data, size_t size) override {
    if (fails(FileCall::Write, fd)) return -1;
    return pf::FileSystem::writeFile(fd, data, size);
  }
  int syncFile(int fd) override {
    if (fails(FileCall::Sync, fd)) return -1;
    return pf::FileSystem::syncFile(fd);
  }
  int closeFile(int fd) override {
    OpenFile file = fileOf(fd);
    {
      std::lock_guard lock(mutex_);
      openFiles_.erase(fd);
    }
    if (fails(FileCall::Close, file.path, file.isWritten)) {
      pf::FileSystem::closeFile(fd);
      errno = error_;
      return -1;
    }
    return pf::FileSystem::closeFile(fd);
  }
  int renameFile(const char* from, const char* to) override {
    return fails(FileCall::Rename, from) ? -1 : pf::FileSystem::renameFile(from, to);
  }
  int renameFileNoReplace(const char* from, const char* to) override {
    return fails(FileCall::RenameNoReplace, from) ? -1 : pf::FileSystem::renameFileNoReplace(from, to);
  }
  int linkFile(const char* from, const char* to) override {
    return fails(FileCall::Link, from, true) ? -1 : pf::FileSystem::linkFile(from, to);
  }
  int linkOpenFile(int fd, const char* to) override {
    return fails(FileCall::LinkOpen, fd) ? -1 : pf::FileSystem::linkOpenFile(fd, to);
  }
  int unlinkFile(const char* path) override {
    return fails(FileCall::Unlink, path) ? -1 : pf::FileSystem::unlinkFile(path);
  }

 private:
  struct OpenFile {
    std::string path;
    bool isWritten = false;
  };
  OpenFile fileOf(int fd) const {
    std::lock_guard lock(mutex_);
    auto it = openFiles_.find(fd);
    return it == openFiles_.end() ? OpenFile{} : it->second;
  }
  bool fails(FileCall call, int fd) {
    OpenFile file = fileOf(fd);
    return fails(call, file.path, file.isWritten);
  }
  // Records the call; true (with errno set) when it is to fail.
  bool fails(FileCall call, const std::string& path, bool isOfWrittenFile = false) {
    std::lock_guard lock(mutex_);
    records_.push_back({.call = call, .path = path, .isOfWrittenFile = isOfWrittenFile});
    if (failing_ != call) return false;
    errno = error_;
    return true;
  }

  mutable std::mutex mutex_;
  std::vector<Record> records_;
  std::map<int, OpenFile> openFiles_;
  std::optional<FileCall> failing_;
  int error_ = EIO;
};

}  // namespace test_support
