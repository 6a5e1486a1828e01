#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/MapVerifier.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/BuiltMaps/GridMapsFixture.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::GridMap;

// The grid's two maps loaded, read through the facade as the route search reads them. The part of the west map
// the turn restrictions use (rows 1 to 9, columns 1 to 6; ==== motorway, ---- other roads):
//
//   r9              c3
//   r8      c2 ---- c3 ---- c4          only c2r7 > c2r8 > c3r8 > c3r9
//   r7      c2
//   r4                      c5 ---- c6  no c5r3 > c5r4 > c6r4 > c6r3
//   r3 ========================== c5 == c6
//   r2  c1 ---- c2 ---- c4 ---- c5 ---- c6       no c2r1 > c2r2 > c1r2; only c4r2 > c5r2 > c6r2
//   r1          c2
class GridMapsTest : public MorvaTest::BuiltMaps::GridMapsFixture
{
protected:
    MapReader::ISDKMapReader& Reader() const { return m_manager->Facade(); }

    static MapReader::CAdjacentBufferStart Start(const GridMap& map, const std::string& place, uint8_t level)
    {
        MapReader::CAdjacentBufferStart start;
        start.m_iso = Library::CIso(map.code.c_str());
        start.m_nOffset = static_cast<int32_t>(map.Place(place).offsets.at(level));
        start.m_nGraphLevel = level;
        start.m_bIgnoreDirection = true;
        start.m_bIgnoreProhibited = true;
        start.m_bExcludeWalkways = false;
        start.m_nDirectionFilter = 0;
        return start;
    }

    MapReader::AdjacentBufferPtr Junction(const GridMap& map, const std::string& place, uint8_t level) const
    {
        return TakeInTime(Reader().GetAdjacentElementsOld(Start(map, place, level), nullptr));
    }

    // The roads of the junction as the search reads them, with their directions as stored.
    static std::vector<CGraphElement> Roads(const CAdjacentBuffer& junction)
    {
        std::vector<CGraphElement> roads;
        bool forward = false;
        bool backward = false;
        CGraphElement element;
        for (unsigned char i = 0; junction.GetGraphElement(i, forward, backward, true, element); ++i)
            roads.push_back(element);
        return roads;
    }

    static MapReader::CObjectId RoadId(const GridMap& map, const std::string& from, const std::string& to)
    {
        CGraphElement element;
        element.m_nRoadOffset = map.Road(from, to).id;
        element.SetIso(Library::CIso(map.code.c_str()));
        return element.GetRoadId();
    }

    // The sequences of the junction's prohibited manoeuvres that end with the road (begin with it when inverse),
    // each closed by an empty id.
    std::vector<MapReader::CObjectId> Manoeuvres(const std::string& at, const std::string& from, const std::string& to,
                                                 bool inverse) const
    {
        const GridMap& map = MorvaTest::BuiltMaps::SharedGridMaps().West();
        const MapReader::AdjacentBufferPtr junction = Junction(map, at, 0);
        const MapReader::ProhibitedManeuver::Ptr read = TakeInTime(Reader().GetProhibitedManeuver(
            junction->GetProhibitedOffset(), Library::CIso("deu"), RoadId(map, from, to), inverse));
        return read ? read->roadIds : std::vector<MapReader::CObjectId>{};
    }

    static std::vector<MapReader::CObjectId> Sequence(const std::vector<std::string>& places)
    {
        std::vector<MapReader::CObjectId> ids;
        for (size_t i = 0; i + 1 < places.size(); ++i)
            ids.push_back(RoadId(MorvaTest::BuiltMaps::SharedGridMaps().West(), places[i], places[i + 1]));
        ids.push_back(MapReader::CRoadIdImpl::CreateEmpty());
        return ids;
    }
};

