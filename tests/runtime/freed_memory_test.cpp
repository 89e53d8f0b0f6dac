// The allocator is set up as the program loads: blocks from 128 KB up stay mapped on their own,
// even after a large block was freed (which raises glibc's own threshold when it is left to itself).
#include "platform/runtime/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The address sanitizer brings its own allocator, which glibc's settings do not reach.
#if defined(__SANITIZE_ADDRESS__)
#define COOKING_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COOKING_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#if defined(__GLIBC__) && !defined(COOKING_OWN_ALLOCATOR)
size_t mappedBytes() {
  return mallinfo2().hblkhd;
}

TEST(FreedMemory, LargeBlocksStayMappedOnTheirOwnAfterALargerOneWasFreed) {
  void* large = std::malloc(size_t(8) << 20);
  ASSERT_NE(large, nullptr);
  static_cast<char*>(large)[0] = 1;
  std::free(large);
  const size_t before = mappedBytes();
  void* block = std::malloc(size_t(300) << 10);
  ASSERT_NE(block, nullptr);
  EXPECT_GE(mappedBytes() - before, size_t(300) << 10);
  std::free(block);
  EXPECT_EQ(mappedBytes(), before);
  pf::returnFreedMemory();
}
#endif

}  // namespace
