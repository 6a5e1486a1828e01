/*
 * Checks how a traffic location is turned into roads, points and bounds, and how its chain of
 * following locations is read. TmcMap builds a map whose traffic file holds good and deliberately
 * damaged records. The tests load it, wrap a location number in a road id and pass that id to the
 * reader, whose answers arrive as futures. A location that cannot be found gives an empty answer,
 * whereas damaged data gives a failed future.
 */
#include "MapReader/Source/MapReaderImpl/TmcQueries.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using MapReader::CObjectId;
using MapReader::CTmcRoads;
using MapReader::ERoadOrientation;
using MapReader::OrientationClear;
using MapReader::OrientationSet;
using MorvaTest::RoadMaps::RoadMap;
using Ids = std::vector<uint32_t>;

using MorvaTest::kGermany;
// The low 16 bits are the number after the plus sign: 0x3039 is 12345. TmcMap writes the locations
// in this order, which makes kNoRoads record 1.
constexpr uint32_t kThreeRoads = 0x1D013039;   // D01+12345, its next location kNoRoads
constexpr uint32_t kNoRoads = 0x1D01303A;      // D01+12346: a rectangle and points, no roads
constexpr uint32_t kNoDetail = 0x1D01303B;     // D01+12347: no detail block
constexpr uint32_t kLyingRoad = 0x1D01303C;    // D01+12348: a road offset past the level file
constexpr uint32_t kLyingDetail = 0x1D01303D;  // D01+12349: more points than its block holds
const Library::LONGRECT kBounds(100000, 4100010, 100010, 4100000);

// Germany with three short roads and a traffic file of locations over them.
RoadMap TmcMap()
{
    RoadMap map;
    // The block is placed before word is used, because word looks up the road offsets in this map.
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block(
        {MorvaTest::RoadMaps::ShortRoad(), MorvaTest::RoadMaps::ShortRoad(), MorvaTest::RoadMaps::ShortRoad()});
    const auto word = [&map](size_t road, bool orientation)
    { return MapWriter::TrafficRoadWord(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, road), orientation); };
    // The roads are listed as 2, 0, 1 with mixed orientations, so a result sorted by offset or
    // stripped of its flags would be noticed.
    const MapWriter::TrafficDetail three{{100000, 4100010, 100010, 4100000},
                                         {word(2, true), word(0, false), word(1, true)},
                                         {{100000, 4100000}, {100010, 4100010}},
                                         {},
                                         {}};
    MapWriter::TrafficDetail none = three;
    none.roadWords.clear();
    MapWriter::TrafficDetail lyingRoad = three;
    // A valid word followed by one whose offset lies past the level file, so a bad road stands
    // beside a good one.
    lyingRoad.roadWords = {word(0, true), MapWriter::TrafficRoadWord(0x00FFFFFF, true)};
    MapWriter::TrafficDetail lyingDetail = three;
    // The count says three, but the copied list holds two points.
    lyingDetail.pointCount = 3;

    MapWriter::TrafficFile traffic;
    // Records are chained by file offset: kThreeRoads leads to record 1, and a next of 0 ends the
    // chain.
    const auto next = static_cast<int32_t>(MapWriter::TrafficRecordOffset(1));
    traffic.locations = {{kThreeRoads, next, 0, three, {}, {}},
                         {kNoRoads, 0, 0, none, {}, {}},
                         {kNoDetail, 0, 0, {}, {}, {}},
                         {kLyingRoad, 0, 0, lyingRoad, {}, {}},
                         {kLyingDetail, 0, 0, lyingDetail, {}, {}}};
    map.traffic = MapWriter::EncodeTrafficFile(traffic);
    return map;
}

CObjectId RoadId(const RoadMap& map, size_t road)
{
    return MapReader::CRoadIdImpl::Create(kGermany, MorvaTest::RoadMaps::Level0RoadOffset(map, 0, road),
                                          MapReader::Lod(0));
}

class TmcQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    MapReader::CSDKMapReader& Reader() const { return m_manager->Facade(); }
    CObjectId Tmc(uint32_t location, const Library::CIso& iso = kGermany) const
    {
        return Reader().RoadIdFromTmc(iso, location);
    }

    // The roads' ids and orientations.
    static std::vector<std::pair<CObjectId, ERoadOrientation>> IdsOf(const CTmcRoads& roads)
    {
        // Roads are compared by id, since reading the same road twice need not give the same
        // object.
        std::vector<std::pair<CObjectId, ERoadOrientation>> ids;
        for (const auto& [road, orientation] : roads.m_vecRoads)
            ids.emplace_back(road->GetId(), orientation);
        return ids;
    }

    static void ExpectEmpty(const CTmcRoads& roads)
    {
        // An empty answer has Invalid bounds, unlike that for kNoRoads, which lacks roads but
        // keeps its bounds and two points.
        EXPECT_EQ(roads.m_rcBounds, Library::LONGRECT::Invalid);
        EXPECT_TRUE(roads.m_vecRoads.empty());
        EXPECT_TRUE(roads.m_vecPoints.empty());
    }
};

TEST_P(TmcQueriesTest, ALocationGivesItsRoadsInFileOrderWithTheirOrientations)
{
    const RoadMap map = TmcMap();
    Load(map);

    const CTmcRoads three = TakeInTime(Reader().GetRoadsForTmcFast(Tmc(kThreeRoads)));
    EXPECT_EQ(three.m_rcBounds, kBounds);
    EXPECT_EQ(three.m_vecPoints, (std::vector<Library::LONGPOSITION>{{100000, 4100000}, {100010, 4100010}}));
    EXPECT_EQ(IdsOf(three), (std::vector<std::pair<CObjectId, ERoadOrientation>>{{RoadId(map, 2), OrientationSet},
                                                                                 {RoadId(map, 0), OrientationClear},
                                                                                 {RoadId(map, 1), OrientationSet}}));
    ASSERT_FALSE(three.m_vecRoads.empty());
    EXPECT_EQ(three.m_vecRoads[0].first->GetGeometry()->front(), Library::LONGPOSITION(100000, 4100000));

    const CTmcRoads none = TakeInTime(Reader().GetRoadsForTmcFast(Tmc(kNoRoads)));
    EXPECT_EQ(none.m_rcBounds, kBounds);
    EXPECT_EQ(none.m_vecPoints.size(), 2u);
    EXPECT_TRUE(none.m_vecRoads.empty());
}