TEST_F(GridMapsTest, CrossingsAreOnTheLevelsOfTheirLinesClassesLinkedUpAndDownWithRoadsInTheLevelsRange)
{
    // The highest level a place is on: its most important road's class 0 reaches level 4, class 3 level 1.
    const struct
    {
        const char* place;
        int top;
    } cases[] = {{"c3r6", 4}, {"c0r0", 3}, {"c1r1", 2}, {"c1r2", 2}, {"c2r2", 1}, {"westby.00", 0}};
    const GridMap& map = m_grid.West();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.place);
        const auto& offsets = map.Place(test.place).offsets;
        for (int level = 0; level < static_cast<int>(MapBuilder::kGraphLevels); ++level)
        {
            SCOPED_TRACE(level);
            ASSERT_EQ(offsets.at(level) != 0, level <= test.top);
            if (level > test.top)
                continue;
            const MapReader::AdjacentBufferPtr junction = Junction(map, test.place, static_cast<uint8_t>(level));
            ASSERT_TRUE(junction);
            EXPECT_EQ(junction->GetToUpLevelOffset(), level < test.top ? static_cast<int>(offsets.at(level + 1)) : -1);
            if (level > 0)
            {
                EXPECT_EQ(junction->GetToDownLevelOffset(), static_cast<int>(offsets.at(level - 1)));
            }
            const std::vector<CGraphElement> roads = Roads(*junction);
            EXPECT_FALSE(roads.empty());
            for (CGraphElement road : roads)
                EXPECT_TRUE(Reader().WorkElementInGraphRoadLevelRange(&road, static_cast<uint8_t>(level)));
        }
    }
    // A town street is out of the range of level 1, which the search therefore never climbs to from it.
    CGraphElement street = Roads(*Junction(map, "westby.00", 0)).front();
    EXPECT_FALSE(Reader().WorkElementInGraphRoadLevelRange(&street, 1));
    for (const char* code : {"deu", "aut"})
    {
        for (uint8_t level = 0; level < MapBuilder::kGraphLevels; ++level)
            EXPECT_TRUE(Reader().LevelInterconnected(Library::CIso(code), level)) << code << " level " << int{level};
    }
}

TEST_F(GridMapsTest, TheBorderJoinsTheRoadsOfBothMapsOnEveryLevelItsLineReaches)
{
    EXPECT_TRUE(TakeInTime(Reader().ExistOfflineMapConnection(Library::CIso("deu"), Library::CIso("aut"))));
    EXPECT_TRUE(TakeInTime(Reader().ExistOfflineMapConnection(Library::CIso("aut"), Library::CIso("deu"))));
    // Row 3 is a motorway of class 0 (levels 0 to 4), row 4 a secondary road (levels 0 and 1).
    for (const auto& [place, top] : {std::pair{"border.3", 4}, std::pair{"border.4", 1}})
    {
        for (int level = 0; level <= top; ++level)
        {
            SCOPED_TRACE(std::string(place) + " level " + std::to_string(level));
            const MapReader::AdjacentBufferPtr junction = Junction(m_grid.West(), place, static_cast<uint8_t>(level));
            ASSERT_TRUE(junction);
            EXPECT_TRUE(junction->IsConnectedToOtherMap());
            std::vector<std::string> maps;
            for (const CGraphElement& road : Roads(*junction))
                maps.push_back(road.GetIso().GetText());
            EXPECT_EQ(maps, (std::vector<std::string>{"deu", "aut"}));
        }
    }

    // The connection id of a road from the border: the border junction's level-0 offset in the road's own map.
    const MapReader::AdjacentBufferPtr junction = Junction(m_grid.West(), "border.4", 0);
    const std::vector<CGraphElement> roads = Roads(*junction);
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(TakeInTime(MapReader::SharedGraphReader().GetIDOfConnectionWithMap(roads[0], Library::CIso("aut"))),
              static_cast<int32_t>(m_grid.West().Place("border.4").offsets[0]));
    EXPECT_EQ(TakeInTime(MapReader::SharedGraphReader().GetIDOfConnectionWithMap(roads[1], Library::CIso("deu"))),
              static_cast<int32_t>(m_grid.East().Place("border.4").offsets[0]));
    EXPECT_EQ(TakeInTime(MapReader::SharedGraphReader().GetIDOfConnectionWithMap(
                  Roads(*Junction(m_grid.West(), "c7r4", 0)).front(), Library::CIso("aut"))),
              -1);
}

