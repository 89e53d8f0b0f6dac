#pragma once
// How many processors this process may run on: its affinity mask (taskset, a container's cpuset),
// not the machine's count, which std::thread::hardware_concurrency reports whatever the mask.
namespace pf {

// The processors in the calling thread's affinity mask, or the hardware threads where the system
// has no such mask; at least 1.
int usableProcessorCount();

// Lowers the calling thread's scheduling priority (nice 10 where the system has per-thread nice
// values): background work that may use every processor yields to the display thread.
void lowerThisThreadsPriority();

}  // namespace pf
