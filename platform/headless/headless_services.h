#pragma once
// The platform services of a headless run, and the hooks the session script drives them through.
#include <filesystem>
#include <memory>

#include "platform/display/stage.h"
#include "platform/headless/host_hooks.h"
#include "platform/headless/host_options.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

namespace pf {

// Owns the services; they outlive the app (the host destroys the app first).
class HeadlessServices {
 public:
  virtual ~HeadlessServices() = default;
  PlatformServices& bundle() { return bundle_; }
  HostHooks& hooks() { return hooks_; }
  // Blocks until every log line recorded so far is in its file. For tests, not the frame loop.
  virtual void flushLogs() {}

 protected:
  PlatformServices bundle_;
  HostHooks hooks_;
};

struct HeadlessServicesDef {
  const HostOptions& options;
  std::filesystem::path assetsDir;  // the app's installed files
  std::filesystem::path outDir;     // gallery/, analytics.jsonl, ads.jsonl, urls.jsonl, alerts.jsonl
  std::filesystem::path dataDir;    // the stores; --data-dir, or <out>/data
  Stage& stage;
  Runtime& runtime;
};

// Makes every service of a headless run and wires the hooks to them.
std::unique_ptr<HeadlessServices> makeHeadlessServices(const HeadlessServicesDef& def);

}  // namespace pf
