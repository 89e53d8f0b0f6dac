// The allocator is set up as the program loads: threads that allocate at once share at most two
// arenas (left to itself glibc makes up to eight per core, each keeping its own free memory), and
// large blocks are mapped on their own.
#include "platform/runtime/freed_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The address and thread sanitizers bring their own allocators, which glibc's settings do not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COOKING_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define COOKING_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#if defined(__GLIBC__) && !defined(COOKING_OWN_ALLOCATOR)
// The arenas glibc reports (one <heap> element each).
int arenaCount() {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  if (!out) return -1;
  malloc_info(0, out);
  std::fclose(out);
  std::string report(text, size);
  std::free(text);
  int count = 0;
  for (size_t at = report.find("<heap nr="); at != std::string::npos; at = report.find("<heap nr=", at + 1))
    ++count;
  return count;
}

TEST(FreedMemory, ThreadsAllocatingAtOnceShareAtMostTwoArenas) {
  std::atomic<bool> isGo{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      while (!isGo) std::this_thread::yield();
      for (int k = 0; k < 200000; ++k) std::free(std::malloc(16 + k % 2000));
    });
  }
  isGo = true;
  for (auto& t : threads) t.join();
  const int arenas = arenaCount();
  EXPECT_GE(arenas, 1);
  EXPECT_LE(arenas, 2);
  pf::returnFreedMemory();
}

// Left to itself glibc raises its mapping threshold to the largest mapped block freed (up to 32 MB),
// and every raster after it stays in an arena once freed.
TEST(FreedMemory, RasterSizedBlocksAreMappedOnTheirOwnAfterALargerOneWasFreed) {
  constexpr size_t kLarge = size_t(24) << 20, kRaster = size_t(4) << 20;
  void* large = std::malloc(kLarge);
  ASSERT_TRUE(large);
  std::memset(large, 1, kLarge);
  std::free(large);
  const size_t mappedBefore = mallinfo2().hblkhd;
  void* raster = std::malloc(kRaster);
  ASSERT_TRUE(raster);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kRaster);
  std::free(raster);
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);  // given back at once
}
#endif

}  // namespace
