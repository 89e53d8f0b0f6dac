#pragma once
// The frame loop of the one display thread. Each frame: drain the queue (input, finished background
// work), fire due timers, emit enter-frame (global, then every object on the stage), advance playing
// clips. Drawing is the host's job after the frame.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/clock.h"

namespace pf {

class Runtime;

// A repeating timer on the runtime's clock. Ticks only between start and stop.
class Timer {
 public:
  Timer(Runtime& runtime, double intervalMs, int repeatCount = 0);  // 0 repeats forever
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void start();
  void stop();
  void reset();  // stop and clear the count
  bool isRunning() const { return isRunning_; }
  double nextDueMs() const { return nextDueMs_; }
  int currentCount() const { return count_; }
  Signal<> onTick;
  Signal<> onComplete;

 private:
  friend class Runtime;
  void fireIfDue(double nowMs);
  Runtime& runtime_;
  double intervalMs_;
  int repeatCount_;
  int count_ = 0;
  bool isRunning_ = false;
  double nextDueMs_ = 0;
};

// A runtime also sets the C library's allocator up for the process (see freed_memory.h).
struct RuntimeOptions {
  double frameRate = 60;
  int workerThreads = 2;
};

class Runtime {
 public:
  Runtime(Stage& stage, Clock& clock, RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Stage& stage() { return stage_; }
  const Clock& clock() const { return clock_; }
  double nowMs() const { return clock_.nowMs(); }
  double frameRate() const { return options_.frameRate; }
  double frameIntervalMs() const { return 1000.0 / options_.frameRate; }
  uint64_t frameNumber() const { return frameNumber_; }

  // Thread-safe: `work` runs on the display thread at the start of the next frame.
  void post(std::function<void()> work);
  // Runs `work` on a worker thread; the function it returns runs on the display thread afterwards.
  void runInBackground(std::function<std::function<void()>()> work);
  // Background jobs not yet finished (their results may not be posted yet).
  int pendingBackgroundJobs() const;
  // Blocks until the background jobs are done and their results posted. For tests and shutdown.
  void waitForBackgroundWork();

  // One frame on the display thread.
  void runFrame();
  // Work posted since the last frame (lets a host skip idle frames).
  bool hasPostedWork() const;
  // When the earliest running timer is next due on the clock, if any timer runs (lets a host
  // sleep until then).
  std::optional<double> nextTimerDueMs() const;

  // Emitted every frame before the objects' own enter-frame signals.
  Signal<> onEnterFrame;
  // Emitted after the frame's clips have advanced (tweens and gestures settle here).
  Signal<> onExitFrame;

  // Gives freed memory back to the system (see freed_memory.h) on a worker, `frames` frames from
  // now: long enough for what a screen drew to be let go of too. Asking again before then moves it.
  void returnFreedMemoryAfter(int frames);

  // Ends the session at the end of the frame; the host stops its loop.
  void requestQuit() { isQuitRequested_ = true; }
  bool isQuitRequested() const { return isQuitRequested_; }

 private:
  friend class Timer;
  void workerLoop();
  Stage& stage_;
  Clock& clock_;
  RuntimeOptions options_;
  uint64_t frameNumber_ = 0;
  bool isQuitRequested_ = false;
  int framesUntilMemoryReturn_ = -1;
  std::vector<Timer*> timers_;

  mutable std::mutex queueMutex_;
  std::deque<std::function<void()>> queue_;

  mutable std::mutex jobsMutex_;
  std::condition_variable jobsChanged_;
  std::deque<std::function<std::function<void()>()>> jobs_;
  int runningJobs_ = 0;
  bool isStopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace pf
