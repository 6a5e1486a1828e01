#include "Root/Source/Containers/CCacheLRU.h"

#include <gtest/gtest.h>

namespace
{
using Cache = Root::CCacheLRU<int, int>;

// Full at 5 entries: the next Add trims to 3 first, dropping the two used longest ago, then adds.
TEST(CCacheLRU, AFullCacheIsTrimmedInOneBatchBeforeTheNextAdd)
{
    Cache cache(7, 5, 3, 4);
    bool cleared = true;
    for (int key = 0; key < 5; ++key)
        cache.Add(key, key * 10, &cleared);
    EXPECT_FALSE(cleared);
    cache.Cache(cache.Find(0));
    cache.Add(5, 50, &cleared);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(cache.GetCount(), 4u);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Find(2), nullptr);
    ASSERT_NE(cache.Find(0), nullptr);
    EXPECT_EQ(cache.Cache(cache.Find(0)), 0);
    EXPECT_EQ(cache.Oldest(), 3);
}

TEST(CCacheLRU, FindingLeavesTheOrderAndClearingTheBuckets)
{
    Cache cache(7, 3, 1, 4);
    cache.Add(1, 1, nullptr);
    cache.Add(2, 2, nullptr);
    EXPECT_NE(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Oldest(), 1);
    const size_t buckets = cache.GetBucketCount();
    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0u);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.GetBucketCount(), buckets);
}
}  // namespace
