#include "platform/storage/jsonl_log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/own_file.h"

namespace pf {

JsonlObject jsonlEntry(double timeMs) {
  JsonlObject entry;
  entry["timeMs"] = timeMs;
  return entry;
}

JsonlLog::JsonlLog(JsonlLogDef def)
    : path_(std::move(def.path)),
      start_(def.start),
      // A fresh log is emptied before flush() returns the first time.
      isWriting_(def.start == JsonlLogStart::Fresh),
      writer_([this] { writerLoop(); }) {}

JsonlLog::~JsonlLog() {
  {
    std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
  if (fd_ >= 0) ::close(fd_);
}

void JsonlLog::append(const JsonlObject& object) {
  std::string line = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  line += '\n';
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(line));
  }
  changed_.notify_all();
}

void JsonlLog::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queued_.empty() && !isWriting_; });
}

void JsonlLog::writerLoop() {
  if (start_ == JsonlLogStart::Fresh) openFile();
  std::unique_lock lock(mutex_);
  isWriting_ = false;
  changed_.notify_all();
  for (;;) {
    changed_.wait(lock, [this] { return isStopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, and everything is written
    std::string line = std::move(queued_.front());
    queued_.pop_front();
    isWriting_ = true;
    lock.unlock();
    writeLine(line);
    lock.lock();
    isWriting_ = false;
    changed_.notify_all();
  }
}

bool JsonlLog::openFile() {
  if (fd_ >= 0) return true;
  if (isOpenFailed_) return false;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  // Only the log's own file: a link, a FIFO or another file's second name at its name is left alone.
  OwnFileOpened opened = openOwnFileForWriting(
      path_, start_ == JsonlLogStart::Fresh ? OwnFileStart::Empty : OwnFileStart::Append);
  if (!opened.isOpen()) {
    isOpenFailed_ = true;
    std::fprintf(stderr, "log: %s; its lines are dropped\n", opened.problem.c_str());
    return false;
  }
  fd_ = opened.fd;
  return true;
}

void JsonlLog::writeLine(const std::string& line) {
  if (!openFile()) return;
  ssize_t written;
  do {
    written = ::write(fd_, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(line.size())) return;
  const int error = written < 0 ? errno : ENOSPC;
  // A short write (disk full) leaves a fragment: cut it off so that the file holds whole lines only.
  if (written > 0) {
    off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end >= written) (void)!::ftruncate(fd_, end - written);
  }
  if (!hasReportedWriteFailure_) {
    std::fprintf(stderr, "log: cannot write %s (%s); lines are dropped\n", path_.c_str(),
                 std::strerror(error));
    hasReportedWriteFailure_ = true;
  }
}

}  // namespace pf
