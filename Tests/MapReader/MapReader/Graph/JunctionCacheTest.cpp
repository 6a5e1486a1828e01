/*
 * Tests CJunctionCache by itself, with junctions built in memory. Lookup returns a copy of the
 * stored junction, or null on a miss, together with the cache's current generation. A reader
 * passes that generation back to Insert when its read is done, and a Clear in between makes it
 * stale, so the late result is dropped.
 */
#include "MapReader/Source/MapReader/Graph/JunctionCache.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using MapReader::CJunctionCache;

// A request for the junction at offset, or at secondary when offset is not positive.
MapReader::CAdjacentBufferStart Key(int32_t offset, int32_t secondary = -1)
{
    MapReader::CAdjacentBufferStart key;
    key.m_iso = Library::CIso("deu");
    key.m_nOffset = offset;
    key.m_nSecondaryOffset = secondary;
    return key;
}

MapReader::AdjacentBufferPtr JunctionWithOneRoad(int32_t offset)
{
    auto buffer = std::make_shared<CAdjacentBuffer>(Library::CIso("deu"), offset, 0);
    CGraphElement road;
    road.m_nRoadOffset = 100;
    buffer->AddRoad(road, 1, 1, 0);
    return buffer;
}

TEST(JunctionCacheTest, EveryRequestForTheJunctionGetsItsOwnCopyWhateverTheRoadAndFilters)
{
    CJunctionCache cache;
    const MapReader::AdjacentBufferPtr read = JunctionWithOneRoad(5);
    // Insert follows the order a reader uses: look up first, then store with the generation that
    // the lookup gave.
    cache.Insert(Key(5), read.get(), cache.Lookup(Key(5)).generation);

    MapReader::CAdjacentBufferStart entered = Key(5);
    entered.m_roadId = MapReader::CRoadIdImpl::Create(entered.m_iso, 100, MapReader::Lod(0));
    entered.m_vecExcludedRoads = {entered.m_roadId};
    entered.m_nDirectionFilter = 3;
    entered.m_bIgnoreProhibited = true;
    // All three keys name junction 5: the second differs only in how the junction is entered and
    // filtered, the third reaches it through the secondary offset because -1 is not positive.
    for (const MapReader::CAdjacentBufferStart& key : {Key(5), entered, Key(-1, 5)})
    {
        const MapReader::AdjacentBufferPtr copy = cache.Lookup(key).buffer;
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, read);
        EXPECT_EQ(copy->GetRoadsCount(), 1);
        // A copy handed out is the caller's to write to.
        copy->AddRoad(CGraphElement(), 1, 1, 0);
    }
    // Three copies have each gained a second road by now; the stored junction still has one.
    EXPECT_EQ(cache.Lookup(Key(5)).buffer->GetRoadsCount(), 1);
}

TEST(JunctionCacheTest, AnotherJunctionIsAMiss)
{
    CJunctionCache cache;
    cache.Insert(Key(5), JunctionWithOneRoad(5).get(), 0);
    // Each case changes a single field, so a hit would show that the field is missing from the
    // comparison.
    const std::vector<std::function<void(MapReader::CAdjacentBufferStart&)>> others = {
        [](auto& key) { key.m_nOffset = 6; },
        [](auto& key) { key.m_iso = Library::CIso("aut"); },
        [](auto& key) { key.m_nGraphLevel = 1; },
        [](auto& key) { key.m_bExcludeWalkways = false; },
    };
    for (size_t i = 0; i < others.size(); ++i)
    {
        MapReader::CAdjacentBufferStart key = Key(5);
        others[i](key);
        EXPECT_FALSE(cache.Lookup(key).buffer) << "case " << i;
    }
}

TEST(JunctionCacheTest, HoldsNothingEmptyNorAReadThatStartedBeforeAClear)
{
    CJunctionCache cache;
    cache.Insert(Key(5), nullptr, 0);
    EXPECT_EQ(cache.GetCount(), 0u);

    // Taken before the clear, as by a read that is still running when the maps change. The insert
    // with it is ignored, while the same insert with a fresh generation is kept.
    const uint64_t before = cache.Lookup(Key(5)).generation;
    cache.Clear();
    cache.Insert(Key(5), JunctionWithOneRoad(5).get(), before);
    EXPECT_FALSE(cache.Lookup(Key(5)).buffer);
    cache.Insert(Key(5), JunctionWithOneRoad(5).get(), cache.Lookup(Key(5)).generation);
    EXPECT_TRUE(cache.Lookup(Key(5)).buffer);
    cache.Clear();
    EXPECT_FALSE(cache.Lookup(Key(5)).buffer);
}
}  // namespace
