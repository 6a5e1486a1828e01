#include "Library/Source/File/Internal/CBlockSlotIndex.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Library::CChunkUid;
using Library::Detail::CBlockSlotIndex;

// Adds and removes ids at random against a plain map: removals shift the entries after them back, across the end
// of the table too, and the table grows; every id stays findable, every removed one is gone.
TEST(CBlockSlotIndex, FindsEveryIdAfterAnyMixOfAddsAndRemoves)
{
    for (const size_t presized : {size_t(0), size_t(8), size_t(64)})
    {
        SCOPED_TRACE(presized);
        CBlockSlotIndex index(presized);
        std::map<int32_t, uint32_t> model;
        uint32_t seed = 5;
        for (uint32_t step = 0; step < 4000; ++step)
        {
            seed = seed * 1664525u + 1013904223u;
            // Few distinct ids, so that adds and removes meet the same ones.
            const int32_t key = static_cast<int32_t>((seed >> 16) % 150);
            const CChunkUid id(7, key);
            const uint64_t spread = CBlockSlotIndex::Spread(id);
            if (model.count(key))
            {
                index.Remove(id, spread);
                model.erase(key);
            }
            else
            {
                index.Add(id, spread, step);
                model[key] = step;
            }
            for (int32_t other = 0; other < 150; ++other)
            {
                const CChunkUid otherId(7, other);
                const auto found = model.find(other);
                ASSERT_EQ(index.Find(otherId, CBlockSlotIndex::Spread(otherId)),
                          found == model.end() ? CBlockSlotIndex::kNone : found->second)
                    << "step " << step << ", id " << other;
            }
        }
        index.Clear();
        EXPECT_EQ(index.Find(CChunkUid(7, 0), CBlockSlotIndex::Spread(CChunkUid(7, 0))), CBlockSlotIndex::kNone);
    }
}
}  // namespace
