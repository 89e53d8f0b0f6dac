/*
 * Runs the display thread's frame and the worker threads that feed it. Jobs wait in jobs_ under
 * jobsMutex_ until a worker takes one; the function a job returns goes through post() into queue_,
 * which has its own lock, and runs at the start of a later frame. Timers register themselves as
 * plain pointers, so a timer must be destroyed before its runtime.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/clip.h"
#include "platform/runtime/freed_memory.h"

namespace pf {

namespace {

// Everything on the stage, parents before children, so handlers may edit the tree safely.
void collect(const Ref<>& obj, std::vector<Ref<>>& out) {
  out.push_back(obj);
  if (auto* c = dynamic_cast<Container*>(obj.get())) {
    for (auto& child : c->children()) collect(child, out);
  }
}
}  // namespace

Timer::Timer(Runtime& runtime, double intervalMs, int repeatCount)
    : runtime_(runtime), intervalMs_(std::max(1.0, intervalMs)), repeatCount_(repeatCount) {
  runtime_.timers_.push_back(this);
}

Timer::~Timer() {
  auto& t = runtime_.timers_;
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void Timer::start() {
  if (isRunning_) return;
  isRunning_ = true;
  nextDueMs_ = runtime_.nowMs() + intervalMs_;
}

void Timer::stop() {
  isRunning_ = false;
}

void Timer::reset() {
  isRunning_ = false;
  count_ = 0;
}

// Due times keep to a grid: with a 100 ms interval and a tick due at 1000, a frame at 1016 sets
// the next to 1100. A frame at 1250 finds 1100 already past, so the next becomes 1350 and the
// missed ticks are dropped.
void Timer::fireIfDue(double nowMs) {
  // At most one tick per frame: a stalled frame does not burst ticks.
  if (!isRunning_ || nowMs + 1e-6 < nextDueMs_) return;
  ++count_;
  nextDueMs_ += intervalMs_;
  if (nextDueMs_ < nowMs) nextDueMs_ = nowMs + intervalMs_;
  onTick.emit();
  // A tick handler may have stopped the timer, so isRunning_ is asked again; onComplete then stays
  // silent.
  if (repeatCount_ > 0 && count_ >= repeatCount_ && isRunning_) {
    isRunning_ = false;
    onComplete.emit();
  }
}

Runtime::Runtime(Stage& stage, Clock& clock, RuntimeOptions options)
    : stage_(stage), clock_(clock), options_(options) {
  for (int i = 0; i < std::max(1, options_.workerThreads); ++i)
    workers_.emplace_back([this] { workerLoop(); });
}

// Workers leave only once jobs_ is empty, so queued jobs still run before the joins return; what
// they post is dropped unrun.
Runtime::~Runtime() {
  {
    std::lock_guard lock(jobsMutex_);
    isStopping_ = true;
  }
  jobsChanged_.notify_all();
  for (auto& w : workers_) w.join();
}

void Runtime::post(std::function<void()> work) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(work));
}

bool Runtime::hasPostedWork() const {
  std::lock_guard lock(queueMutex_);
  return !queue_.empty();
}

std::optional<double> Runtime::nextTimerDueMs() const {
  std::optional<double> due;
  for (const Timer* t : timers_)
    if (t->isRunning() && (!due || t->nextDueMs() < *due)) due = t->nextDueMs();
  return due;
}

void Runtime::runInBackground(std::function<std::function<void()>()> work) {
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(std::move(work));
  }
  jobsChanged_.notify_one();
}

int Runtime::pendingBackgroundJobs() const {
  std::lock_guard lock(jobsMutex_);
  return static_cast<int>(jobs_.size()) + runningJobs_;
}

void Runtime::waitForBackgroundWork() {
  std::unique_lock lock(jobsMutex_);
  jobsChanged_.wait(lock, [this] { return jobs_.empty() && runningJobs_ == 0; });
}

void Runtime::workerLoop() {
  for (;;) {
    std::function<std::function<void()>()> job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsChanged_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Counted under the lock that popped it, so a waiter cannot see an empty queue while this
      // job is in hand.
      ++runningJobs_;
    }
    std::function<void()> done;
    try {
      done = job();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "runtime: background job failed: %s\n", e.what());
    }
    // Posted before runningJobs_ drops, so the results are already in queue_ when
    // waitForBackgroundWork returns.
    if (done) post(std::move(done));
    {
      std::lock_guard lock(jobsMutex_);
      --runningJobs_;
    }
    jobsChanged_.notify_all();
  }
}

void Runtime::returnFreedMemoryAfter(int frames) {
  framesUntilMemoryReturn_ = std::max(0, frames);
}

void Runtime::runFrame() {
  ++frameNumber_;
  // Rests at -1 when nothing is asked for. Asked for 2, two frames take it to 1 and 0, and the
  // third starts the job.
  if (framesUntilMemoryReturn_ >= 0 && framesUntilMemoryReturn_-- == 0) {
    runInBackground([]() -> std::function<void()> {
      returnFreedMemory();
      return nullptr;
    });
  }
  std::deque<std::function<void()>> work;
  {
    std::lock_guard lock(queueMutex_);
    // Swapped out so the work runs without the lock: it may call post() itself, and what it posts
    // waits for the next frame.
    work.swap(queue_);
  }
  for (auto& w : work) w();

  double now = nowMs();
  auto timers = timers_;
  for (Timer* t : timers) {
    // A tick may destroy other timers.
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->fireIfDue(now);
  }

  onEnterFrame.emit();
  stage_.onEnterFrame.emit();
  // The references keep the objects alive through both loops. isOnStage() skips those an earlier
  // handler took off, and objects added meanwhile wait for the next frame.
  std::vector<Ref<>> objects;
  for (auto& child : stage_.children()) collect(child, objects);
  for (auto& o : objects) {
    if (!o->onEnterFrame.isEmpty() && o->isOnStage()) o->onEnterFrame.emit();
  }
  for (auto& o : objects) {
    if (auto* clip = dynamic_cast<Clip*>(o.get()); clip && clip->isPlaying() && clip->isOnStage())
      clip->advanceFrame();
  }
  onExitFrame.emit();
}

}  // namespace pf
