// TMC messages placed end to end on the built Monaco map, through the builder's synthetic location table: its
// chains follow the named main roads, one location per road, each direction covering its road that way.
#include "MapBuilder/Output/TmcLocations.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/TmcRoads.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Traffic/MonacoReferences.h"
#include "Traffic/Source/Struct/TrafficEntry.h"
#include "Traffic/Source/Tmc/TmcProcessor.h"
#include "Traffic/Support/TrafficMapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
using MapBuilder::SyntheticTmcLocationId;

using MorvaTest::kMonaco;

// Results are checked against the builder's own network. A location id leads through the map's
// facade to road objects, and m_roadAt turns their level-0 offsets back into indexes of network
// roads.
class MonacoTmcTest : public MorvaTest::TrafficMapFixture
{
protected:
    // The base sets up the manager before the map is loaded into it.
    void SetUp() override
    {
        MorvaTest::TrafficMapFixture::SetUp();
        Load(MorvaTest::Monaco().build, "mco");
        MapWriter::TmcEventTable events = SampleEvents();
        // Ties the synthetic country and table to the loaded map, so that messages with synthetic
        // locations can be resolved to it.
        events.countries[MapBuilder::kSyntheticTmcCountry][MapBuilder::kSyntheticTmcTable] = "mco";
        UseEvents(events);
        // roadOffsets gives the offset of each network road; the loop stores the inverse.
        const std::vector<uint32_t>& offsets = MorvaTest::Monaco().build.roadOffsets;
        for (uint32_t road = 0; road < offsets.size(); ++road)
            m_roadAt[offsets[road]] = road;
    }

    MapReader::CObjectId Location(uint32_t id) { return m_manager->Facade().RoadIdFromTmc(kMonaco, id); }
    // The ids of the chain that starts at this location, at most count of them. A shorter result
    // means that the chain ends earlier, which FirstChainOfThree uses as its test.
    std::vector<uint32_t> Path(uint32_t id, uint8_t count)
    {
        return TakeInTime(m_manager->Facade().GetTmcPathIds(Location(id), count));
    }
    // The network roads of a location, with their orientations.
    std::vector<std::pair<uint32_t, MapReader::ERoadOrientation>> Roads(uint32_t id)
    {
        // Stays empty when the location covers no road, as for the negative direction of a one-way
        // road. A road that is not in the network makes at() throw, which fails the test.
        std::vector<std::pair<uint32_t, MapReader::ERoadOrientation>> roads;
        for (const auto& [road, orientation] :
             TakeInTime(m_manager->Facade().GetRoadsForTmcFast(Location(id))).m_vecRoads)
            roads.emplace_back(m_roadAt.at(road->GetOldId()), orientation);
        return roads;
    }
    // The first location code whose positive chain reaches three locations.
    uint16_t FirstChainOfThree()
    {
        // Zero is not tried, so it is free to mean that no chain was found; the tests assert
        // against it before they use the code.
        for (uint32_t code = 1; code < 2000; ++code)
        {
            if (Path(SyntheticTmcLocationId(static_cast<uint16_t>(code), true), 3).size() == 3)
                return static_cast<uint16_t>(code);
        }
        return 0;
    }
    // The road's points in the direction of travel: A, B, C along the road and C, B, A against it.
    static std::vector<Library::LONGPOSITION> PointsOf(uint32_t road, bool along)
    {
        std::vector<Library::LONGPOSITION> points;
        for (const MapBuilder::GeoPoint& point : MorvaTest::Monaco().network.roads.at(road).points)
            points.push_back({point.x, point.y});
        if (!along)
            std::reverse(points.begin(), points.end());
        return points;
    }
    // A message with one event at one location. With an extent of 1 the test below expects an
    // entry of exactly one road.
    TmcProcessor::MessagePtr Message(uint32_t location)
    {
        auto message = std::make_shared<Traffic::CTmcMessage>(Traffic::TileId(1, kMonaco), kMonaco);
        Traffic::CTmcMessageParser::SetLocation(*message, location);
        message->m_nEventCode = 101;
        message->m_nExtent = 1;
        return message;
    }

    std::map<uint32_t, uint32_t> m_roadAt;  // network road by level-0 offset
};

TEST_F(MonacoTmcTest, ChainsFollowOneNamedMainRoadRoadByRoad)
{
    const uint16_t code = FirstChainOfThree();
    ASSERT_NE(code, 0) << "no chain of three locations on the map";
    const MapBuilder::RoadNetwork& network = MorvaTest::Monaco().network;
    const std::vector<uint32_t> chain = Path(SyntheticTmcLocationId(code, true), 3);
    std::vector<uint32_t> roads;
    for (const uint32_t id : chain)
    {
        const auto covered = Roads(id);
        ASSERT_EQ(covered.size(), 1u);
        EXPECT_EQ(covered[0].second, MapReader::OrientationSet);
        roads.push_back(covered[0].first);
    }
    // Neighbouring locations of a chain have consecutive codes, so the second is the first code
    // plus one in the same direction.
    EXPECT_EQ(chain[1], SyntheticTmcLocationId(code + 1, true));
    for (size_t i = 1; i < roads.size(); ++i)
    {
        // The network stores the roads of a way one after another, so a chain that starts at road
        // 40 goes on with 41 and 42.
        EXPECT_EQ(roads[i], roads[i - 1] + 1) << "the next road along the way";
        EXPECT_EQ(network.roads[roads[i]].way, network.roads[roads[0]].way);
    }
    // Checking the class and the name of the first road is enough, because the loop has shown that
    // the others belong to the same way.
    const MapBuilder::Road& first = network.roads[roads[0]];
    EXPECT_LE(first.attributes.roadClass, 3);
    EXPECT_FALSE(first.names.empty());
}

TEST_F(MonacoTmcTest, AMessageCoversItsRoadInTheDirectionItNames)
{
    const uint16_t code = FirstChainOfThree();
    ASSERT_NE(code, 0);
    // The positive location names the road, and both directions must then lead to this same one.
    const uint32_t road = Roads(SyntheticTmcLocationId(code, true)).at(0).first;
    for (const bool positive : {true, false})
    {
        SCOPED_TRACE(positive ? "positive" : "negative");
        const auto covered = Roads(SyntheticTmcLocationId(code, positive));
        // Only the negative direction may be missing. An empty positive one goes on and fails
        // below.
        if (!positive && covered.empty())
            continue;  // a one-way road has no negative location
        const TmcProcessor::EntryPtr entry = TakeInTime(TmcProcessor::Decode(Services(), Message(SyntheticTmcLocationId(code, positive))));
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->m_lstRoads.size(), 1u);
        EXPECT_EQ(m_roadAt.at(entry->m_lstRoads.front()->GetOldId()), road);
        // The road is the same both ways, so the order of the points is what shows the direction.
        EXPECT_EQ(entry->m_vecPolyline, PointsOf(road, positive));
        EXPECT_GT(entry->m_dDelay, 0) << "stationary traffic on a road of some length";
    }
}

TEST_F(MonacoTmcTest, AnotherTableReachesNoSyntheticLocation)
{
    const uint16_t code = FirstChainOfThree();
    ASSERT_NE(code, 0);
    const uint32_t synthetic = SyntheticTmcLocationId(code, true);
    // Replaces bits 16 to 23, the table, with 17 and keeps the rest: 0xCCTTLLLL becomes
    // 0xCC11LLLL. The test means something only while the synthetic table is not 17 itself.
    const uint32_t otherTable = (synthetic & ~0x00FF0000u) | (17u << 16);
    EXPECT_TRUE(Roads(otherTable).empty());
}
}  // namespace
