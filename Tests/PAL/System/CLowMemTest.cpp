/*
 * These tests pin down the contract of the static memory wrappers: heap blocks, block operations,
 * the free-memory query and the statistics calls. Expected results are written out as exact bytes,
 * so an edge case such as overlap or a zero count shows as a plain mismatch. The free-memory
 * figure is tested twice, once against the running machine and once through the pure conversion
 * FreeRamFromHost with chosen inputs. The last test covers the owning scratch buffer and its
 * global instance.
 */
#include "PAL/System/CLowMem.h"

#include "PAL/System/CTempMem.h"
#include "PAL/System/Internal/FreeRam.h"

#include <gtest/gtest.h>

#include <sys/sysinfo.h>

#include <array>
#include <cstring>

TEST(CLowMem, ReallocKeepsTheContents)
{
    auto* block = static_cast<char*>(CLowMem::MemMalloc(8));
    ASSERT_NE(block, nullptr);
    // Eight bytes take in the seven characters and the terminator, which the string comparison
    // after the reallocation relies on.
    CLowMem::MemCpy(block, "morva!!", 8);

    // The block may move, so from here on only the returned pointer is used and freed.
    auto* grown = static_cast<char*>(CLowMem::MemRealloc(block, 1 << 20));
    ASSERT_NE(grown, nullptr);
    EXPECT_STREQ(grown, "morva!!");
    CLowMem::MemFree(grown);
    CLowMem::MemFree(nullptr);
}

TEST(CLowMem, BlockOperations)
{
    std::array<char, 8> buffer{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    // Bytes 0 to 3 land on 2 to 5. A plain forward copy would read bytes it had already
    // overwritten and give "abababgh".
    EXPECT_EQ(CLowMem::MemMove(buffer.data() + 2, buffer.data(), 4), buffer.data() + 2);  // overlapping
    EXPECT_EQ(std::string(buffer.data(), 8), "ababcdgh");

    EXPECT_EQ(CLowMem::MemSet(buffer.data(), 'x', 3), buffer.data());
    EXPECT_EQ(std::string(buffer.data(), 8), "xxxbcdgh");
    EXPECT_EQ(CLowMem::MemClr(buffer.data() + 7, 1), buffer.data() + 7);
    EXPECT_EQ(buffer[7], '\0');

    EXPECT_LT(CLowMem::MemCmp("abc", "abd", 3), 0);
    EXPECT_GT(CLowMem::MemCmp("abd", "abc", 3), 0);
    EXPECT_EQ(CLowMem::MemCmp("abc", "abd", 2), 0);
}

// Empty buffers often come as null pointers; the C library's functions must not see them.
TEST(CLowMem, EmptyBlockOperationsAcceptNull)
{
    EXPECT_EQ(CLowMem::MemCpy(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CLowMem::MemMove(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CLowMem::MemSet(nullptr, 1, 0), nullptr);
    EXPECT_EQ(CLowMem::MemClr(nullptr, 0), nullptr);
    EXPECT_EQ(CLowMem::MemCmp(nullptr, nullptr, 0), 0);
}

TEST(CLowMem, FreeRamIsWithinTheMachinesMemory)
{
    struct sysinfo info
    {
    };
    ASSERT_EQ(sysinfo(&info), 0);
    // totalram counts units of mem_unit bytes, so the product is formed in 64 bits.
    const uint64_t total = static_cast<uint64_t>(info.totalram) * info.mem_unit;

    const uint32_t freeRam = CLowMem::MemGetFreeRam(false);
    EXPECT_GT(freeRam, 0u);
    EXPECT_LE(freeRam, total);
}

TEST(CLowMem, FreeRamSaturatesAndFallsBack)
{
    constexpr uint64_t kGiB = 1ull << 30;
    struct Case
    {
        // An empty optional means no answer and selects the fixed fallback, while a real 0 is
        // passed through as 0.
        std::optional<uint64_t> host;
        uint32_t expected;
    };
    const Case cases[] = {
        {std::nullopt, 33554432u},  // the host did not answer
        {0, 0},
        {kGiB, static_cast<uint32_t>(kGiB)},
        {4 * kGiB - 1, 0xFFFFFFFFu},
        {4 * kGiB, 0xFFFFFFFFu},  // would wrap to 0 in 32 bits
        {5 * kGiB, 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.host ? std::to_string(*c.host) : "no answer");
        EXPECT_EQ(FreeRamFromHost(c.host), c.expected);
    }
}

TEST(CLowMem, StatMarkersRecordNothing)
{
    CLowMem::MemStatStart("draw");
    EXPECT_TRUE(CLowMem::MemStatEnd("draw"));

    struct Case
    {
        CLowMem::EMemStatType type;
        // How many leading elements of each output array the call sets to zero; those after them
        // must stay untouched.
        int zeroed;
    };
    for (const Case c : {Case{CLowMem::EMemStatType::Detailed, 3}, Case{CLowMem::EMemStatType::Summary, 1}})
    {
        SCOPED_TRACE(c.zeroed);
        std::array<uint32_t, 4> first;
        std::array<uint32_t, 4> second;
        std::array<int32_t, 4> third;
        // Nonzero fill values make a cleared element distinguishable from one that was never
        // written.
        first.fill(7);
        second.fill(7);
        third.fill(-7);
        EXPECT_TRUE(CLowMem::MemStatGet("draw", c.type, first.data(), second.data(), third.data()));
        for (int i = 0; i < 4; ++i)
        {
            const bool zeroed = i < c.zeroed;
            EXPECT_EQ(first[i], zeroed ? 0u : 7u) << i;
            EXPECT_EQ(second[i], zeroed ? 0u : 7u) << i;
            EXPECT_EQ(third[i], zeroed ? 0 : -7) << i;
        }
    }
    // Each output pointer may be null.
    EXPECT_TRUE(CLowMem::MemStatGet("draw", CLowMem::EMemStatType::Detailed, nullptr, nullptr, nullptr));
}

TEST(CTempMem, ReleasesItsBuffer)
{
    // The global has to be empty here, so no earlier test in the same process may leave a buffer
    // in it.
    EXPECT_EQ(_gTempMem.m_uSize, 0u);
    EXPECT_EQ(_gTempMem.m_pBuffer, nullptr);

    CTempMem scratch;
    scratch.m_pBuffer = CLowMem::MemMalloc(64);
    scratch.m_uSize = 64;
    // the leak checker at exit fails the run if the destructor keeps it
}
