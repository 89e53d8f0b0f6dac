#pragma once
// Writing files so that a reader never sees a partial one and a failure leaves nothing behind:
// the bytes go to a temporary file in the same folder, are synced, and only then get their name.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/codec/byte_sink.h"
#include "platform/files/file_system.h"
#include "platform/services/service_status.h"

namespace pf {

// Produces the file's content into the sink; a failed status stops the write.
using ContentWriter = std::function<ServiceStatus(const ByteSink& sink)>;

// Temporary files are named this prefix, the writing process's id, '-' and a number.
inline constexpr std::string_view kTemporaryFilePrefix = ".tmp-";

// Every call below goes through `files` (the system's unless a test gives another).

// Replaces `path` with the content: temp file, fsync, rename over `path`, fsync the folder.
// The folder must exist. On failure `path` keeps its old content and no temporary file remains.
ServiceStatus replaceFileAtomically(const std::filesystem::path& path, const ContentWriter& content,
                                    FileSystem& files = systemFileSystem());
ServiceStatus replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    FileSystem& files = systemFileSystem());

// Writes the content under a new name that no other file has: `nameFor(n)` for n = 0, 1, 2, ...
// is tried until one is free; an existing file is never replaced (the name is claimed with a hard
// link, which fails if it exists). On success `claimedPath` is the file's path. On failure no file
// of the content remains. The bytes are written to an unnamed file where the file system allows
// (O_TMPFILE), so that not even a temporary file remains when the process is killed mid-write.
ServiceStatus createNewFileAtomically(const std::filesystem::path& folder,
                                      const std::function<std::string(int attempt)>& nameFor,
                                      const ContentWriter& content, std::filesystem::path& claimedPath,
                                      FileSystem& files = systemFileSystem());

// Gives `file` the first name `nameFor(n)`, n = 0, 1, 2, ..., that no file in its folder has, and
// syncs the folder; an existing file is never replaced. On success `movedTo` is its new path.
ServiceStatus moveAsideWithoutReplacing(const std::filesystem::path& file,
                                        const std::function<std::string(int attempt)>& nameFor,
                                        std::filesystem::path& movedTo,
                                        FileSystem& files = systemFileSystem());

// Removes the temporary files that writers killed mid-write left in `folder`: only plain files of
// this file's naming whose process is gone. Returns how many it removed.
int removeStaleTemporaryFiles(const std::filesystem::path& folder, FileSystem& files = systemFileSystem());

// Flushes a folder's entries (a rename or link in it) to the device.
ServiceStatus syncFolder(const std::filesystem::path& folder, FileSystem& files = systemFileSystem());

}  // namespace pf
