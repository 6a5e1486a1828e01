/*
 * Pins down the rules of CAdjacencyCache: who leaves when it is full, which insert wins for a key,
 * how capacity grows and how listed elements are shared. A generation number runs through most of
 * it: Lookup hands it out, and Insert, KeepListed and FindShared take it back, so that work begun
 * before a Clear is recognised as stale. Elements can be kept only for a request that already has
 * an entry, so Insert comes before KeepListed.
 */
#include "MapReader/Source/MapReader/Graph/AdjacencyCache.h"

#include "MapReader/Source/MapReader/Graph/GraphElementImpl.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CAdjacencyCache;

// Sets only the country and the offset. Two calls with the same offset give equal keys, and a test
// changes one more field to get a different request at the same junction.
MapReader::CAdjacentBufferStart Key(int32_t offset)
{
    MapReader::CAdjacentBufferStart key;
    key.m_iso = Library::CIso("deu");
    key.m_nOffset = offset;
    return key;
}

// Each call makes a new object, so comparing pointers shows which insert the cache kept.
MapReader::AdjacentBufferPtr Junction(int32_t offset)
{
    return std::make_shared<CAdjacentBuffer>(Library::CIso("deu"), offset, 0);
}

TEST(AdjacencyCacheTest, FullCacheEvictsTheLeastRecentlyUsedJunction)
{
    CAdjacencyCache cache;
    // A new cache accepts generation 0, so tests that never clear can pass 0 without asking Lookup
    // for it.
    for (int32_t offset = 1; offset <= static_cast<int32_t>(CAdjacencyCache::kCapacity); ++offset)
        cache.Insert(Key(offset), Junction(offset), 0);
    ASSERT_EQ(cache.GetCount(), CAdjacencyCache::kCapacity);
    // A lookup counts as use. Key 1 was inserted first and would be the next to go; after this
    // call key 2 is the oldest and makes way for 9999.
    ASSERT_TRUE(cache.Lookup(Key(1)).buffer);  // now the most recent

    cache.Insert(Key(9999), Junction(9999), 0);
    EXPECT_EQ(cache.GetCount(), CAdjacencyCache::kCapacity);
    EXPECT_TRUE(cache.Lookup(Key(1)).buffer);
    EXPECT_FALSE(cache.Lookup(Key(2)).buffer);
    EXPECT_TRUE(cache.Lookup(Key(9999)).buffer);
}

TEST(AdjacencyCacheTest, FirstJunctionStaysButAJunctionReplacesAnEmptyEntry)
{
    CAdjacencyCache cache;
    const MapReader::AdjacentBufferPtr first = Junction(5);
    cache.Insert(Key(5), first, 0);
    cache.Insert(Key(5), Junction(5), 0);
    EXPECT_EQ(cache.Lookup(Key(5)).buffer, first);

    // A null buffer is stored as an entry of its own. Lookup gives a null buffer for it just as
    // for an absent key, so only the count of 2 shows that it is there.
    cache.Insert(Key(6), nullptr, 0);
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_FALSE(cache.Lookup(Key(6)).buffer);
    const MapReader::AdjacentBufferPtr later = Junction(6);
    cache.Insert(Key(6), later, 0);
    EXPECT_EQ(cache.Lookup(Key(6)).buffer, later);
}

TEST(AdjacencyCacheTest, ReadThatStartedBeforeAClearIsNotStored)
{
    CAdjacencyCache cache;
    // The lookup misses but still reports the current generation, which a reader takes along
    // before it starts reading.
    const uint64_t before = cache.Lookup(Key(5)).generation;
    cache.Clear();
    cache.Insert(Key(5), Junction(5), before);
    EXPECT_EQ(cache.GetCount(), 0u);
    // The same key goes in once the generation is current, so it was the old generation that kept
    // it out before.
    cache.Insert(Key(5), Junction(5), cache.Lookup(Key(5)).generation);
    EXPECT_EQ(cache.GetCount(), 1u);
}
// Each graph file read from makes room for its junctions once, up to the most the cache holds; a clear forgets them.
TEST(AdjacencyCacheTest, GrowsWithTheGraphFilesReadUntilCleared)
{
    CAdjacencyCache cache;
    constexpr uint64_t kCityFile = 100000;
    cache.Fit(Key(1), kCityFile);
    // Another offset in the same graph file adds no room; otherwise the capacity would be twice
    // the quotient checked below.
    cache.Fit(Key(2), kCityFile);
    EXPECT_EQ(cache.GetCapacity(), kCityFile / CAdjacencyCache::kGraphBytesPerEntry);
    // One junction more than the initial capacity goes in, and all of them stay, so the growth
    // takes effect on eviction too.
    for (int32_t offset = 1; offset <= static_cast<int32_t>(CAdjacencyCache::kCapacity) + 1; ++offset)
        cache.Insert(Key(offset), Junction(offset), 0);
    EXPECT_EQ(cache.GetCount(), CAdjacencyCache::kCapacity + 1);

    // A different graph level counts as another file. Its size of 1 << 30 bytes would ask for more
    // entries than allowed, so the capacity stops at kMaxCapacity.
    MapReader::CAdjacentBufferStart otherLevel = Key(1);
    otherLevel.m_nGraphLevel = 1;
    cache.Fit(otherLevel, uint64_t{1} << 30);
    EXPECT_EQ(cache.GetCapacity(), CAdjacencyCache::kMaxCapacity);

    cache.Clear();
    EXPECT_EQ(cache.GetCapacity(), CAdjacencyCache::kCapacity);
}

