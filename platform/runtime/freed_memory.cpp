#include "platform/runtime/freed_memory.h"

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

}  // namespace pf
