#pragma once

#include <cstddef>

namespace MorvaTest
{
// The bytes the process holds on the heap now, without what the allocator keeps of freed memory: the sanitizer's
// figure in a sanitized build (its allocator replaces the C library's), the C library's otherwise.
//
//   const size_t before = MorvaTest::LiveHeapBytes();
//   Work();
//   EXPECT_LT(MorvaTest::LiveHeapBytes() - before, 4u << 20);
size_t LiveHeapBytes();
}  // namespace MorvaTest
