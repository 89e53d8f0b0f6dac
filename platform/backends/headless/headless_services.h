#pragma once
// The platform services of a headless run, and the hooks the session script drives them through.
// The logs (analytics.jsonl, ads.jsonl, urls.jsonl, alerts.jsonl, sounds.jsonl: what would play)
// and the gallery are written under
// the options' --out folder, the stores and the device's permission under --data-dir (default
// <out>/data). Each run starts its logs afresh; the data folder and the gallery persist.
#include <memory>

#include "platform/backends/headless/host_hooks.h"
#include "platform/host/host_services.h"

namespace pf {

// Owns the services; they outlive the app (the host destroys the app first).
class HeadlessServices : public HostServices {
 public:
  HostHooks& hooks() { return hooks_; }

 protected:
  HostHooks hooks_;
};

// Makes every service of a headless run and wires the hooks to them. A HostServicesFactory.
std::unique_ptr<HostServices> makeHeadlessServices(const HostServicesContext& context);

// Where a headless run keeps its stores: --data-dir, or <out>/data.
std::filesystem::path headlessDataDir(const HostOptions& options);

}  // namespace pf
