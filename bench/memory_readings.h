#pragma once
// The process's memory as the memory benchmarks read it.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace bench {

// The heap's bytes in use (the allocator's own count, blocks mapped on their own included).
inline double heapInUseMegabytes() {
  struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Resident memory, from /proc/self/statm.
inline double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
