/*
 * Drives a cache of three strings by a clock that the test sets by hand, so eviction and expiry
 * come out the same on every run. Eviction follows the order of use, which SetAt and touching
 * lookups renew. Expiry goes by age and takes effect in RemoveAllExpired, while Lookup still finds
 * the old item.
 */
#include "Traffic/Source/Struct/LRUCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
class LRUCacheTest : public ::testing::Test
{
protected:
    uint32_t m_nNow = 1000;
    // The clock reads m_nNow through this, so m_nNow is declared first and has its value before
    // the cache exists.
    CLRUCache<int, std::string> m_cache{3, 1200000, [this] { return m_nNow; }};
};

TEST_F(LRUCacheTest, AFullCacheForgetsTheLeastRecentlyUsed)
{
    m_cache.SetAt(1, "a");
    m_cache.SetAt(2, "b");
    m_cache.SetAt(3, "c");
    std::string value;
    ASSERT_TRUE(m_cache.Lookup(1, value, /*touch=*/true));  // 2 is now the least recent
    m_cache.SetAt(3, "c2");                                  // replaces, evicts nothing
    EXPECT_EQ(m_cache.size(), 3u);
    // From oldest to newest use the order is now 2, 1, 3, so adding 4 pushes out 2.
    m_cache.SetAt(4, "d");
    EXPECT_FALSE(m_cache.Lookup(2, value, false));
    ASSERT_TRUE(m_cache.Lookup(3, value, false));
    EXPECT_EQ(value, "c2");
    m_cache.Lookup(1, value, /*touch=*/false);  // no renewal: 1 is the next victim
    m_cache.SetAt(5, "e");
    EXPECT_FALSE(m_cache.Lookup(1, value, false));
}

TEST_F(LRUCacheTest, ExpiredItemsAreFoundUntilTheSweep)
{
    EXPECT_EQ(m_cache.SweepPeriod(), 300000u);
    m_cache.SetAt(1, "a");
    m_cache.SetAt(2, "b");
    // An age of exactly 1200000 already counts as expired: the touch below renews 1, and the sweep
    // drops 2.
    m_nNow += 1200000;
    std::string value;
    EXPECT_TRUE(m_cache.Lookup(1, value, /*touch=*/true));  // expired, still there, and renewed
    m_cache.RemoveAllExpired();
    EXPECT_TRUE(m_cache.Lookup(1, value, false));
    EXPECT_FALSE(m_cache.Lookup(2, value, false));
    m_cache.clear();
    // Expiry across the wrap of the 32-bit tick.
    m_nNow = 0xFFFF0000u;
    m_cache.SetAt(3, "c");
    // The age is only 0xFF00, but 0xFFFF0000 + 1200000 wraps to 1134464; comparing the tick with
    // that sum would drop the item too early.
    m_nNow = 0xFFFFFF00u;
    m_cache.RemoveAllExpired();
    EXPECT_FALSE(m_cache.empty());
    m_nNow = 0xFFFF0000u + 1200000u;
    m_cache.RemoveAllExpired();
    EXPECT_TRUE(m_cache.empty());
}

TEST_F(LRUCacheTest, RemoveClearAndData)
{
    m_cache.Remove(9);
    m_cache.Reset();
    EXPECT_TRUE(m_cache.empty());
    m_cache.SetAt(1, "a");
    m_cache.SetAt(2, "b");
    m_cache.Remove(1);
    EXPECT_EQ(m_cache.GetData(), std::vector<std::string>{"b"});
    m_cache.clear();
    EXPECT_TRUE(m_cache.GetData().empty());
}
}  // namespace
