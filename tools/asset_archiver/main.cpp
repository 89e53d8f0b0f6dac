// Packs the app's installed files into one zip archive, as an APK holds its assets: the given files
// and folders of the assets folder, every ordinary file under them, in the order of their names,
// each with the same fixed time and mode and deflated at one fixed level, so that the same files
// give the same archive, byte for byte, on every machine and at every hour. Run by the build after
// the artwork, sounds and texts are in place.
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/asset_source.h"
#include "platform/files/regular_file.h"

namespace fs = std::filesystem;

namespace {

// 1980-01-01 00:00, the first moment a zip entry can name, in the archive's own DOS form: the
// same in every time zone, unlike a time_t that libzip would turn into local time.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = (1 << 5) | 1;
constexpr zip_uint32_t kFileMode = S_IFREG | 0644;
// Larger than any installed file (packages are at most 64 MiB).
constexpr std::uintmax_t kMostFileBytes = 256u << 20;

// Every ordinary file under `top`/`given`, named from `top` with '/' between folders.
bool collect(const fs::path& top, const std::string& given, std::vector<std::string>& names) {
  std::error_code ec;
  const fs::path path = top / given;
  if (fs::is_regular_file(path, ec)) {
    names.push_back(given);
    return true;
  }
  if (!fs::is_directory(path, ec)) {
    std::fprintf(stderr, "asset_archiver: %s is neither a file nor a folder\n", path.c_str());
    return false;
  }
  for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), top, ec).generic_string());
  if (ec) std::fprintf(stderr, "asset_archiver: cannot list %s: %s\n", path.c_str(), ec.message().c_str());
  return !ec;
}

bool add(zip_t* archive, const fs::path& top, const std::string& name) {
  if (std::string problem = pf::assetNameProblem(name); !problem.empty()) {
    std::fprintf(stderr, "asset_archiver: %s\n", problem.c_str());
    return false;
  }
  pf::FileRead read = pf::readRegularFile(top / name, kMostFileBytes);
  if (!read.isOk()) {
    std::fprintf(stderr, "asset_archiver: %s\n", read.problem.c_str());
    return false;
  }
  // libzip takes the bytes when it writes the archive; the source frees them then (an empty file
  // has none).
  void* bytes = read.bytes.empty() ? nullptr : std::malloc(read.bytes.size());
  if (!read.bytes.empty() && !bytes) return false;
  std::copy(read.bytes.begin(), read.bytes.end(), static_cast<char*>(bytes));
  zip_source_t* source = zip_source_buffer(archive, bytes, read.bytes.size(), bytes != nullptr);
  if (!source) {
    std::free(bytes);
    return false;
  }
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    std::fprintf(stderr, "asset_archiver: cannot add %s: %s\n", name.c_str(), zip_strerror(archive));
    return false;
  }
  const auto i = static_cast<zip_uint64_t>(index);
  return zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) == 0 &&
         zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, kFileMode << 16) == 0 &&
         zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: asset_archiver ARCHIVE ASSETS_DIR FILE_OR_FOLDER...\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path top = argv[2];
  std::vector<std::string> names;
  for (int i = 3; i < argc; ++i)
    if (!collect(top, argv[i], names)) return 1;
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());

  // libzip writes the whole archive into a temporary file beside it and renames it at the close.
  std::error_code ignored;
  fs::remove(out, ignored);
  int error = 0;
  zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    std::fprintf(stderr, "asset_archiver: cannot create %s (libzip error %d)\n", out.c_str(), error);
    return 1;
  }
  for (const std::string& name : names) {
    if (!add(archive, top, name)) {
      zip_discard(archive);
      return 1;
    }
  }
  if (zip_close(archive) != 0) {
    std::fprintf(stderr, "asset_archiver: cannot write %s: %s\n", out.c_str(), zip_strerror(archive));
    zip_discard(archive);
    return 1;
  }
  std::printf("asset_archiver: %zu files in %s\n", names.size(), out.c_str());
  return 0;
}
