#pragma once
// Writing files so that a reader never sees a partial one and a failure leaves nothing behind:
// the bytes go to a temporary file in the same folder, are synced, and only then get their name.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/services/byte_sink.h"
#include "platform/services/service_status.h"

namespace pf {

// Produces the file's content into the sink; a failed status stops the write.
using ContentWriter = std::function<ServiceStatus(const ByteSink& sink)>;

// Replaces `path` with the content: temp file, fsync, rename over `path`, fsync the folder.
// The folder must exist. On failure `path` keeps its old content and no temporary file remains.
ServiceStatus replaceFileAtomically(const std::filesystem::path& path, const ContentWriter& content);
ServiceStatus replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes the content under a new name that no other file has: `nameFor(n)` for n = 0, 1, 2, ...
// is tried until one is free; an existing file is never replaced (the name is claimed with a hard
// link, which fails if it exists). On success `claimedPath` is the file's path. On failure no file
// of the content remains. The bytes are written to an unnamed file where the file system allows
// (O_TMPFILE), so that not even a temporary file remains when the process is killed mid-write.
ServiceStatus createNewFileAtomically(const std::filesystem::path& folder,
                                      const std::function<std::string(int attempt)>& nameFor,
                                      const ContentWriter& content, std::filesystem::path& claimedPath);

// Flushes a folder's entries (a rename or link in it) to the device.
ServiceStatus syncFolder(const std::filesystem::path& folder);

}  // namespace pf
