#include "platform/assets/package_loader.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>

#include "platform/assets/asset_paths.h"
#include "platform/assets/node_builder.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/files/regular_file.h"
#include "platform/runtime/runtime.h"

namespace pf {

// One load in flight. Shared by the loader and the worker's posted reports; the loader cuts the
// link (owner = nullptr, on the display thread) when it abandons the load, so late reports find no
// one to tell. The worker reads isAbandoned to stop reading early.
struct PackageLoader::Job {
  PackageLoader* owner = nullptr;
  std::atomic<bool> isAbandoned{false};
};

namespace {

template <class T>
T& required(T* given) {
  assert(given && "a package loader needs its runtime and its symbol registry");
  return *given;
}

namespace fs = std::filesystem;

constexpr int kFramesBeforeMemoryReturn = 3;

struct WorkerResult {
  PackageRef package;
  std::string error;
};

// Reads the file chunk by chunk, reporting each chunk, then parses it: all on the worker thread.
WorkerResult readAndParse(const Assets& assets, const AssetPath& path, size_t chunkBytes,
                          const std::function<bool()>& isAbandoned,
                          const std::function<void(LoadProgress)>& report) {
  WorkerResult out;
  RegularFileReadDef def;
  def.maxBytes = kMaxPackageBytes;
  def.chunkBytes = chunkBytes;
  def.onChunk = [&](std::uintmax_t loaded, std::uintmax_t total) {
    if (isAbandoned()) return false;
    report({loaded, total});
    return true;
  };
  FileRead file = assets->read(path.label, def);
  if (file.fault == FileReadFault::Stopped) return out;
  if (!file.isOk()) {
    out.error = path.label + ": " + file.problem;
    return out;
  }
  const std::string& bytes = file.bytes;
  if (isAbandoned()) return out;
  PackageReadOptions options;
  options.verifiedIn = assets;
  PackageReadResult read = readPackage(bytes, path.label, options);
  if (!read.isOk()) {
    out.error = std::move(read.error);
    return out;
  }
  if (!read.package->root) {
    out.error = path.label + ": top level: the package has no \"root\" node to show";
    return out;
  }
  out.package = std::move(read.package);
  return out;
}

}  // namespace

PackageLoader::PackageLoader(PackageLoaderOptions options)
    : runtime_(required(options.runtime)),
      registry_(required(options.registry)),
      assets_(std::move(options.assets)),
      chunkBytes_(std::max<size_t>(1, options.chunkBytes)) {
  assert(assets_ && "a package loader needs the installed files");
}

PackageLoader::~PackageLoader() {
  unloadAndStop();
}

void PackageLoader::abandonJob() {
  if (!job_) return;
  job_->owner = nullptr;
  job_->isAbandoned = true;
  job_.reset();
}

void PackageLoader::load(const std::string& packagePath) {
  unloadAndStop();
  packagePath_ = packagePath;
  state_ = State::Loading;
  job_ = std::make_shared<Job>();
  job_->owner = this;
  std::shared_ptr<Job> job = job_;
  Runtime* runtime = &runtime_;
  const AssetPath path = resolveAssetPath(packagePath, kPackageExtension);
  const size_t chunkBytes = chunkBytes_;
  const Assets assets = assets_;

  runtime_.runInBackground([job, runtime, path, chunkBytes, assets]() -> std::function<void()> {
    WorkerResult result;
    if (!path.isValid()) {
      result.error = path.label + ": " + path.error;
    } else {
      auto isAbandoned = [&job] { return job->isAbandoned.load(); };
      auto report = [&job, runtime](LoadProgress p) {
        runtime->post([job, p] {
          if (job->owner) job->owner->deliverProgress(p);
        });
      };
      try {
        result = readAndParse(assets, path, chunkBytes, isAbandoned, report);
      } catch (const std::exception& e) {
        // Out of memory, say: the load still ends, with a reason, instead of never.
        result.error = path.label + ": cannot be read (" + e.what() + ")";
      }
    }
    return [job, result = std::move(result)]() mutable {
      if (job->owner) job->owner->finish(std::move(result.package), std::move(result.error));
    };
  });
}

void PackageLoader::deliverProgress(LoadProgress progress) {
  progress_ = progress;
  onProgress.emit(progress_);
}

void PackageLoader::finish(PackageRef package, std::string error) {
  job_.reset();
  if (!package) {
    state_ = State::Failed;
    errorMessage_ = std::move(error);
    std::fprintf(stderr, "assets: cannot load package \"%s\": %s\n", packagePath_.c_str(),
                 errorMessage_.c_str());
    onError.emit(errorMessage_);
    return;
  }
  // The one step of a load that needs the display thread: making objects from ready templates.
  content_ = buildDisplayObject(*package->root);
  package_ = std::move(package);
  registry_.add(package_);
  state_ = State::Loaded;
  onComplete.emit();
}

void PackageLoader::unloadAndStop() {
  // Once the screen that showed the package has been drawn without it, its rasters are gone too.
  if (job_ || package_) runtime_.returnFreedMemoryAfter(kFramesBeforeMemoryReturn);
  abandonJob();
  if (content_) retireDisplayTree(*content_);
  content_.reset();
  if (package_) registry_.remove(*package_);
  package_.reset();
  state_ = State::Idle;
  errorMessage_.clear();
  progress_ = {};
}

}  // namespace pf