// No location, no map, no traffic file or no road id: an empty answer, at once where no file is read.
TEST_P(TmcQueriesTest, WhatNamesNoReadableLocationGivesNothing)
{
    // The same roads under another country code, without traffic data. With Germany loaded as
    // well, an answer taken from the wrong map would show up as a non-empty one.
    RoadMap withoutTraffic = TmcMap();
    withoutTraffic.code = "aut";
    withoutTraffic.traffic.clear();
    Load(TmcMap());
    Load(withoutTraffic);
    struct Case
    {
        const char* name;
        CObjectId id;
        bool atOnce;
    };
    // kThreeRoads + 100 is 0x1D01309D, which none of the five records holds. Only the cases marked
    // atOnce must be ready immediately; for the others readiness is left open, as they may have to
    // read a file.
    const Case cases[] = {
        {"a location the file does not hold", Tmc(kThreeRoads + 100), false},
        {"a location without detail block", Tmc(kNoDetail), false},
        {"a map without traffic file", Tmc(kThreeRoads, Library::CIso("aut")), false},
        {"a map that is not loaded", Tmc(kThreeRoads, Library::CIso("fra")), true},
        {"no road id", MapReader::CSpeedCamIdImpl::Create(7), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Library::CFuture<CTmcRoads> roads = Reader().GetRoadsForTmcFast(c.id);
        if (c.atOnce)
        {
            EXPECT_TRUE(roads.IsReady());
        }
        ExpectEmpty(TakeInTime(roads));
        // kNoDetail is left out because it does have a record, so its path holds the location
        // itself.
        if (c.id != Tmc(kNoDetail))
        {
            EXPECT_EQ(TakeInTime(Reader().GetTmcPathIds(c.id, 5)), Ids());
        }
    }
}

TEST_P(TmcQueriesTest, AFailedReadOfTheLocationOrOfOneRoadFailsTheAnswer)
{
    Load(TmcMap());
    // Road 0 in the first word is readable, yet the bad offset in the second fails the whole
    // answer instead of shortening the list.
    auto lyingRoad = Reader().GetRoadsForTmcFast(Tmc(kLyingRoad));
    ASSERT_TRUE(ResolvesInTime(lyingRoad));
    EXPECT_EQ(MessageOf(lyingRoad.GetException()), "invalid_offset");
    auto lyingDetail = Reader().GetRoadsForTmcFast(Tmc(kLyingDetail));
    ASSERT_TRUE(ResolvesInTime(lyingDetail));
    // GetValue rethrows the error stored in the future, here from reading a third point that the
    // block does not hold.
    EXPECT_THROW(lyingDetail.GetValue(), Library::CFile::read_error);
}

TEST_P(TmcQueriesTest, PathIdsFollowTheLocationsChain)
{
    Load(TmcMap());
    // The start location counts towards the limit: 5 is more than the chain's two ids, while 1
    // stops before kNoRoads. A location without detail block still has a path.
    EXPECT_EQ(TakeInTime(Reader().GetTmcPathIds(Tmc(kThreeRoads), 5)), (Ids{kThreeRoads, kNoRoads}));
    EXPECT_EQ(TakeInTime(Reader().GetTmcPathIds(Tmc(kThreeRoads), 1)), (Ids{kThreeRoads}));
    EXPECT_EQ(TakeInTime(Reader().GetTmcPathIds(Tmc(kNoDetail), 5)), (Ids{kNoDetail}));
}

// The location id travels whole as the offset of a level-0 road id of the map.
TEST_P(TmcQueriesTest, TheRoadIdCarriesTheMapAndTheWholeLocationId)
{
    // Both ends of the 32-bit range are tried, so a value cut short or changed on the way would
    // show. The test loads no map, as the id is built from the country and the number alone.
    for (const uint32_t location : {0u, 0x1A193039u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(location);
        MapReader::CRoadIdVisitor road;
        ASSERT_TRUE(Tmc(location).Accept(road));
        EXPECT_EQ(road.Get()->GetIso(), kGermany);
        EXPECT_EQ(road.Get()->GetOffset(), location);
        EXPECT_EQ(road.Get()->GetLod(), MapReader::Lod(0));
    }
}

// A road read as null drops out with its orientation; the others keep theirs.
TEST_P(TmcQueriesTest, ARoadReadAsNullLeavesWithItsOrientation)
{
    const RoadMap map = TmcMap();
    Load(map);
    const MapReader::IRoadExtended::Ptr first = TakeInTime(Reader().GetExtendedRoad(RoadId(map, 0)));
    const MapReader::IRoadExtended::Ptr third = TakeInTime(Reader().GetExtendedRoad(RoadId(map, 2)));
    std::vector<Library::CFuture<MapReader::IRoadExtended::Ptr>> reads;
    // Ready futures place a null between two real roads without needing a read that yields one.
    // The null goes together with the middle orientation, leaving first with OrientationSet and
    // third with OrientationClear.
    reads.push_back(Library::MakeReadyFuture(first));
    reads.push_back(Library::MakeReadyFuture(MapReader::IRoadExtended::Ptr()));
    reads.push_back(Library::MakeReadyFuture(third));
    EXPECT_EQ(MapReader::TmcQueries::PairRoads(std::move(reads), {OrientationSet, OrientationClear, OrientationClear}),
              (CTmcRoads::Roads{{first, OrientationSet}, {third, OrientationClear}}));
}

// A TEST_P body runs only through an instantiation; this one repeats each test above for the
// values in kBothFileHandlings, which decide whether maps are compressed or not.
INSTANTIATE_TEST_SUITE_P(FileHandling, TmcQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
