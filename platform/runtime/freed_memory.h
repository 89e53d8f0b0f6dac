#pragma once
// Giving back to the system the memory that the allocator holds free. A screen's objects, parsed
// packages and rasters are freed by whichever thread made them; the C library keeps much of it in
// that thread's arena for reuse, so without this a long session's resident memory creeps up.
namespace pf {

// Returns the free memory of every arena to the system (glibc's malloc_trim; Bionic's M_PURGE from
// Android 9 on; nothing elsewhere).
// Takes a few milliseconds and locks each arena in turn: call it off the display thread.
void returnFreedMemory();

// Sets the C library's allocator up for a long session (glibc; nothing elsewhere, Bionic's
// allocator choosing its own arenas): at most two
// arenas for all threads, so that memory one thread frees is found again by the others instead of
// lying idle in an arena of its own, and blocks of kOwnMappingBytes and more mapped on their own,
// so that freeing one gives it back at once. Done once as the program loads, before main and any
// thread; a later call changes nothing.
void configureAllocator();

inline constexpr int kOwnMappingBytes = 1 << 20;

}  // namespace pf
