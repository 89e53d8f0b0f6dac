#include "platform/runtime/freed_memory.h"

// Any C library header defines __GLIBC__ where it is glibc; tested before one, it never is.
#include <cstdlib>

#if defined(__GLIBC__) || defined(__ANDROID__)
#include <malloc.h>
#endif

namespace pf {

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#elif defined(__ANDROID__) && __ANDROID_API__ >= 28
  // Bionic has no malloc_trim; from Android 9 on, M_PURGE asks its allocator for the same. Below,
  // its allocator gives freed pages back by itself after a short delay.
  mallopt(M_PURGE, 0);
#endif
}

void configureAllocator() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  // glibc's own mapping threshold is kept: mapping every block from 128 KB up on its own made the
  // frames that open a dish up to 20 ms (each raster a fresh mapping to fault in), against 9-12 ms.
#endif
}

namespace {
// Before main: set later, it came too late for arenas that threads had already made.
[[maybe_unused]] const bool kIsAllocatorConfigured = (configureAllocator(), true);
}  // namespace

}  // namespace pf
