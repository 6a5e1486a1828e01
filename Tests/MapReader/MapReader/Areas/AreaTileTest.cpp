/*
 * Reads area tiles through a real map manager: a CAreaTile lists the rectangles of one tile, and a
 * rectangle loads its meshes when asked for them. SetUp writes a Germany and a world map and loads
 * both; the tests then address tiles directly by the offsets the writer reported, without
 * searching the tree. Tiles and rectangles answer through futures, so broken records and unloaded
 * maps show up as failed futures and not as exceptions at the call. The suite is run for both file
 * handlings.
 */
#include "MapReader/Source/MapReader/Areas/AreaTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"
#include "MapReader/Source/MapReader/Areas/AreaRect.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
namespace AreaMaps = MorvaTest::AreaMaps;
using Rects = Root::Enumerator<std::shared_ptr<MapReader::IAreaRect>>;

using MorvaTest::kGermany;
using MorvaTest::kWorld;
constexpr EAreaType kAll = ~EAreaType{0};

// Germany's ".ne0" holds AreaMaps::TwoTiles of its box, and a third tile with rectangles that lie: a record over
// the world's edges, one with end before start, one with end = start, one past 4000000 bytes, one with a corrupt
// block and one running past the end of the file. The world map's ".ne1" holds the two tiles of its box.
class AreaTileTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    void SetUp() override
    {
        FileHandlingMapManagerFixture::SetUp();
        // The two sound tiles keep the numbers 0 and 1, so what is pushed below becomes tile 2
        // (the lying records) and tile 3 (no rectangles).
        MapWriter::AreaTileFile germany = AreaMaps::TwoTiles(AreaMaps::kGermanyBox);
        MapWriter::AreaGeometryBlock corrupt = AreaMaps::WaterSquare();
        // The square has only five vertices, so a reference to 9 parses well and fails as a
        // corrupt mesh.
        corrupt.groups[0].fanGroups[1][0][0] = MapWriter::AreaPoint::Reference(9);
        // All four sides lie outside the world by some amount, which lets one test tell the
        // clamped sides from those passed through.
        const MapWriter::Bounds edge{-100, 9100000, 18100000, -9100000};
        // The tests pick these six records by position, so their order must stay. The last claims
        // 3999999 bytes, just within the size limit, so that it gets past the size check and fails
        // in the read.
        germany.tiles.push_back({{{edge, {}, {}},
                                  {edge, MapWriter::Bytes(8), 0},
                                  {edge, {}, {}},
                                  {edge, {}, 5000000},
                                  {edge, MapWriter::EncodeAreaGeometryBlock(corrupt), {}},
                                  {edge, {}, 3999999}}});
        germany.tiles.push_back({});
        // The old tree becomes one branch and the leaves for tiles 2 and 3 the other, so that all
        // four tiles stay in the tree.
        germany.tree = MapWriter::KdNode::Split(false, 50, false, germany.tree,
                                                MapWriter::KdNode::Split(false, 75, false, MapWriter::KdNode::Leaf(2),
                                                                         MapWriter::KdNode::Leaf(3)));
        // The encoded results are kept because their tile and block offsets are what the tests use
        // to build tiles and expected ids.
        m_germany = MapWriter::EncodeAreaTileFile(germany);
        m_world = MapWriter::EncodeAreaTileFile(AreaMaps::TwoTiles(AreaMaps::kWorldBox));
        Write(AreaMaps::Folder("deu", {{EMapFileKind::NewArea0, m_germany.bytes}}, IsCompressed()));
        Write(AreaMaps::Folder("wcl", {{EMapFileKind::NewArea1, m_world.bytes}}, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany, kWorld}));
    }

    // The tile is built from the version of the loaded map, so the map must be loaded when this is
    // called.
    MapReader::CAreaTile Tile(const Library::CIso& iso, size_t tile, int lod = 0) const
    {
        const MapWriter::WrittenAreaTileFile& file = iso == kWorld ? m_world : m_germany;
        return MapReader::CAreaTile(m_manager, iso, {}, MapReader::Lod(lod),
                                    static_cast<int32_t>(file.tileOffsets.at(tile)), Version(iso));
    }

    // GetMMFMap returns null for a map that is not loaded, and the result is dereferenced here
    // unchecked.
    uint32_t Version(const Library::CIso& iso) const { return m_manager->GetMMFMap(iso)->GetMapHeader()->m_dwVersion; }

    // Drains the enumerator first and then compares the number of items with GetCount, which must
    // still give the total after the last item was taken.
    static std::vector<std::shared_ptr<MapReader::IAreaRect>> All(Library::CFuture<Rects> future)
    {
        Rects rects = TakeInTime(future);
        std::vector<std::shared_ptr<MapReader::IAreaRect>> all;
        for (auto rect = rects->GetNext(); rect; rect = rects->GetNext())
            all.push_back(rect);
        EXPECT_EQ(all.size(), rects->GetCount());
        return all;
    }

    static MapReader::AreaGeometries Meshes(const MapReader::IAreaRect& rect, EAreaType mask = kAll)
    {
        Library::CFuture<MapReader::AreaGeometries> meshes = rect.GetGeometries(mask);
        return TakeInTime(meshes);
    }

    MapWriter::WrittenAreaTileFile m_germany;
    MapWriter::WrittenAreaTileFile m_world;
};