TEST_F(GridMapsTest, FerriesStayOnLevel0AndTheTruckLimitAndTheRoundaboutReadBack)
{
    const GridMap& map = m_grid.West();
    EXPECT_EQ(map.Place("ferry.port").offsets[1], 0u);
    const auto ferries = [&](const std::string& place)
    {
        std::vector<double> lengths;
        for (const CGraphElement& road : Roads(*Junction(map, place, 0)))
        {
            if (road.m_attributes.GetAttribute(MapReader::Ferry) != 0)
                lengths.push_back(road.GetLength());
        }
        return lengths;
    };
    const std::vector<double> line = ferries("ferry.port");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_GT(line[0], 25000);
    EXPECT_EQ(ferries("cycle.p").size(), 2u);
    EXPECT_EQ(ferries("cycle.q").size(), 2u);

    // Through the facade's elements, as the truck rules read a road's logistics record: on level 0 and on level 2,
    // whose element records carry it too, along the road and against it; the other roads have none.
    const uint32_t limited = map.Road("c1r6", "c1r7").id;
    for (const auto& [place, level] :
         {std::pair{"c1r6", 0}, std::pair{"c1r7", 0}, std::pair{"c1r6", 2}, std::pair{"c1r7", 2}})
    {
        SCOPED_TRACE(std::string(place) + " level " + std::to_string(level));
        int seen = 0;
        for (const MapReader::IGraphElement::Ptr& road :
             TakeInTime(Reader().GetAdjacentElements(Start(map, place, static_cast<uint8_t>(level)))))
        {
            const std::shared_ptr<MapReader::ILogisticInfo> logistics = TakeInTime(road->GetLogisticInfo());
            EXPECT_EQ(logistics != nullptr, road->GetUniqueId() == limited) << road->GetUniqueId();
            if (!logistics)
                continue;
            ++seen;
            EXPECT_EQ(logistics->GetDimensionalRestriction(MapReader::LogisticAttribute::TotalWeight), 7500u);
            EXPECT_EQ(logistics->GetDimensionalRestriction(MapReader::LogisticAttribute::Height), 3500u);
        }
        EXPECT_EQ(seen, 1);
    }

    // The ring is one-way anticlockwise: from n it leads to w, and comes from e.
    std::vector<std::string> ring;
    for (const CGraphElement& road : Roads(*Junction(map, "roundabout.n", 0)))
    {
        if (road.m_attributes.GetAttribute(MapReader::RoundAbout) == 0)
            continue;
        const bool along = road.m_attributes.GetAttribute(MapReader::PosDirection) != 0;
        const bool against = road.m_attributes.GetAttribute(MapReader::NegDirection) != 0;
        ring.push_back(std::to_string(along) + std::to_string(against) +
                       (road.m_nRoadOffset == map.Road("roundabout.n", "roundabout.w").id ? " to w" : " from e"));
    }
    EXPECT_EQ(ring, (std::vector<std::string>{"10 to w", "10 from e"}));
}

TEST_F(GridMapsTest, EveryKindOfTurnRestrictionReadsBackWhereTheSearchAsksForIt)
{
    // No left turn via a node: entering c2r2-c1r2 after c2r1-c2r2.
    EXPECT_EQ(Manoeuvres("c2r2", "c2r2", "c1r2", false), Sequence({"c2r1", "c2r2"}));
    // Only straight on via a node: every other way out after c4r2-c5r2, the U-turn too; not straight on.
    for (const char* other : {"c5r1", "c5r3", "c4r2"})
        EXPECT_EQ(Manoeuvres("c5r2", "c5r2", other, false), Sequence({"c4r2", "c5r2"})) << other;
    EXPECT_EQ(Manoeuvres("c5r2", "c5r2", "c6r2", false), std::vector<MapReader::CObjectId>{});
    // No U-turn over a via way: where the last road is entered, and for a backward search where the first is.
    EXPECT_EQ(Manoeuvres("c6r4", "c6r4", "c6r3", false), Sequence({"c5r3", "c5r4", "c6r4"}));
    EXPECT_EQ(Manoeuvres("c5r4", "c5r3", "c5r4", true), Sequence({"c5r4", "c6r4", "c6r3"}));
    // Only on over a via way.
    EXPECT_EQ(Manoeuvres("c3r8", "c3r8", "c4r8", false), Sequence({"c2r7", "c2r8", "c3r8"}));
    EXPECT_EQ(Manoeuvres("c3r8", "c3r8", "c3r9", false), std::vector<MapReader::CObjectId>{});

    // The search looks for manoeuvres only on roads marked as ending one.
    const GridMap& map = m_grid.West();
    for (const CGraphElement& road : Roads(*Junction(map, "c2r2", 0)))
        EXPECT_EQ(road.m_attributes.GetAttribute(MapReader::Prohibited) != 0,
                  road.m_nRoadOffset == map.Road("c2r2", "c1r2").id)
            << road.m_nRoadOffset;
}
// Each map alone passes the builder's own verification: every road, junction, level link and restriction, as the
// engine reads them.
TEST(GridMapsBuildTest, EachMapPassesTheBuildersVerificationAndTheBuildIsTheSameEveryTime)
{
    const MorvaTest::BuiltMaps::GridMaps& grid = MorvaTest::BuiltMaps::SharedGridMaps();
    const MorvaTest::BuiltMaps::GridMaps again = MorvaTest::BuiltMaps::BuildGridMaps();
    for (size_t side = 0; side < grid.maps.size(); ++side)
    {
        const GridMap& map = grid.maps[side];
        SCOPED_TRACE(map.code);
        EXPECT_EQ(again.maps[side].build.folder.files.files, map.build.folder.files.files);
        const MorvaTest::TempFolder storage;
        const MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
        EXPECT_EQ(MapBuilder::VerifyMap(staged.DataRoot(), map.network, {}, {}, {}, map.build),
                  std::vector<std::string>{});
    }
}
}  // namespace
