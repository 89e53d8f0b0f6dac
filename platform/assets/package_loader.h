#pragma once
// Loads one artwork package asynchronously. The file is read in chunks and parsed on a worker
// thread; progress reports (one per chunk) and then exactly one completion or error report arrive
// on the display thread. On completion the loader holds the package's root display object and the
// package's symbols are registered. Display thread only.
//
//   auto loader = std::make_unique<pf::PackageLoader>(
//       pf::PackageLoaderOptions{&runtime, &registry, assets});
//   loaded_ = loader->onComplete.subscribe(this, &Host::finishedLoading);
//   loader->load("DATA/pancake Final");   // reads DATA/pancake Final.pkg.json of the installed files
//   ...
//   loader->unloadAndStop();              // or destroy the loader: the same
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/package.h"
#include "platform/display/display_object.h"
#include "platform/display/signal.h"
#include "platform/files/asset_source.h"

namespace pf {

class Runtime;
class SymbolRegistry;

struct LoadProgress {
  uint64_t bytesLoaded = 0;
  uint64_t bytesTotal = 0;
};

struct PackageLoaderOptions {
  Runtime* runtime = nullptr;          // required: whose workers read and whose frames report
  SymbolRegistry* registry = nullptr;  // required: where the package's symbols are registered
  Assets assets;                       // required: the installed files the package path names one of
  size_t chunkBytes = 256 * 1024;      // read size between progress reports
};

class PackageLoader {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  // The runtime and the registry must outlive the loader.
  explicit PackageLoader(PackageLoaderOptions options);
  // Unloads (see unloadAndStop); a load in progress is abandoned.
  ~PackageLoader();
  PackageLoader(const PackageLoader&) = delete;
  PackageLoader& operator=(const PackageLoader&) = delete;

  // Starts loading `packagePath`, relative to the installed files and without the file extension
  // (spaces allowed). Whatever this loader held or was loading is unloaded first. A path that is
  // absolute or climbs out with ".." fails (reported like any failure, on the display thread).
  void load(const std::string& packagePath);

  // The package's display leaves its parent, its clips stop, its handlers are dropped, its symbols
  // are unregistered and every reference the loader holds is released at once. A load in progress
  // is abandoned: it never reports again. A few frames later the memory it freed goes back to the
  // system (Runtime::returnFreedMemoryAfter). The loader can load again afterwards.
  void unloadAndStop();

  State state() const { return state_; }
  bool isLoaded() const { return state_ == State::Loaded; }
  // The package's root display object once loaded, else nullptr.
  const Ref<>& content() const { return content_; }
  // The package description once loaded, else nullptr.
  const PackageRef& package() const { return package_; }
  // The path given to the last load().
  const std::string& packagePath() const { return packagePath_; }
  // The one-line message of a failed load ("<file>: <where>: <fault>").
  const std::string& errorMessage() const { return errorMessage_; }

  Signal<const LoadProgress&> onProgress;
  Signal<> onComplete;
  Signal<const std::string&> onError;

 private:
  struct Job;
  void deliverProgress(LoadProgress progress);
  void finish(PackageRef package, std::string error);
  void abandonJob();

  Runtime& runtime_;
  SymbolRegistry& registry_;
  Assets assets_;
  size_t chunkBytes_;

  State state_ = State::Idle;
  std::shared_ptr<Job> job_;
  std::string packagePath_;
  std::string errorMessage_;
  LoadProgress progress_;
  PackageRef package_;
  Ref<> content_;
};

}  // namespace pf
