#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pf {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) {
  return std::strerror(err);
}

// Where a file's bytes go before it gets its name.
enum class TemporaryKind {
  Named,    // a uniquely named file next to its destination
  Unnamed,  // an unnamed file in the folder (O_TMPFILE): nothing of it remains if the process dies
};

// An exclusively created temporary file in a folder. A named one is removed on destruction unless
// it has been given its name; an unnamed one simply vanishes.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& folder, TemporaryKind kind, FileSystem& files)
      : files_(files), folder_(folder) {
    if (kind == TemporaryKind::Unnamed && openUnnamed(folder)) return;
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = folder / (std::string(kTemporaryFilePrefix) + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++));
      fd_ = files_.openFile(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) openError_ = errno;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) files_.closeFile(fd_);
    if (!isUnnamed_ && !isKept_ && openError_ == 0) files_.unlinkFile(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  bool isUnnamed() const { return isUnnamed_; }
  int openError() const { return openError_; }
  // The named file's path; for an unnamed one the folder's, for messages.
  const fs::path& path() const { return path_; }
  const fs::path& folder() const { return folder_; }

  bool writeAll(const uint8_t* data, size_t size) {
    while (size > 0) {
      ssize_t n = files_.writeFile(fd_, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        writeError_ = errno;
        return false;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }
  int writeError() const { return writeError_; }

  // The content is on the device when this succeeds. A named file is closed; an unnamed one
  // stays open until it has been linked under its name.
  ServiceStatus finish() {
    if (files_.syncFile(fd_) != 0)
      return ServiceStatus::failure("cannot sync " + path_.string() + ": " + errnoText(errno));
    if (isUnnamed_) return ServiceStatus::ok();
    int fd = fd_;
    fd_ = -1;
    if (files_.closeFile(fd) != 0)
      return ServiceStatus::failure("cannot close " + path_.string() + ": " + errnoText(errno));
    return ServiceStatus::ok();
  }
  void keep() { isKept_ = true; }

  // Links the unnamed file as `candidate`; fails with EEXIST when a file has that name.
  int linkUnnamedAs(const fs::path& candidate) const {
    return files_.linkOpenFile(fd_, candidate.c_str()) == 0 ? 0 : errno;
  }

 private:
  // Needs the kernel's O_TMPFILE, a file system that has it, and /proc to name the file later.
  bool openUnnamed(const fs::path& folder) {
    if (::access("/proc/self/fd", F_OK) != 0) return false;
    int fd = files_.openFile(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
      // The folder cannot take files at all: the same error the named way would meet.
      if (errno == EACCES || errno == EROFS || errno == ENOENT || errno == ENOTDIR || errno == ENOSPC ||
          errno == EDQUOT || errno == EPERM) {
        openError_ = errno;
        return true;
      }
      return false;  // no O_TMPFILE here: a named temporary file does the job
    }
    fd_ = fd;
    isUnnamed_ = true;
    path_ = folder;
    return true;
  }

  FileSystem& files_;
  fs::path folder_;
  fs::path path_;
  int fd_ = -1;
  int openError_ = 0;
  int writeError_ = 0;
  bool isKept_ = false;
  bool isUnnamed_ = false;
};

// Buffers the sink's pieces so that small PNG chunks do not each cost a system call.
class BufferedFileSink {
 public:
  explicit BufferedFileSink(TemporaryFile& file) : file_(file) { buffer_.reserve(kCapacity); }
  bool put(const uint8_t* data, size_t size) {
    if (buffer_.size() + size > kCapacity && !drain()) return false;
    if (size >= kCapacity) return file_.writeAll(data, size);
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
  }
  bool drain() {
    bool isWritten = file_.writeAll(buffer_.data(), buffer_.size());
    buffer_.clear();
    return isWritten;
  }

 private:
  static constexpr size_t kCapacity = 64 * 1024;
  TemporaryFile& file_;
  std::vector<uint8_t> buffer_;
};

// Fills the temporary file with the content and syncs it.
ServiceStatus writeContent(TemporaryFile& file, const ContentWriter& content) {
  BufferedFileSink buffered(file);
  ServiceStatus produced =
      content([&](const uint8_t* data, size_t size) { return buffered.put(data, size); });
  bool isDrained = produced.isOk && buffered.drain();
  if (file.writeError() != 0)
    return ServiceStatus::failure("cannot write " + file.folder().string() + ": " +
                                  errnoText(file.writeError()));
  if (!produced.isOk) return produced;
  if (!isDrained) return ServiceStatus::failure("cannot write " + file.path().string());
  return file.finish();
}

// Gives the temporary file the name `candidate` unless a file has it. Hard links are the portable
// way; folders on file systems without them (FAT) fall back to a rename that refuses to replace.
int claimName(const fs::path& temp, const fs::path& candidate, FileSystem& files) {
  if (files.linkFile(temp.c_str(), candidate.c_str()) == 0) {
    files.unlinkFile(temp.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  if (files.renameFileNoReplace(temp.c_str(), candidate.c_str()) == 0) return 0;
  return errno;
}

// Whether `name` is one this file's temporaries get: the prefix, a process id, '-', a number.
std::optional<long> temporaryFileOwner(const std::string& name) {
  const std::string_view prefix = kTemporaryFilePrefix;
  if (!name.starts_with(prefix)) return std::nullopt;
  const size_t dash = name.find('-', prefix.size());
  auto isNumber = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= 12 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string::npos) return std::nullopt;
  const std::string_view pid = std::string_view(name).substr(prefix.size(), dash - prefix.size());
  if (!isNumber(pid) || !isNumber(std::string_view(name).substr(dash + 1))) return std::nullopt;
  return std::stol(std::string(pid));
}

bool isProcessAlive(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

ServiceStatus openFailure(const fs::path& folder, int err) {
  return ServiceStatus::failure("cannot create a file in " + folder.string() + ": " + errnoText(err));
}

}  // namespace

ServiceStatus syncFolder(const fs::path& folder, FileSystem& files) {
  int fd = files.openFile(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0)
    return ServiceStatus::failure("cannot open folder " + folder.string() + ": " + errnoText(errno));
  int result = files.syncFile(fd);
  int err = errno;
  files.closeFile(fd);
  if (result != 0)
    return ServiceStatus::failure("cannot sync folder " + folder.string() + ": " + errnoText(err));
  return ServiceStatus::ok();
}

ServiceStatus replaceFileAtomically(const fs::path& path, const ContentWriter& content, FileSystem& files) {
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  TemporaryFile temp(folder, TemporaryKind::Named, files);
  if (!temp.isOpen()) return openFailure(folder, temp.openError());
  if (auto written = writeContent(temp, content); !written) return written;
  if (files.renameFile(temp.path().c_str(), path.c_str()) != 0)
    return ServiceStatus::failure("cannot rename into " + path.string() + ": " + errnoText(errno));
  temp.keep();
  return syncFolder(folder, files);
}

ServiceStatus replaceFileAtomically(const fs::path& path, std::string_view bytes, FileSystem& files) {
  return replaceFileAtomically(
      path,
      [bytes](const ByteSink& sink) {
        return sink(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
                   ? ServiceStatus::ok()
                   : ServiceStatus::failure("cannot write " + std::to_string(bytes.size()) + " bytes");
      },
      files);
}

ServiceStatus createNewFileAtomically(const fs::path& folder, const std::function<std::string(int)>& nameFor,
                                      const ContentWriter& content, fs::path& claimedPath,
                                      FileSystem& files) {
  constexpr int kMaxAttempts = 10000;
  TemporaryFile temp(folder, TemporaryKind::Unnamed, files);
  if (!temp.isOpen()) return openFailure(folder, temp.openError());
  if (auto written = writeContent(temp, content); !written) return written;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    fs::path candidate = folder / nameFor(attempt);
    int claimError =
        temp.isUnnamed() ? temp.linkUnnamedAs(candidate) : claimName(temp.path(), candidate, files);
    if (claimError == 0) {
      temp.keep();
      // One sync records both the new name and the temporary one's removal.
      if (auto synced = syncFolder(folder, files); !synced) {
        files.unlinkFile(candidate.c_str());
        return synced;
      }
      claimedPath = candidate;
      return ServiceStatus::ok();
    }
    if (claimError != EEXIST)
      return ServiceStatus::failure("cannot name the file " + candidate.string() + ": " +
                                    errnoText(claimError));
  }
  return ServiceStatus::failure("no free file name left in " + folder.string());
}

ServiceStatus moveAsideWithoutReplacing(const fs::path& file, const std::function<std::string(int)>& nameFor,
                                        fs::path& movedTo, FileSystem& files) {
  constexpr int kMaxAttempts = 10000;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    fs::path candidate = folder / nameFor(attempt);
    int claimError = claimName(file, candidate, files);
    if (claimError == EEXIST) continue;
    if (claimError != 0)
      return ServiceStatus::failure("cannot move " + file.string() + " to " + candidate.string() + ": " +
                                    errnoText(claimError));
    movedTo = candidate;
    return syncFolder(folder, files);
  }
  return ServiceStatus::failure("no free file name left in " + folder.string());
}

int removeStaleTemporaryFiles(const fs::path& folder, FileSystem& files) {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const auto owner = temporaryFileOwner(name);
    if (!owner || isProcessAlive(*owner)) continue;
    // Only plain files: never follow a link or descend into a folder of that name.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    if (files.unlinkFile(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace pf
