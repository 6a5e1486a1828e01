/*
 * Builds maps of roads, ferries and railways, asks the facade for the tiles in a rectangle and
 * checks the roads each tile gives. Control runs in two steps: Tiles gets tile objects for a Lod
 * and an upper element type, and GetData on a tile then reads its block, which Roads unpacks and
 * Failure waits for when it is expected to fail. Tiles with the same id share one road list, so
 * several tests depend on which ids coincide and on what happens to that list after a failure or
 * an unload. Both map forms are covered, with united rectangles and without.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadReaderErrors.h"
#include "MapReader/Source/MapReader/Road/RoadTile.h"
#include "MapWriter/Roads/SideData.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using MapReader::IRoadExtended;
using MapReader::IRoadTile;
using MapReader::TElementType;
using MapWriter::Level0Road;
using MorvaTest::RoadMaps::RoadMap;

// Left, top, right, bottom, with the larger y as top. It covers the coordinates of the roads
// below, so position does not decide which tiles come back.
const Library::LONGRECT kRoadMapBox(0, 5000000, 1000000, 4000000);
constexpr auto kEveryRoadType = static_cast<MapReader::ERoadType>(0x7FF);

// Takes the roads by value and moves them in. The united flag here has to agree with the one of
// the map the block is put into.
MapWriter::Level0Block Level0BlockOf(bool united, std::vector<Level0Road> roads)
{
    MapWriter::Level0Block block;
    block.unitedRectangles = united;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    block.roads = std::move(roads);
    return block;
}

// A united level-0 road from first through the points, open both ways.
Level0Road UnitedRoad(MapWriter::RoadPoint first, std::vector<MapWriter::RoadPoint> points, uint8_t zFirst = 1,
                      uint8_t zLast = 2)
{
    Level0Road road;
    // Value 0 of this attribute reads back as BothWays; a test below sets 1 for AlongGeometry.
    road.attributes = {{MapReader::DirectionTraffic, 0}};
    road.first = first;
    road.points = std::move(points);
    road.zFirst = zFirst;
    road.zLast = zLast;
    return road;
}

class RoadTileQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    // The type is an inclusive upper bound, not an exact match: RoadClass2 also brings the tiles
    // of lower classes. Tests therefore pick tiles by their position in the result.
    std::vector<IRoadTile::Ptr> Tiles(int lod, TElementType::EType type)
    {
        auto query = m_manager->Facade().GetRoads(kRoadMapBox, MapReader::Lod(lod), type);
        return MorvaTest::Items(TakeInTime(query));
    }

    static std::vector<int> Types(const std::vector<IRoadTile::Ptr>& tiles)
    {
        std::vector<int> types;
        for (const IRoadTile::Ptr& tile : tiles)
            types.push_back(tile->GetType());
        return types;
    }

    static std::vector<IRoadExtended::Ptr> Roads(const IRoadTile::Ptr& tile)
    {
        auto data = tile->GetData(kEveryRoadType);
        return MorvaTest::Items(TakeInTime(data));
    }

    // The exception of a tile's failed data request.
    static std::exception_ptr Failure(const IRoadTile::Ptr& tile)
    {
        // Waits without taking the value, so that the exception can be handed on instead of being
        // thrown here.
        auto data = tile->GetData(kEveryRoadType);
        AwaitInTime(data);
        return data.GetException();
    }
};

TEST_P(RoadTileQueriesTest, RoadsOfEveryElementTypeOfAUnitedMapComeAsTilesAndRoadObjectsWithTheirSideData)
{
    RoadMap map;
    // The low bits count quarter hours from -720 minutes: -720 + 22 * 15 = -390. The high bit is
    // what UseDST reports.
    map.timeZone = 0x80 | 22;  // UTC-06:30 with daylight saving
    // The word of kind 11 adds its 1000 to what kinds 0 and 3 set: entry 0 becomes 100 + 1000 =
    // 1100 and entry 9 becomes 50 + 1000 = 1050.
    map.unitedSideData = MapWriter::EncodeSideDataRecord({{0, 100}, {3, 50}, {11, 1000}});
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100020}, {100030, 4100020}}),
                                         UnitedRoad({200000, 4200000}, {{200000, 4200005}}, 3, 4)});
    map.level0[2] = Level0BlockOf(true, {UnitedRoad({300000, 4300000}, {{300001, 4300001}})});
    MapWriter::Level0Road ferry = UnitedRoad({400000, 4400000}, {{401000, 4401000}});
    ferry.attributes[MapWriter::kFerryAttribute] = 1;
    // Ferries lie under element 12 but come back as a tile of type 5, after the road classes and
    // before the railways of type 6.
    map.level0[12] = Level0BlockOf(true, {ferry});
    MapWriter::RailwayBlock railways;
    // The box comes first, as left, top, right, bottom, then the points, then the heights of the
    // two ends. The 8 returns as the height of the last position.
    railways.railways = {{500000, 4500010, 500010, 4500000, {{500000, 4500000}, {500010, 4500010}}, 7, 8, {}}};
    map.railways = railways;
    // Done last, when the blocks and the side data are in place. Only the first road gets an
    // offset, which leaves the second as the case without side data.
    map.level0[0].roads[0].complexOffset = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
    Load(map);

    // Per rectangle one tile per element type present, types ascending.
    EXPECT_EQ(Types(Tiles(0, TElementType::Railway)), (std::vector<int>{0, 2, 5, 6}));
    // The ferry and railway tiles have higher types than RoadClass2 and stay out, though they lie
    // in the same rectangle.
    EXPECT_EQ(Types(Tiles(0, TElementType::RoadClass2)), (std::vector<int>{0, 2}));
    EXPECT_EQ(Types(Tiles(0, TElementType::RoadClass0)), (std::vector<int>{0}));

    const std::vector<IRoadTile::Ptr> tiles = Tiles(0, TElementType::Railway);
    EXPECT_EQ(tiles[0]->GetTimeZone(), -390);
    EXPECT_TRUE(tiles[0]->UseDST());
    const std::vector<IRoadExtended::Ptr> roads = Roads(tiles[0]);
    ASSERT_EQ(roads.size(), 2u);
    // The old id of a road is the byte offset of its record, so it can be worked out from the map
    // description.
    EXPECT_EQ(roads[0]->GetOldId(), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0));
    EXPECT_EQ(roads[1]->GetOldId(), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 1));
    EXPECT_EQ(*roads[0]->GetGeometry(),
              (std::vector<LONGPOSITION>{{100000, 4100000}, {100010, 4100020}, {100030, 4100020}}));
    EXPECT_EQ(roads[1]->GetXYZFirstPosition(), Library::LONGPOSITION_XYZ(200000, 4200000, 3));
    EXPECT_EQ(roads[1]->GetXYZLastPosition(), Library::LONGPOSITION_XYZ(200000, 4200005, 4));
    EXPECT_EQ(roads[0]->GetTimeZone(), -390);
    EXPECT_EQ(roads[0]->GetDirectionOfTraffic(), MapReader::BothWays);

    const auto& withSideData = dynamic_cast<const MapReader::CRoad&>(*roads[0]);
    EXPECT_TRUE(withSideData.GetOffsets().m_bLoaded);
    EXPECT_EQ(withSideData.GetOffsets().m_arrEntries[0], 1100u);
    EXPECT_EQ(withSideData.GetOffsets().m_arrEntries[9], 1050u);
    const auto& without = dynamic_cast<const MapReader::CRoad&>(*roads[1]);
    // Having no side data still counts as loaded. The entries then hold kUnset, which tells a road
    // without names from one whose side data were not read.
    EXPECT_TRUE(without.GetOffsets().m_bLoaded);
    EXPECT_EQ(without.GetOffsets().m_arrEntries[0], MapReader::RoadFerryOffsets::kUnset);

    const std::vector<IRoadExtended::Ptr> ferries = Roads(tiles[2]);
    ASSERT_EQ(ferries.size(), 1u);
    EXPECT_EQ(ferries[0]->GetElementType(), TElementType::Ferry);
    EXPECT_EQ(ferries[0]->GetRoadType(), MapReader::FerryRoad);
    const std::vector<IRoadExtended::Ptr> rails = Roads(tiles[3]);
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_EQ(rails[0]->GetRoadType(), MapReader::RailwayRoad);
    EXPECT_EQ(rails[0]->GetXYZLastPosition(), Library::LONGPOSITION_XYZ(500010, 4500010, 8));
}

TEST_P(RoadTileQueriesTest, LevelZeroRoadsOfAMapWithoutUnitedRectanglesEndAtTheirGraphNodesAndReadTheirSideDataFile)
{
    RoadMap map;
    map.united = false;
    map.graph = MapWriter::EncodeGraphNode({600000, 4600000}, 5);
    MapWriter::AppendBytes(map.graph, MapWriter::EncodeGraphNode({600020, 4600010}, 9));
    // The 16 filler bytes make the road's offset 16. A reader that ignored the offset would start
    // in the zeros.
    map.sideData = MapWriter::Bytes(16, 0);  // records do not start at 0
    const uint32_t record = static_cast<uint32_t>(map.sideData.size());
    // Three words of one kind have two entries to go to: the first lands in entry 6, the second in
    // entry 7, and the third replaces it. Hence 5 and 7 below, and no 6.
    MapWriter::AppendBytes(map.sideData, MapWriter::EncodeSideDataRecord({{1, 5}, {1, 6}, {1, 7}}));
    Level0Road road;
    road.complexOffset = record;
    road.attributes = {{MapReader::DirectionTraffic, 1}};
    road.fromPointOffset = 0;
    // The second node, 8 bytes into the graph. Its position becomes the last point of the
    // geometry, so the road has three points although the record lists only two.
    road.toPointOffset = 8;
    road.first = {600000, 4600000};
    road.points = {{600010, 4600005}};
    map.level0[1] = Level0BlockOf(false, {road});
    Load(map);

    const std::vector<IRoadTile::Ptr> tiles = Tiles(0, TElementType::RoadClass4);
    ASSERT_EQ(Types(tiles), std::vector<int>{1});
    const std::vector<IRoadExtended::Ptr> roads = Roads(tiles[0]);
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(*roads[0]->GetGeometry(),
              (std::vector<LONGPOSITION>{{600000, 4600000}, {600010, 4600005}, {600020, 4600010}}));
    EXPECT_EQ(roads[0]->GetDirectionOfTraffic(), MapReader::AlongGeometry);
    const auto& offsets = dynamic_cast<const MapReader::CRoad&>(*roads[0]).GetOffsets();
    EXPECT_EQ(offsets.m_arrEntries[6], 5u);
    EXPECT_EQ(offsets.m_arrEntries[7], 7u);

    // Without its graph file a map's level-0 roads cannot be read.
    RoadMap withoutGraph = map;
    withoutGraph.code = "aut";
    withoutGraph.graph.clear();
    Load(withoutGraph);
    for (const IRoadTile::Ptr& tile : Tiles(0, TElementType::RoadClass4))
    {
        if (tile->GetIso() == Library::CIso("aut"))
        {
            EXPECT_EQ(MessageOf(Failure(tile)), "aut: no level-0 graph file (.g0)");
        }
        else
        {
            EXPECT_EQ(Roads(tile).size(), 1u);
        }
    }
}

TEST_P(RoadTileQueriesTest, TilesOfOneIdShareOneRoadListAndAFailedReadIsReadAgainByTheNextCaller)
{
    RoadMap map;
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100020}})});
    map.level0[1] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100020}})});
    // Set after the block is built, so the count disagrees with the content and the read runs off
    // the end of the block.
    map.level0[1].count = 5;  // the block holds one record
    Load(map);

    const std::vector<IRoadTile::Ptr> tiles = Tiles(0, TElementType::RoadClass1);
    ASSERT_EQ(tiles.size(), 2u);
    const std::vector<IRoadExtended::Ptr> first = Roads(tiles[0]);
    ASSERT_EQ(first.size(), 1u);
    // The vectors hold pointers, so equality means the very same road objects and not just equal
    // roads.
    EXPECT_EQ(Roads(tiles[0]), first);
    // Another tile object of the same rectangle, type and map version finds the list.
    EXPECT_EQ(Roads(Tiles(0, TElementType::RoadClass1)[0]), first);

    // Many callers at once on a tile whose block lies: each read in flight fails everyone waiting for it, and
    // every later caller reads again instead of waiting for an entry that will never load.
    std::vector<Library::CFuture<MapReader::RoadEnumerator>> requests;
    // The requests are all made before the first is waited for, so that some can meet a read
    // already in flight.
    for (int i = 0; i < 16; ++i)
        requests.push_back(tiles[1]->GetData(kEveryRoadType));
    for (auto& request : requests)
    {
        ASSERT_TRUE(ResolvesInTime(request));
        EXPECT_TRUE(request.HasException());
    }
    // A fresh request after the sixteen have failed: it has to resolve as well, with the cause of
    // the failed read.
    EXPECT_THROW(std::rethrow_exception(Failure(tiles[1])), Library::IStream<unsigned char>::out_of_range);

    // The mask decides whether a tile answers at all, without a read.
    auto unselected = tiles[1]->GetData(MapReader::Motorway);
    // The future is ready at once and holds a null enumerator, not an exception, although the
    // block of this tile cannot be read. A caller has to check for null before walking the roads.
    ASSERT_TRUE(unselected.IsReady());
    EXPECT_EQ(unselected.GetValue(), nullptr);
}

TEST_P(RoadTileQueriesTest, LevelOneRoadsAndRailwaysUseTheSimplifiedFormatAndMapsWithoutUnitedRectanglesAddTheirSideData)
{
    RoadMap map;
    map.united = false;
    // The only node is at (0, 0). The geometry expected below therefore has to come from the
    // block's own points, not from the graph.
    map.graph = MapWriter::EncodeGraphNode({0, 0}, 0);
    map.sideData = MapWriter::EncodeSideDataRecord({{0, 42}});
    MapWriter::Level123Block roads;
    roads.unitedRectangles = false;
    roads.roads = {{0, 0xFFFFFFFF, 0xFFFFFFFF, true, {{700000, 4700000}, {700005, 4700001}}, {}}};
    map.level1[0] = roads;
    // The same block serves as railways, so any difference between the two tiles comes from the
    // element it is stored under. Element 11 comes back as tile type 6.
    map.level1[11] = roads;  // railways at level 1
    Load(map);

    const std::vector<IRoadTile::Ptr> tiles = Tiles(1, TElementType::Railway);
    ASSERT_EQ(Types(tiles), (std::vector<int>{0, 6}));
    for (const IRoadTile::Ptr& tile : tiles)
    {
        SCOPED_TRACE(tile->GetType());
        const std::vector<IRoadExtended::Ptr> read = Roads(tile);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(*read[0]->GetGeometry(), (std::vector<LONGPOSITION>{{700000, 4700000}, {700005, 4700001}}));
        // The block itself does not tell roads from railways here; the element type of a road
        // follows its tile.
        EXPECT_EQ(read[0]->GetElementType(), tile->GetType());
        EXPECT_EQ(dynamic_cast<const MapReader::CRoad&>(*read[0]).GetOffsets().m_arrEntries[0], 42u);
    }
}

// On a map with united rectangles the names of a Lod lie in that Lod's level file: one batch may not mix Lods.
TEST_P(RoadTileQueriesTest, NamesOfRoadsOfTwoLevelsInOneBatchAreRefused)
{
    RoadMap map;
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100020}})});
    MapWriter::Level123Block upper;
    upper.unitedRectangles = true;
    upper.roads = {{0, 0xFFFFFFFF, 0xFFFFFFFF, true, {{700000, 4700000}, {700005, 4700001}}, {}}};
    map.level1[0] = upper;
    Load(map);
    const std::vector<IRoadTile::Ptr> level0 = Tiles(0, TElementType::RoadClass0);
    const std::vector<IRoadTile::Ptr> level1 = Tiles(1, TElementType::RoadClass0);
    ASSERT_EQ(level0.size(), 1u);
    ASSERT_EQ(level1.size(), 1u);
    // Joins the roads of both levels by hand, since the roads of one tile are all of one Lod.
    std::vector<IRoadExtended::Ptr> mixed = Roads(level0[0]);
    const std::vector<IRoadExtended::Ptr> upperRoads = Roads(level1[0]);
    mixed.insert(mixed.end(), upperRoads.begin(), upperRoads.end());
    ASSERT_EQ(mixed.size(), 2u);
    MapReader::RoadEnumerator roads =
        std::make_unique<Root::CContainerEnumerator<std::vector<IRoadExtended::Ptr>>>(std::move(mixed));
    try
    {
        // The call itself throws and returns no future, so the mismatch is known before a name is
        // read. Without the throw, ADD_FAILURE reports the batch as wrongly accepted.
        level0[0]->GetNames(roads, {MapReader::IName::CityName});
        ADD_FAILURE() << "names of two files were taken in one batch";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Get Names: Filetype mismatch!");
    }
}

TEST_P(RoadTileQueriesTest, TilesThatCannotBeReadFailTheirFutureWithTheirCause)
{
    RoadMap map;
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100020}})});
    map.level0[3] = Level0BlockOf(true, {});
    Load(map);
    const std::vector<IRoadTile::Ptr> tiles = Tiles(0, TElementType::RoadClass3);
    ASSERT_EQ(tiles.size(), 2u);
    // The reference stays valid after the cast's temporary pointer is gone, because tiles keeps
    // the tile object alive.
    const MapRectangleRecord& present = std::dynamic_pointer_cast<MapReader::CRoadTile>(tiles[0])->GetRectangleRecord();
    // Starts from a record that can be read and spoils one thing in each copy, so that each case
    // has a single cause.
    MapRectangleRecord emptyBlock = present;
    emptyBlock.m_record.m_dwEnd = emptyBlock.m_record.m_dwBegin;
    MapRectangleRecord noFile = present;
    // The range stays as it was, which separates a missing file from an empty range.
    noFile.m_record.m_pFile = nullptr;

    struct Case
    {
        const char* what;
        const char* iso;
        TElementType::EType type;
        MapRectangleRecord record;
        const char* error;
    };
    // The default record fails before a file is looked at. The empty block gets as far as the
    // stream and fails there on its first 4 bytes. The last case uses the readable record, so only
    // the map can be at fault.
    const Case cases[] = {
        // Types apart, so that no two tiles share an id.
        {"no records of the type", "deu", TElementType::RoadClass1, MapRectangleRecord(), "empty_record"},
        {"no level file", "deu", TElementType::RoadClass2, noFile, "no_data_file"},
        {"an empty block", "deu", TElementType::RoadClass4, emptyBlock,
         "move by 4 bytes at offset 0 of a stream of 0 bytes"},
        {"a map that is not loaded", "fra", TElementType::RoadClass0, present, "fra"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Built directly rather than by a query, because a query would give the records of the map
        // as loaded and not the changed ones.
        auto tile = std::make_shared<MapReader::CRoadTile>(m_manager, kRoadMapBox, Library::CIso(c.iso),
                                                           MapReader::Lod(0), uint8_t{0x30}, c.type, c.record, -1, -1);
        const std::exception_ptr failure = Failure(tile);
        ASSERT_TRUE(failure);
        EXPECT_EQ(MessageOf(failure), c.error);
    }
    // A block of no records holds no roads.
    EXPECT_TRUE(Roads(tiles[1]).empty());
}

TEST_P(RoadTileQueriesTest, AMapLoadedAgainGivesItsOwnRoadsUnderTheSameTileIds)
{
    RoadMap map;
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100010, 4100010}})});
    Load(map);
    EXPECT_EQ(Roads(Tiles(0, TElementType::RoadClass0).at(0)).at(0)->GetGeometry()->back(), LONGPOSITION(100010, 4100010));

    // The same code, version and block positions, other points.
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    map.level0[0] = Level0BlockOf(true, {UnitedRoad({100000, 4100000}, {{100020, 4100020}})});
    Load(map);
    EXPECT_EQ(Roads(Tiles(0, TElementType::RoadClass0).at(0)).at(0)->GetGeometry()->back(), LONGPOSITION(100020, 4100020));
}

TEST_P(RoadTileQueriesTest, ReadsInFlightHoldTheirMapAndFilesWhileTheMapIsUnloaded)
{
    RoadMap map;
    map.united = false;
    map.graph = MapWriter::EncodeGraphNode({100000, 4100000}, 0);
    map.sideData = MapWriter::EncodeSideDataRecord({{0, 42}});
    Level0Road road = UnitedRoad({100000, 4100000}, {{100010, 4100010}});
    road.complexOffset = 0;
    // Fifty copies of one road, all pointing at the side-data record at 0, give the read enough
    // work to overlap with the unload.
    map.level0[0] = Level0BlockOf(false, std::vector<Level0Road>(50, road));
    // The timing of read and unload differs from round to round, so the rounds raise the chance
    // that they meet.
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        Load(map);
        const std::vector<IRoadTile::Ptr> tiles = Tiles(0, TElementType::RoadClass0);
        ASSERT_EQ(tiles.size(), 1u);
        auto data = tiles[0]->GetData(kEveryRoadType);
        // Unloads straight after the request, before its future is waited for. The result is
        // asserted because the next round loads the same code again.
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
        // Under ASan a map or file freed under a read fails the test; the read itself completes.
        ASSERT_TRUE(ResolvesInTime(data));
        // An exception is accepted too, since the unload may come first. The future has to
        // resolve, though, and a value has to hold all 50 roads.
        if (!data.HasException())
        {
            EXPECT_EQ(data.GetValue()->GetCount(), 50u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, RoadTileQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
