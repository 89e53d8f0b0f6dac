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
  // Blocks from 1 MB up (rasters, pictures, parsed packages) are mapped on their own and go back to
  // the system when freed. Left to itself glibc raises this threshold to the largest block freed so
  // far (up to 32 MB), after which rasters were carved from the arenas and what a visit freed stayed
  // resident or not by chance: 20 MB either way from one visit to the next. From 128 KB up, every
  // small raster was a fresh mapping to fault in, and frames that open a dish took up to 20 ms.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

namespace {
// Before main: set later, it came too late for arenas that threads had already made.
[[maybe_unused]] const bool kIsAllocatorConfigured = (configureAllocator(), true);
}  // namespace

}  // namespace pf
