#pragma once
// An append-only file of JSON objects, one a line, written off the display thread. Lines are
// queued by append() and written in order by the log's own writer thread, each with one write() on
// an O_APPEND descriptor, so a crash leaves only whole lines (the ones written so far).
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace pf {

// Objects keep their members in the order they were set, so every line starts with "timeMs".
using JsonlObject = nlohmann::ordered_json;

// A line's start: {"timeMs": timeMs}; add the rest with operator[].
JsonlObject jsonlEntry(double timeMs);

enum class JsonlLogStart {
  Append,  // lines go after what the file already holds
  Fresh    // the file is emptied (or created) first, even when no line comes: one run, one log
};

struct JsonlLogDef {
  std::filesystem::path path;
  JsonlLogStart start = JsonlLogStart::Append;
};

class JsonlLog {
 public:
  // The file (and its folder) are created on the first write, or at once for a fresh log, off the
  // calling thread. A file that cannot be opened, or that is not the log's own (a link, a FIFO, a
  // second name of another file), is reported once on stderr, left alone, and its lines are
  // dropped; a failed write drops that line (reported once) and later lines are tried again.
  explicit JsonlLog(JsonlLogDef def);
  explicit JsonlLog(std::filesystem::path path) : JsonlLog(JsonlLogDef{std::move(path)}) {}
  // Writes every queued line, then closes the file.
  ~JsonlLog();
  JsonlLog(const JsonlLog&) = delete;
  JsonlLog& operator=(const JsonlLog&) = delete;

  // Serialises `object` now (invalid UTF-8 is replaced, never thrown) and queues the line.
  void append(const JsonlObject& object);
  // Blocks until every line queued so far is written. For tests and shutdown, not the frame loop.
  void flush();

  const std::filesystem::path& path() const { return path_; }

 private:
  void writerLoop();
  bool openFile();
  void writeLine(const std::string& line);

  const std::filesystem::path path_;
  const JsonlLogStart start_;
  int fd_ = -1;
  // Writer thread only.
  bool isOpenFailed_ = false;
  bool hasReportedWriteFailure_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queued_;
  bool isWriting_ = false;
  bool isStopping_ = false;
  std::thread writer_;  // last: starts once everything above is built
};

}  // namespace pf
