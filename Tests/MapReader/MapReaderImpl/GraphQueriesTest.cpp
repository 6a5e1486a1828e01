/*
 * Writes a map with a single two-way road, loads it and asks the facade which graph elements leave
 * each of the road's junctions. Road and junction records hold each other's offsets, so each test
 * builds the map twice: once to learn where the road lands, then again with that offset in the
 * junctions. Adjacent turns a junction offset into a finished request, and the tests compare the
 * elements seen from both ends.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Roads/SideData.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MorvaTest::RoadMaps::RoadMap;

// One two-way road between the junctions J and K of the level-0 graph; the road's record and both junction
// records point at each other.
class GraphQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    // Returns the map and, through the two references, the offsets its junctions got. The offset
    // passed as road must be the one the road record ends up at, so a first call with 0 serves
    // only to find it.
    static RoadMap Map(uint32_t road, uint32_t& junctionJ, uint32_t& junctionK)
    {
        MapWriter::GraphHeader header;
        header.levels.resize(5);
        MapWriter::GraphFile g0(MapWriter::EncodeGraphHeader(header));
        MapWriter::JunctionRecord junction;
        junction.x = 100000;
        junction.y = 4100000;
        // The flag beside the offset tells the ends apart: false at J, where the road starts, true
        // at K, where it ends.
        junction.roads = {{road, false}};
        junctionJ = g0.Append(MapWriter::EncodeJunctionRecord(junction));
        junction.x = 100300;
        junction.y = 4100200;
        junction.roads = {{road, true}};
        junctionK = g0.Append(MapWriter::EncodeJunctionRecord(junction));

        RoadMap map;
        map.united = false;
        MapWriter::Level0Block block;
        block.unitedRectangles = false;
        block.positions = MorvaTest::RoadMaps::AttributePositions();
        MapWriter::Level0Road record;
        record.first = {100000, 4100000};
        record.points = {{100100, 4100100}};
        // The junctions must be appended to the graph first, as their offsets exist only from then
        // on.
        record.fromPointOffset = junctionJ;
        record.toPointOffset = junctionK;
        block.roads = {record};
        map.level0[0] = block;
        map.graph = g0.Content();
        map.sideData = MapWriter::EncodeSideDataRecord({{0, 1}});  // junctions are read only beside a ".cof"
        return map;
    }

    // Waits for the answer, so callers get plain elements instead of a future.
    std::vector<MapReader::IGraphElement::Ptr> Adjacent(uint32_t junction, int32_t directionMode = 1)
    {
        MapReader::CAdjacentBufferStart start;
        start.m_iso = Library::CIso("deu");
        start.m_nOffset = static_cast<int32_t>(junction);
        start.m_nDirectionFilter = directionMode;
        Library::CFuture<std::vector<MapReader::IGraphElement::Ptr>> elements =
            m_manager->Facade().GetAdjacentElements(start);
        return TakeInTime(elements);
    }
};

TEST_P(GraphQueriesTest, TheFacadeWalksALevelZeroRoadFromEitherJunction)
{
    uint32_t junctionJ = 0;
    uint32_t junctionK = 0;
    // This build has junctions that point at road 0; only the offset of its road is kept.
    const uint32_t road = MorvaTest::RoadMaps::Level0RoadOffset(Map(0, junctionJ, junctionK), 0, 0);
    Load(Map(road, junctionJ, junctionK));

    const auto fromJ = Adjacent(junctionJ);
    ASSERT_EQ(fromJ.size(), 1u);
    EXPECT_EQ(fromJ[0]->GetUniqueId(), road);
    EXPECT_EQ(fromJ[0]->GetToPointOffset(), junctionK);
    EXPECT_EQ(fromJ[0]->GetToPosition(), Library::LONGPOSITION(100300, 4100200));
    EXPECT_EQ(fromJ[0]->GetRoadDirection(), MapReader::BothWays);
    EXPECT_GT(fromJ[0]->GetRoadLength(), 0.0);

    // Seen from K the same road leads back to J, with an equal length.
    const auto fromK = Adjacent(junctionK);
    ASSERT_EQ(fromK.size(), 1u);
    EXPECT_EQ(fromK[0]->GetToPointOffset(), junctionJ);
    EXPECT_DOUBLE_EQ(fromK[0]->GetRoadLength(), fromJ[0]->GetRoadLength());
    EXPECT_TRUE(Adjacent(junctionJ, 4).empty());  // closed roads only

    MapReader::CSDKMapReader& reader = m_manager->Facade();
    // The header has five levels, 0 to 4, so 5 is one past the last; "fra" is not loaded.
    EXPECT_FALSE(reader.LevelInterconnected(Library::CIso("deu"), 5));
    EXPECT_FALSE(reader.LevelInterconnected(Library::CIso("fra"), 0));
}

// Two requests of a junction whose filters leave the same roads open are answered with the same elements.
TEST_P(GraphQueriesTest, RequestsThatLeaveTheSameRoadsOpenShareTheJunctionsElements)
{
    uint32_t junctionJ = 0;
    uint32_t junctionK = 0;
    const uint32_t road = MorvaTest::RoadMaps::Level0RoadOffset(Map(0, junctionJ, junctionK), 0, 0);
    Load(Map(road, junctionJ, junctionK));

    const auto along = Adjacent(junctionJ, 1);
    const auto anyWay = Adjacent(junctionJ, 0);
    ASSERT_EQ(along.size(), 1u);
    ASSERT_EQ(anyWay.size(), 1u);
    // Compares the pointers themselves: a second, equal element would fail here.
    EXPECT_EQ(anyWay[0], along[0]);
    EXPECT_EQ(anyWay[0]->GetRoadDirection(), MapReader::BothWays);
    const auto fromK = Adjacent(junctionK, 0);
    ASSERT_EQ(fromK.size(), 1u);
    // The road is the same, but from K it runs the other way and needs an element of its own.
    EXPECT_NE(fromK[0], along[0]);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, GraphQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
