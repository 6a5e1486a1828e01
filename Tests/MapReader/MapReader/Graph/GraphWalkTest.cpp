#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"

#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Two maps joined at their border on graph level 2, each road an element record of the level's file:
//
//   deu: A(0,0) --road 10-- B(100,0) | aut: B(100,0) --road 20-- C(200,0)
//
// Each level-2 file holds, after 16 bytes of filler, the junction at the road's first end (16), the junction at its
// far end (21) and the road's record (26); both junctions at B say that they continue in the other map, and the
// level-2 connection blocks of both maps list B.
class GraphWalkTest : public MorvaTest::GraphMapFixture
{
protected:
    static constexpr uint32_t kFirstEnd = 16;
    static constexpr uint32_t kFarEnd = 21;
    static constexpr uint32_t kRoadRecord = 26;

    void BindMap(const std::string& iso, int32_t fromX, uint32_t road, bool borderAtFirstEnd)
    {
        MapWriter::GraphFile level2 = UpperGraphFile();
        for (const bool reversed : {false, true})
        {
            MapWriter::JunctionRecord junction;
            junction.level = 2;
            junction.continuesInOtherMap = reversed != borderAtFirstEnd;
            junction.roads = {{kRoadRecord, reversed}};
            EXPECT_EQ(level2.Append(MapWriter::EncodeJunctionRecord(junction)), reversed ? kFarEnd : kFirstEnd);
        }
        MapWriter::LxElementRecord record;
        record.pointA = kFirstEnd;
        record.pointB = kFarEnd;
        record.xA = fromX;
        record.xB = fromX + 100;
        record.road = road;
        record.endRoad = road;
        record.length = 100;
        EXPECT_EQ(level2.Append(MapWriter::EncodeLxElementRecord(record)), kRoadRecord);
        const int32_t border = static_cast<int32_t>(borderAtFirstEnd ? kFirstEnd : kFarEnd);
        const MapWriter::GraphFile g0 = GraphFileWithConnections(2, {{{100, 0, 0, border}}, {}});
        BindGraphMap(iso, {{0, g0.Content()}, {2, level2.Content()}});
    }

    // The roads in the order a breadth-first walk from the junction first drives them. A junction on the border is
    // a junction of each map, so junctions are told apart by position.
    std::vector<uint32_t> Walk(const Library::CIso& iso, uint32_t start)
    {
        MapReader::MapSignals signals;
        MapReader::CGraphReader reader;
        reader.Initialize(m_services, signals, std::make_shared<MapReader::CLxElementSource>());
        std::vector<uint32_t> roads;
        std::set<std::pair<int32_t, int32_t>> seen;
        std::deque<std::pair<Library::CIso, uint32_t>> next{{iso, start}};
        while (!next.empty())
        {
            MapReader::CAdjacentBufferStart key;
            key.m_iso = next.front().first;
            key.m_nOffset = static_cast<int32_t>(next.front().second);
            key.m_nGraphLevel = 2;
            next.pop_front();
            const MapReader::AdjacentBufferPtr junction = reader.GetAdjacentElements(key).GetValue();
            if (junction)
                seen.insert({junction->GetPosition().lX, junction->GetPosition().lY});
            for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
            {
                const CGraphElement& road = junction->GetRawElements()[i];
                if (seen.insert({road.GetToPosition().lX, road.GetToPosition().lY}).second)
                {
                    roads.push_back(road.m_nRoadOffset);
                    next.emplace_back(road.GetIso(), road.GetToPointOffset());
                }
            }
        }
        return roads;
    }
};

TEST_F(GraphWalkTest, WalkCrossesTheBorderIntoTheNeighbourWhenItIsLoaded)
{
    m_mapHeader.x = -10;
    m_mapHeader.y = -100;
    m_mapHeader.width = 300;
    m_mapHeader.height = 200;
    BindMap("deu", 0, 10, /*borderAtFirstEnd=*/false);
    EXPECT_EQ(Walk(Library::CIso("deu"), kFirstEnd), (std::vector<uint32_t>{10}));

    BindMap("aut", 100, 20, /*borderAtFirstEnd=*/true);
    EXPECT_EQ(Walk(Library::CIso("deu"), kFirstEnd), (std::vector<uint32_t>{10, 20}));
    EXPECT_EQ(Walk(Library::CIso("aut"), kFarEnd), (std::vector<uint32_t>{20, 10}));
}
}  // namespace