TEST_P(AreaTileTest, RectanglesOfATileInFileOrderWithTheirMeshes)
{
    const auto rects = All(Tile(kGermany, 0).GetAreaRects());
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->GetArea(), Library::LONGRECT(700000, 4750000, 750000, 4700000));
    // An id is made of the country, the level, the offset of the rectangle's block and the map
    // version. Two rectangles of one tile therefore differ by their block offsets.
    EXPECT_EQ(rects[0]->GetId(),
              MapReader::CAreaRectIdImpl::Create(kGermany, 0, static_cast<int32_t>(m_germany.blockOffsets[0][0]),
                                                 Version(kGermany)));
    EXPECT_NE(rects[0]->GetId(), rects[1]->GetId());

    const MapReader::AreaGeometries water = Meshes(*rects[0]);
    ASSERT_EQ(water->size(), 1u);
    EXPECT_EQ(water->at(0)->GetIndices(), (std::vector<uint16_t>{0, 2, 1, 0, 3, 2, 2, 4, 1}));
    const MapReader::AreaGeometries park = Meshes(*rects[1]);
    ASSERT_EQ(park->size(), 1u);
    EXPECT_EQ(park->at(0)->GetAreaType(), EAreaType{1} << 15);
    // A mask of 0 succeeds with an empty list; it is not a failure.
    EXPECT_TRUE(Meshes(*rects[1], 0)->empty());
}

TEST_P(AreaTileTest, TileWithoutRectanglesEnumeratesNothing)
{
    // An empty tile must still resolve to a usable enumerator, not to null.
    Library::CFuture<Rects> future = Tile(kGermany, 3).GetAreaRects();
    ASSERT_TRUE(ResolvesInTime(future));
    Rects rects = future.GetValue();
    EXPECT_EQ(rects->GetCount(), 0u);
    EXPECT_FALSE(rects->GetNext());
}

TEST_P(AreaTileTest, WorldMapReadsItsLevelOneFileAtLevelZero)
{
    // The tile is asked for at level 0 although the world folder was given only a level 1 area
    // file. The reader has to switch files for this map, or it would find nothing.
    const auto rects = All(Tile(kWorld, 1).GetAreaRects());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->GetArea(), Library::LONGRECT(0, 9000000, 18000000, -9000000));
    EXPECT_EQ(Meshes(*rects[0])->size(), 1u);
}

TEST_P(AreaTileTest, RecordsOverTheWorldsEdgesAreClampedAtTopAndRight)
{
    const auto rects = All(Tile(kGermany, 2).GetAreaRects());
    ASSERT_EQ(rects.size(), 6u);
    // Top 9100000 becomes 9000000 and right 18100000 becomes 18000000, while left -100 and bottom
    // -9100000 come back as stored.
    EXPECT_EQ(rects[0]->GetArea(), Library::LONGRECT(-100, 9000000, 18000000, -9100000));
    EXPECT_TRUE(Meshes(*rects[2])->empty());  // end = start
}

// A lying size fails its future instead of throwing at the caller; it never sizes a read buffer.
TEST_P(AreaTileTest, LyingRecordsFailTheirFutures)
{
    const auto rects = All(Tile(kGermany, 2).GetAreaRects());
    ASSERT_EQ(rects.size(), 6u);
    // Starts a load, checks that the call itself does not throw, and hands back the exception the
    // future ended with.
    const auto failure = [](const MapReader::IAreaRect& rect)
    {
        Library::CFuture<MapReader::AreaGeometries> meshes;
        EXPECT_NO_THROW(meshes = rect.GetGeometries(kAll));
        AwaitInTime(meshes);
        return meshes.GetException();
    };
    const auto invalid = [](std::exception_ptr error) { EXPECT_EQ(MessageOf(error), "Invalid data"); };
    // The first check pins the type and the next one the message. Each calls failure anew, so a
    // rectangle can be asked again after it failed.
    EXPECT_THROW(std::rethrow_exception(failure(*rects[1])), std::logic_error);  // end before start
    invalid(failure(*rects[1]));
    invalid(failure(*rects[3]));  // 5000000 bytes
    EXPECT_THROW(std::rethrow_exception(failure(*rects[4])), MapReader::corrupt_mesh);
    EXPECT_THROW(std::rethrow_exception(failure(*rects[5])), Library::CFile::read_error);  // past the file's end
}

TEST_P(AreaTileTest, UnloadedMapFailsWithNoMapBeforeAnySizeCheck)
{
    const auto rects = All(Tile(kGermany, 2).GetAreaRects());
    // Built before the unloading, since Tile needs the loaded map for its version.
    MapReader::CAreaTile tile = Tile(kGermany, 0);
    m_manager->UnloadMaps({kGermany});
    ASSERT_FALSE(m_manager->GetMMFMap(kGermany));
    Library::CFuture<Rects> tileRects = tile.GetAreaRects();
    ASSERT_TRUE(ResolvesInTime(tileRects));
    EXPECT_THROW(tileRects.GetValue(), MapReader::IMapManager::no_map);
    // Record 1 ends before it starts and would fail with "Invalid data" if its size were looked at
    // first. Getting no_map instead proves the order of the checks.
    Library::CFuture<MapReader::AreaGeometries> meshes = rects.at(1)->GetGeometries(kAll);
    ASSERT_TRUE(ResolvesInTime(meshes));
    EXPECT_THROW(meshes.GetValue(), MapReader::IMapManager::no_map);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, AreaTileTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
