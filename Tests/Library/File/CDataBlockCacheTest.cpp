/*
 * Checks a cache of shared data blocks keyed by chunk id: which block gives way when it is full,
 * how many it holds, how long evicted blocks live, what may be copied out, and how it behaves
 * under several threads. A lookup is not neutral: it marks the block as used and so changes the
 * next eviction, which makes the order of lookups and inserts matter in these tests.
 */
#include "Library/Source/File/DataBlock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
using Library::CChunkUid;
using Library::CDataBlockCache;
using Library::DataBlock;

// Makes a new 16-byte block on each call, so two blocks of one id can be told apart by their
// pointers.
std::shared_ptr<const DataBlock> Block(const CChunkUid& id)
{
    return std::make_shared<const DataBlock>(16, id);
}

// Goes through Lookup, so a block that is found also counts as used and gets another round.
bool Holds(CDataBlockCache& cache, const CChunkUid& id)
{
    return cache.Lookup(id).has_value();
}

TEST(CDataBlockCache, AFullCacheEvictsTheNextBlockInTurnNotUsedSinceTheHandPassedIt)
{
    CDataBlockCache cache(3);
    const CChunkUid a(1, 0), b(1, 1), c(1, 2), d(1, 3), e(1, 4);
    for (const CChunkUid& id : {a, b, c})
        cache.Insert(id, Block(id));

    // a was used: it gets another round, b goes.
    cache.Lookup(a);
    cache.Insert(d, Block(d));
    EXPECT_FALSE(Holds(cache, b));
    EXPECT_EQ(cache.GetCount(), 3u);

    // The hand goes on from there: c was used and gets another round; a, passed before, was not used since.
    cache.Lookup(c);
    cache.Insert(e, Block(e));
    EXPECT_FALSE(Holds(cache, a));
    for (const CChunkUid& id : {c, d, e})
        EXPECT_TRUE(Holds(cache, id));

    // Inserting a cached id keeps its block.
    const auto first = cache.Lookup(c);
    const auto again = Block(c);
    // Insert hands back the block it was given, although the cache keeps the earlier one, as the
    // lookup below shows.
    EXPECT_EQ(cache.Insert(c, again), again);
    EXPECT_EQ(cache.Lookup(c), first);
}

TEST(CDataBlockCache, HoldsExactlyItsCapacityWhateverItsShards)
{
    for (const size_t capacity : {size_t(1), size_t(64), size_t(100), CDataBlockCache::kMapBlocks, size_t(1500)})
    {
        SCOPED_TRACE(capacity);
        CDataBlockCache cache(capacity);
        for (uint32_t file = 1; file <= 3; ++file)
        {
            for (size_t index = 0; index < capacity; ++index)
            {
                const CChunkUid id(file, static_cast<int32_t>(index));
                cache.Insert(id, Block(id));
                // The block just inserted must be there even in a full cache: it may not be the
                // one that gives way.
                ASSERT_TRUE(Holds(cache, id));
            }
        }
        // Three files of capacity ids each went in, so a capacity of 64 saw 192 blocks and keeps
        // exactly 64.
        EXPECT_EQ(cache.GetCount(), capacity);
        cache.Clear();
        EXPECT_EQ(cache.GetCount(), 0u);
        EXPECT_FALSE(Holds(cache, CChunkUid(3, 0)));
    }

    // A capacity of 0 means no limit.
    CDataBlockCache unbounded(0);
    for (int32_t index = 0; index < 5000; ++index)
        unbounded.Insert(CChunkUid(1, index), Block(CChunkUid(1, index)));
    EXPECT_EQ(unbounded.GetCount(), 5000u);
}

TEST(CDataBlockCache, EvictedBlocksLiveOnWithTheirHolders)
{
    CDataBlockCache cache(1);
    const CChunkUid a(1, 0), b(1, 1);
    const auto held = cache.Insert(a, Block(a));
    // The returned pointer and the one passed in both end with this statement, which leaves the
    // cache as the only owner of b.
    std::weak_ptr<const DataBlock> dropped = cache.Insert(b, Block(b));
    // Evicts b from the single place. With no other owner it is destroyed, while a's first block
    // lives on through held.
    cache.Insert(a, Block(a));
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(held->ID(), a);
    EXPECT_EQ(held->Data().size(), 16u);
}

TEST(CDataBlockCache, CopiesOutOfAStoredBlockOnlyWhatLiesInIt)
{
    CDataBlockCache cache;
    const CChunkUid stored(1, 0);
    auto block = std::make_shared<DataBlock>(16, stored);
    for (uint8_t i = 0; i < 16; ++i)
        block->Fill()[i] = i;
    cache.Insert(stored, std::move(block));

    struct Case
    {
        CChunkUid id;
        uint32_t offset;
        size_t count;
        bool copied;
    };
    // A range may end exactly at 16: 10+6 fits, 10+7 does not, and 16+0 is an empty copy at the
    // end. 17+0 starts outside and is refused though it copies nothing. UINT32_MAX+1 would wrap to
    // 0 in 32 bits and must not pass as in range.
    for (const Case& c : {Case{stored, 0, 16, true}, Case{stored, 10, 6, true}, Case{stored, 16, 0, true},
                          Case{stored, 10, 7, false}, Case{stored, 17, 0, false}, Case{stored, UINT32_MAX, 1, false},
                          Case{CChunkUid(1, 1), 0, 1, false}})
    {
        // The filler lies outside the stored values 0 to 15, so a byte that was not copied is
        // noticed.
        std::vector<uint8_t> out(c.count, 0xEE);
        EXPECT_EQ(cache.CopyFrom(c.id, c.offset, out), c.copied) << c.offset << "+" << c.count;
        for (size_t i = 0; c.copied && i < c.count; ++i)
            EXPECT_EQ(out[i], c.offset + i);
    }
}

TEST(CDataBlockCache, ThreadsFindTheBlocksOfTheirIdsAndTheCountStaysWithinTheCapacity)
{
    constexpr size_t kCapacity = 1024;
    CDataBlockCache cache(kCapacity);
    std::atomic<int> wrong{0};
    // 3000 ids over 4 threads, each walking them in a stride of its own: far more ids than the cache holds.
    const auto walk = [&](int32_t stride)
    {
        for (int32_t step = 0; step < 20000; ++step)
        {
            // The strides share no factor with 1000, so each thread comes by all 3000 ids. The
            // product stays below 620000 and cannot overflow.
            const CChunkUid id(1 + step % 3, (step * stride) % 1000);
            const std::optional<std::shared_ptr<const DataBlock>> found = cache.Lookup(id);
            // Two threads may miss the same id together and both insert it; either block carries
            // the right id, which is all that is checked.
            const std::shared_ptr<const DataBlock> block = found ? *found : cache.Insert(id, Block(id));
            wrong += !(block->ID() == id);
        }
    };
    std::thread a(walk, 1), b(walk, 7), c(walk, 13), d(walk, 31);
    for (std::thread* thread : {&a, &b, &c, &d})
        thread->join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(cache.GetCount(), kCapacity);
}
}  // namespace
