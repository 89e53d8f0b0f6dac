/*
 * Queues saves so that they encode one after another, in the order added. A job starts at once if
 * none is encoding; otherwise an earlier job's onEncoded moves the queue on.
 */
#include "export/running_saves.h"

#include <algorithm>

#include "export/save_job.h"
#include "platform/runtime/runtime.h"

namespace app {

RunningSaves::RunningSaves(RunningSavesDef def) : def_(std::move(def)) {}

RunningSaves::~RunningSaves() = default;

std::unique_ptr<pf::AsyncPngEncoder> RunningSaves::makeEncoder() const {
  return std::make_unique<pf::AsyncPngEncoder>(*def_.runtime, def_.encoder);
}

void RunningSaves::add(std::shared_ptr<SaveJob> job) {
  if (!job) return;
  jobEvents_ += job->onEncoded.subscribe(this, [this] { startNextEncoding(); });
  jobEvents_ += job->onFinished.subscribe(this, [this] { dropFinished(); });
  jobs_.push_back(job);
  // The new job is already in the list but does not count itself, as it has not started.
  bool isAnotherEncoding =
      std::any_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->isEncoding(); });
  if (!isAnotherEncoding) job->start();
}

void RunningSaves::startNextEncoding() {
  for (auto& job : jobs_) {
    if (job->isEncoding()) return;
    // Jobs already encoded but still waiting for the gallery are passed over here.
    if (!job->isStarted()) {
      job->start();
      return;
    }
  }
}

void RunningSaves::dropFinished() {
  // A job tells of its end from inside its encoder's or the gallery's event: drop it next frame.
  if (isDropPosted_) return;
  // Several jobs ending before the posted call runs share one sweep.
  isDropPosted_ = true;
  def_.runtime->post(life_.guard([this] {
    isDropPosted_ = false;
    std::erase_if(jobs_, [](const auto& job) { return job->isFinished(); });
  }));
}

}  // namespace app
