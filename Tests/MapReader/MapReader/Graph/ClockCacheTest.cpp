/*
 * Checks a cache of settable capacity that evicts by the clock method: a lookup marks an entry as
 * used, and the hand, when room is needed, passes over marked entries and takes one without a
 * mark. Values are shared pointers, so the tests can tell by identity which value is held and by
 * weak pointers when it is let go.
 */
#include "MapReader/Source/MapReader/Graph/Internal/ClockCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Cache = MapReader::Detail::CClockCache<int, std::shared_ptr<int>>;

std::shared_ptr<int> Value(int value)
{
    return std::make_shared<int>(value);
}

// The keys of 0 to last - 1 the cache holds.
std::vector<int> Held(Cache& cache, int last)
{
    std::vector<int> held;
    for (int key = 0; key < last; ++key)
    {
        // Lookup marks what it finds as used, so calling Held also affects what is evicted next.
        if (cache.Lookup(key))
            held.push_back(key);
    }
    return held;
}

TEST(ClockCacheTest, AFullCacheEvictsTheValuesNotUsedSinceTheHandPassed)
{
    Cache cache(4);
    for (int key = 0; key < 4; ++key)
        cache.Insert(key, Value(key));
    // 0 and 2 are used: the hand spares them and takes 1, then 3.
    ASSERT_TRUE(cache.Lookup(0));
    ASSERT_TRUE(cache.Lookup(2));
    cache.Insert(10, Value(10));
    cache.Insert(11, Value(11));
    EXPECT_EQ(cache.GetCount(), 4u);
    EXPECT_EQ(Held(cache, 12), (std::vector<int>{0, 2, 10, 11}));
}

TEST(ClockCacheTest, TheFirstValueOfAKeyStaysAndARemovedEntryIsTakenAgain)
{
    Cache cache(2);
    const std::shared_ptr<int> first = Value(1);
    cache.Insert(1, first);
    cache.Insert(1, Value(100));
    EXPECT_EQ(cache.Lookup(1).value(), first);

    cache.Insert(2, Value(2));
    EXPECT_TRUE(cache.Remove(1));
    EXPECT_FALSE(cache.Remove(1));
    EXPECT_EQ(cache.GetCount(), 1u);
    // The removed entry is free, so 3 goes in without evicting 2, although 2 has not been looked
    // up since its insertion.
    cache.Insert(3, Value(3));
    EXPECT_EQ(Held(cache, 4), (std::vector<int>{2, 3}));
}

TEST(ClockCacheTest, CapacityGrowsWithoutLosingValuesAndShrinksByTheClock)
{
    Cache cache(2);
    cache.Insert(0, Value(0));
    cache.Insert(1, Value(1));
    cache.SetCapacity(1000);
    for (int key = 2; key < 1000; ++key)
        cache.Insert(key, Value(key));
    EXPECT_EQ(cache.GetCount(), 1000u);
    // These two lookups also mark 0 and 999 as used, which is why they outlast the other 998
    // values when the cache shrinks.
    EXPECT_EQ(*cache.Lookup(0).value(), 0);
    EXPECT_EQ(*cache.Lookup(999).value(), 999);

    cache.SetCapacity(2);
    EXPECT_EQ(Held(cache, 1000), (std::vector<int>{0, 999}));

    // Clear drops the values but not the capacity of 2, so the third insert below has to evict.
    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0u);
    cache.Insert(5, Value(5));
    cache.Insert(6, Value(6));
    cache.Insert(7, Value(7));
    EXPECT_EQ(cache.GetCount(), 2u);
}

// A released value outlives its entry only in the hands of its holders.
TEST(ClockCacheTest, EvictionAndClearReleaseTheValues)
{
    Cache cache(1);
    // The lambda's own pointers are gone after this statement, which leaves the cache as the sole
    // holder.
    const std::weak_ptr<int> evicted = [&] { auto value = Value(1); cache.Insert(1, value); return value; }();
    cache.Insert(2, Value(2));
    EXPECT_TRUE(evicted.expired());
    const std::weak_ptr<int> cleared = cache.Lookup(2).value();
    cache.Clear();
    EXPECT_TRUE(cleared.expired());
}
}  // namespace
