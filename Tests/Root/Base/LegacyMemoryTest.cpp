#include "Root/Source/Base/LegacyMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
constexpr size_t k4GiB = size_t{1} << 32;
}  // namespace

TEST(LegacyMemory, CallocReturnsClearedBytes)
{
    auto* bytes = static_cast<unsigned char*>(CMemCalloc(4, 8, "test"));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 32; ++i)
    {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    CMemFree(bytes, "test");
}

TEST(LegacyMemory, ReallocKeepsContents)
{
    char* block = static_cast<char*>(MemMalloc(4, "test"));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "abc", 4);
    block = static_cast<char*>(MemRealloc(block, 4096, "test"));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abc");
    block = static_cast<char*>(CMemRealloc(block, 8, "test"));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abc");
    MemFree(block, "test");
}

TEST(LegacyMemory, RequestsBeyond32BitsAreRefused)
{
    EXPECT_EQ(CMemMalloc(k4GiB, "test"), nullptr);
    EXPECT_EQ(MemMalloc(-1, "test"), nullptr);
    EXPECT_EQ(CMemCalloc(k4GiB / 2, 2, "test"), nullptr);
    // count * size wraps to 0 in size_t.
    EXPECT_EQ(CMemCalloc(std::numeric_limits<size_t>::max() / 2 + 1, 2, "test"), nullptr);

    // A refused reallocation leaves the block to its owner.
    char* block = static_cast<char*>(CMemMalloc(4, "test"));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "abc", 4);
    EXPECT_EQ(CMemRealloc(block, k4GiB, "test"), nullptr);
    EXPECT_EQ(MemRealloc(block, -5, "test"), nullptr);
    EXPECT_STREQ(block, "abc");
    CMemFree(block, "test");
}

TEST(LegacyMemory, FreeIgnoresNull)
{
    MemFree(nullptr, "test");
    CMemFree(nullptr, "test");
}
