/*
 * Builds small Germany and world maps in memory, writes and loads them, and checks which rectangle
 * each bridge, exit, address-point, border or city-centre tile comes from. SetUp fills the two map
 * values but loads neither, so a test can still add elements before it writes them; changes made
 * after the write do not reach the files. Expected ids come from encoding the same map value again
 * and looking up where the slot begins, so that value must equal the one written. The suite runs
 * for each file handling in kBothFileHandlings.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapWriter/Objects/CityCenterBlock.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <gtest/gtest.h>

namespace
{
namespace RectangleMaps = MorvaTest::RectangleMaps;
using MapWriter::EMapFileKind;

using MorvaTest::kGermany;
// Meets the level-0 rectangle WS0 and the area cell c0r0 of Germany alone.
const Library::LONGRECT kBox(210000, 4240000, 240000, 4210000);
// kBox lies inside both rectangles: its x 210000..240000 is within 200000..400000 and 0..250000,
// its y 4210000..4240000 within 4100000..4500000 and 4000000..4250000. A kind held by both
// therefore gives two tiles, and a kind held by one gives one.
const Library::LONGRECT kWs0(200000, 4500000, 400000, 4100000);
const Library::LONGRECT kC0r0(0, 4250000, 250000, 4000000);

// The payload is all zeros, which is enough where only a tile's presence, area or id is checked. A
// test that reads a tile's data needs a real encoding, as AddCityCenter makes.
void AddElement(MapWriter::MapRectangle& rectangle, uint8_t id, size_t size)
{
    rectangle.elements.push_back({id, MapWriter::Bytes(size, 0), {}, {}});
}

// A city-centre element of one unnamed capital at (x, 0).
void AddCityCenter(MapWriter::MapRectangle& rectangle, int32_t x)
{
    rectangle.elements.push_back({40, MapWriter::EncodeCityCenterBlock({{0, {{{x, 0}, -1}}, {}}}), {}, {}});
}

// The elements added in SetUp differ between WS0 and c0r0 on purpose, so that the number and areas
// of the tiles show where a query looked.
class ObjectQueriesTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    // Germany: WS0 (the first level-0 rectangle) holds bridges and tunnels (8 bytes), exits (4) and borders (3);
    // cell c0r0 holds address points whose slot is empty and exits. The world map's cells hold borders of 5 bytes.
    void SetUp() override
    {
        FileHandlingMapManagerFixture::SetUp();
        m_germany = RectangleMaps::Germany();
        MapWriter::MapRectangle& ws0 = m_germany.levels.at(EMapFileKind::Level2).rectangles.at(0);
        AddElement(ws0, 14, 8);
        AddElement(ws0, 15, 4);
        AddElement(ws0, 50, 3);
        MapWriter::MapRectangle& c0r0 = m_germany.areas.at(EMapFileKind::Area2).cells.at(0);
        AddElement(c0r0, 15, 2);
        AddElement(c0r0, 60, 0);
        m_world = RectangleMaps::World();
        // Every cell gets a border slot, so a single tile for kBox shows that the query chose by
        // rectangle and not by which cell happens to hold data.
        for (auto& [index, cell] : m_world.areas.at(EMapFileKind::Area2).cells)
            AddElement(cell, 50, 5);
    }

    // The start of the slot of id in the rectangle as written.
    static int32_t LevelSlotStart(const RectangleMaps::Map& map, size_t rectangle, uint8_t id)
    {
        // The encoding takes no account of IsCompressed(), so the expected ids are the same for
        // both file handlings.
        return SlotStart(RectangleMaps::EncodeLevel(map, EMapFileKind::Level2).rectangles.at(rectangle), id);
    }
    // The index counts the encoded rectangles of the area file: 0 is c0r0 of Germany, 5 the world
    // cell that kBox meets.
    static int32_t AreaSlotStart(const RectangleMaps::Map& map, size_t rectangle, uint8_t id)
    {
        return SlotStart(RectangleMaps::EncodeArea(map, EMapFileKind::Area2).rectangles.at(rectangle), id);
    }

    // A failed assertion in here ends this helper alone; the calling test goes on and fails at its
    // own checks.
    void Load(const RectangleMaps::Map& map)
    {
        Write(RectangleMaps::Folder(map, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(map.code.c_str())}));
    }

    // Puts the answer into a vector, so that a test can check both the number of tiles and their
    // order.
    template <class T> static std::vector<T> Resolved(Library::CFuture<Root::Enumerator<T>> query)
    {
        return MorvaTest::Items(TakeInTime(query));
    }
    // Reads one centre through its id, without the tile, so a test can show that an id taken from
    // a tile leads back to the same centre.
    MapReader::ICityCenter::Ptr CityCenter(const MapReader::CObjectId& id) const
    {
        Library::CFuture<MapReader::ICityCenter::Ptr> read = m_manager->Facade().GetCityCenter(id);
        return TakeInTime(read);
    }

    RectangleMaps::Map m_germany;
    RectangleMaps::Map m_world;

private:
    // Returns the start of the first slot with the id. A missing slot is reported with
    // ADD_FAILURE, because the fatal assertions cannot be used in a function that returns a value;
    // -1 then lets the test run on.
    static int32_t SlotStart(const MapWriter::PlacedRectangle& placed, uint8_t id)
    {
        for (const MapWriter::ElementSlot& slot : placed.slots)
        {
            if (slot.id == id)
                return static_cast<int32_t>(slot.begin);
        }
        ADD_FAILURE() << "no slot " << int{id};
        return -1;
    }
};

// Nothing is written or loaded here, as SetUp only fills the map values.
TEST_P(ObjectQueriesTest, NoLoadedMapGivesEmptyAnswersNotFailures)
{
    EXPECT_TRUE(Resolved(m_manager->Facade().GetBrunnels(kBox, MapReader::Lod(0))).empty());
    EXPECT_TRUE(Resolved(m_manager->Facade().GetExits(kBox, MapReader::Lod(0))).empty());
    EXPECT_TRUE(Resolved(m_manager->Facade().GetAddressPoints(kBox, MapReader::Lod(0))).empty());
    EXPECT_TRUE(Resolved(m_manager->Facade().GetBorders(kBox, MapReader::Lod(0))).empty());
}

// Kind 14 is in WS0 alone and kind 60 in c0r0 alone, so each gives one tile. Kind 15 is in both
// and gives two, with the road level's WS0 before the area file's c0r0.
TEST_P(ObjectQueriesTest, EachRectangleHoldingTheKindGivesOneTileRoadLevelsBeforeAreas)
{
    Load(m_germany);
    const auto brunnels = Resolved(m_manager->Facade().GetBrunnels(kBox, MapReader::Lod(0)));
    ASSERT_EQ(brunnels.size(), 1u);
    EXPECT_EQ(brunnels[0]->GetArea(), kWs0);
    // The id includes the version of the loaded map, so it can be built only after Load.
    EXPECT_EQ(brunnels[0]->GetId(),
              MapReader::CBrunnelTileIdImpl::Create(kGermany, LevelSlotStart(m_germany, 0, 14),
                                                    MapReader::LoadedMapVersion(*m_manager, kGermany)));

    const auto exits = Resolved(m_manager->Facade().GetExits(kBox, MapReader::Lod(0)));
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0]->GetArea(), kWs0);
    EXPECT_EQ(exits[1]->GetArea(), kC0r0);
    EXPECT_EQ(exits[1]->GetIso(), kGermany);

    // An empty address-point slot still makes a tile.
    const auto points = Resolved(m_manager->Facade().GetAddressPoints(kBox, MapReader::Lod(0)));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->GetArea(), kC0r0);
    EXPECT_EQ(points[0]->GetId(),
              MapReader::CAddressPointTileIdImpl::Create(kGermany, AreaSlotStart(m_germany, 0, 60)));
}

// The same box gives tiles at level 0, so the empty answers here are due to the level of detail
// and not to the place.
TEST_P(ObjectQueriesTest, BridgesExitsAndAddressPointsExistAtLod0Alone)
{
    Load(m_germany);
    for (const int lod : {1, 2, 3, 7})
    {
        SCOPED_TRACE(lod);
        auto brunnels = m_manager->Facade().GetBrunnels(kBox, MapReader::Lod(lod));
        auto exits = m_manager->Facade().GetExits(kBox, MapReader::Lod(lod));
        auto points = m_manager->Facade().GetAddressPoints(kBox, MapReader::Lod(lod));
        // These answers must be ready when the call returns, without a wait; the GetValue calls
        // below rely on it.
        ASSERT_TRUE(brunnels.IsReady() && exits.IsReady() && points.IsReady());
        EXPECT_EQ(brunnels.GetValue()->GetCount(), 0u);
        EXPECT_EQ(exits.GetValue()->GetCount(), 0u);
        EXPECT_EQ(points.GetValue()->GetCount(), 0u);
    }
}

TEST_P(ObjectQueriesTest, BordersComeFromTheWorldMapAloneWithTheQueryLod)
{
    Load(m_germany);
    // Germany's WS0 holds a border slot, but only the world map's rectangles count.
    EXPECT_TRUE(Resolved(m_manager->Facade().GetBorders(kBox, MapReader::Lod(0))).empty());

    Write(RectangleMaps::Folder(m_world, IsCompressed()));
    // Germany is named again beside the world map, so its border slot in WS0 could still be picked
    // by mistake; the single tile below rules that out.
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany, Library::CIso("wcl")}));
    const auto borders = Resolved(m_manager->Facade().GetBorders(kBox, MapReader::Lod(0)));
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0]->GetLod(), MapReader::Lod(0));
    // The world's cell of column 2, row 1 (x 0..9000000, y 0..9000000).
    EXPECT_EQ(borders[0]->GetArea(), Library::LONGRECT(0, 9000000, 9000000, 0));
    EXPECT_EQ(borders[0]->GetId(),
              MapReader::BorderTileIdImpl::Create(MapReader::Lod(0), AreaSlotStart(m_world, 5, 50), 5,
                                                  MapReader::LoadedMapVersion(*m_manager, Library::CIso("wcl"))));
}

TEST_P(ObjectQueriesTest, CityCentresLieInTheAreaFileOrOnAMapOfUnitedRectanglesInTheLevelFile)
{
    // Not united: the level file's WS0 holds an empty slot (no tile), the area cell c0r0 the centre.
    AddElement(m_germany.levels.at(EMapFileKind::Level2).rectangles.at(0), 40, 0);
    // The two halves of the test use different positions, 11 here and 22 below, so a centre shows
    // which file it was read from.
    AddCityCenter(m_germany.areas.at(EMapFileKind::Area2).cells.at(0), 11);
    Load(m_germany);
    auto tiles = Resolved(m_manager->Facade().GetCityCenters(kBox, MapReader::Lod(0)));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->GetArea(), kC0r0);
    auto centres = tiles[0]->GetData();
    ASSERT_TRUE(ResolvesInTime(centres));
    const auto area = MorvaTest::Items(centres.GetValue());
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0]->GetPosition(), Library::LONGPOSITION(11, 0));
    EXPECT_EQ(CityCenter(area[0]->GetId())->GetPosition(), Library::LONGPOSITION(11, 0));

    // United: WS0 of the level file holds it.
    RectangleMaps::Map united = RectangleMaps::Germany(/*united=*/true);
    // This map starts afresh, without the elements SetUp added to m_germany, and its area cells
    // get no centre.
    AddCityCenter(united.levels.at(EMapFileKind::Level2).rectangles.at(0), 22);
    // Both maps have the same country code, so the first is unloaded before its files are replaced
    // and the code is loaded again.
    ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    Write(RectangleMaps::Folder(united, IsCompressed()));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
    tiles = Resolved(m_manager->Facade().GetCityCenters(kBox, MapReader::Lod(0)));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->GetArea(), kWs0);
    centres = tiles[0]->GetData();
    ASSERT_TRUE(ResolvesInTime(centres));
    const auto level = MorvaTest::Items(centres.GetValue());
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]->GetPosition(), Library::LONGPOSITION(22, 0));
    // By id, from the same file.
    EXPECT_EQ(CityCenter(level[0]->GetId())->GetPosition(), Library::LONGPOSITION(22, 0));
}

INSTANTIATE_TEST_SUITE_P(FileHandling, ObjectQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