// A junction's requests that leave the same roads open share the elements one of them kept, while an entry keeps
// them and until a clear; other open roads or another junction find nothing.
TEST(AdjacencyCacheTest, ListedElementsAreSharedByTheJunctionsRequestsForTheSameOpenRoads)
{
    CAdjacencyCache cache;
    const uint64_t generation = cache.Lookup(Key(5)).generation;
    CAdjacencyCache::OpenRoads open{};
    open[0] = 3;
    open[2] = 1;
    // Same junction, different request: the flag makes this a separate key with its own entry, yet
    // it can find elements kept under Key(5).
    MapReader::CAdjacentBufferStart other = Key(5);
    other.m_bIgnoreProhibited = true;
    cache.Insert(Key(5), Junction(5), generation);
    cache.Insert(other, Junction(5), generation);

    auto elements = std::make_shared<CAdjacencyCache::ElementBlock>();
    cache.KeepListed(Key(5), open, elements, generation);
    EXPECT_EQ(cache.LookupListed(Key(5)).elements, elements);
    EXPECT_EQ(cache.FindShared(other, open, generation), elements);
    CAdjacencyCache::OpenRoads fewer = open;
    fewer[2] = 0;
    EXPECT_FALSE(cache.FindShared(other, fewer, generation));
    EXPECT_FALSE(cache.FindShared(Key(6), open, generation));
    // A generation other than the current one finds nothing, even though the junction and the open
    // roads match.
    EXPECT_FALSE(cache.FindShared(other, open, generation + 1));

    // Not kept for a request the cache does not hold, so not offered either.
    MapReader::CAdjacentBufferStart unheld = Key(5);
    unheld.m_nDirectionFilter = 2;
    CAdjacencyCache::OpenRoads along{};
    along[0] = 1;
    // The test holds this block itself, so the miss below cannot come from the elements having
    // expired.
    const auto unheldElements = std::make_shared<CAdjacencyCache::ElementBlock>();
    cache.KeepListed(unheld, along, unheldElements, generation);
    EXPECT_FALSE(cache.FindShared(other, along, generation));

    cache.Clear();
    // The generation is fetched anew after the clear, so the miss shows that the listing is gone
    // and not merely that the number is stale.
    EXPECT_FALSE(cache.FindShared(other, open, cache.Lookup(other).generation));
    EXPECT_FALSE(cache.LookupListed(Key(5)).elements);
}

// A listing whose elements nobody keeps any longer is replaced by the next one kept for the same open roads.
TEST(AdjacencyCacheTest, ListingWhoseElementsWentGivesWayToTheNext)
{
    CAdjacencyCache cache;
    const uint64_t generation = cache.Lookup(Key(5)).generation;
    const CAdjacencyCache::OpenRoads open{1};
    cache.Insert(Key(5), Junction(5), generation);
    // The temporary is the test's only reference to this block and ends with the statement,
    // leaving a listing without elements for the next call to replace.
    cache.KeepListed(Key(5), open, std::make_shared<CAdjacencyCache::ElementBlock>(), generation);
    auto later = std::make_shared<CAdjacencyCache::ElementBlock>();
    cache.KeepListed(Key(5), open, later, generation);
    EXPECT_EQ(cache.LookupListed(Key(5)).elements, later);
    EXPECT_EQ(cache.FindShared(Key(5), open, generation), later);
}
}  // namespace
