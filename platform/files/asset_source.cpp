/*
 * Checks the names of installed files and serves the files from a plain folder. assetNameProblem
 * holds the name rule, which AssetFolder applies in both read and holds before it joins a name to
 * its folder. assetFolder hands such a source out as a shared pointer to a const AssetSource.
 */
#include "platform/files/asset_source.h"

#include <algorithm>

namespace pf {

namespace {

class AssetFolder final : public AssetSource {
 public:
  // where_ is made from folder_, which works because folder_ is declared first.
  explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)), where_(folder_.string()) {}

  FileRead read(std::string_view name, const RegularFileReadDef& def) const override {
    if (std::string problem = assetNameProblem(name); !problem.empty()) {
      FileRead refused;
      refused.fault = FileReadFault::Refused;
      refused.problem = std::move(problem);
      return refused;
    }
    // The check above matters to this join: an absolute right-hand path would replace folder_
    // altogether.
    return readRegularFile(folder_ / std::string(name), def);
  }

  bool holds(std::string_view name) const override {
    std::error_code ec;
    return assetNameProblem(name).empty() &&
           std::filesystem::is_regular_file(folder_ / std::string(name), ec);
  }

  const std::string& where() const override { return where_; }

 private:
  std::filesystem::path folder_;
  std::string where_;
};

}  // namespace

std::string assetNameProblem(std::string_view name) {
  const std::string quoted = "\"" + std::string(name.substr(0, 200)) + "\"";
  if (name.empty()) return "an empty name is no installed file";
  if (name.find('\0') != std::string_view::npos) return "an installed file's name holds a NUL character";
  if (name.find('\\') != std::string_view::npos)
    return quoted + " holds a backslash; folders are split by '/'";
  if (name.front() == '/') return quoted + " is absolute; installed files are named from their top";
  // start may equal the size, so that a trailing '/' shows as an empty part: "a/" gives "a" (0 to
  // 1), then "" (2 to 2).
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty()) return quoted + " has an empty part";
    if (part == "." || part == "..") return quoted + " has a \"" + std::string(part) + "\" part";
    start = end + 1;
  }
  return {};
}

FileRead AssetSource::read(std::string_view name, std::uintmax_t maxBytes) const {
  RegularFileReadDef def;
  def.maxBytes = maxBytes;
  return read(name, def);
}

Assets assetFolder(std::filesystem::path folder) {
  return std::make_shared<AssetFolder>(std::move(folder));
}

}  // namespace pf
