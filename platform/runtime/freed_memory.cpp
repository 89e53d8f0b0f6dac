#include "platform/runtime/freed_memory.h"

// Any C library header defines __GLIBC__ where it is glibc; tested before one, it never is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pf {

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void configureAllocator() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

namespace {
// Before main: set later, the settings came too late for arenas that threads had already made, and
// for the thresholds glibc had already raised on freeing a large block (a font file, a parsed
// document), and runs kept megabytes of free memory resident.
[[maybe_unused]] const bool kIsAllocatorConfigured = (configureAllocator(), true);
}  // namespace

}  // namespace pf
