/*
 * Checks the raw memory blocks that are chained through a link at their start. Creating a block
 * puts it in front of the caller's head pointer, and freeing the chain sets that pointer back to
 * null. A request whose total size reaches 4 GiB returns null and leaves the chain as it was.
 */
#include "Root/Source/Containers/CPlex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using Root::CPlex;

TEST(CPlex, ChainsBlocksNewestFirst)
{
    CPlex* head = nullptr;
    CPlex* first = CPlex::Create(head, 4, 8);
    CPlex* second = CPlex::Create(head, 4, 8);
    CPlex* third = CPlex::Create(head, 4, 8);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);

    EXPECT_EQ(head, third);
    EXPECT_EQ(third->GetNext(), second);
    EXPECT_EQ(second->GetNext(), first);
    EXPECT_EQ(first->GetNext(), nullptr);

    // The storage follows the link and holds count * elementSize bytes.
    EXPECT_EQ(static_cast<char*>(third->GetData()), reinterpret_cast<char*>(third) + sizeof(void*));
    // Writing all 32 bytes lets a memory checker notice a block that is too short.
    std::memset(third->GetData(), 0xAB, 4 * 8);

    CPlex::FreeDataChain(head);
    EXPECT_EQ(head, nullptr);
}

TEST(CPlex, FreeingAnEmptyChainDoesNothing)
{
    CPlex* head = nullptr;
    CPlex::FreeDataChain(head);
    EXPECT_EQ(head, nullptr);
}

TEST(CPlex, BlockOf4GiBIsRefusedAndChainKept)
{
    CPlex* head = nullptr;
    CPlex* block = CPlex::Create(head, 1, 16);
    ASSERT_NE(block, nullptr);

    // With the link, 2^31 * 2 bytes reach 4 GiB; 2^32 - 8 bytes of storage as well.
    EXPECT_EQ(CPlex::Create(head, 0x80000000u, 2), nullptr);
    // UINT32_MAX - 7 is 4294967288; an 8-byte link brings it to exactly 2^32, which would wrap to
    // 0 in 32 bits.
    EXPECT_EQ(CPlex::Create(head, 1, UINT32_MAX - 7), nullptr);
    EXPECT_EQ(head, block);

    CPlex::FreeDataChain(head);
}
