/*
 * Queries the facade for 2D city tiles and then loads the buildings of single tiles, two steps
 * that fail separately. Tree describes a file with good, empty and bad blocks, Load writes and
 * loads it, and Blocks maps the returned tiles back to block numbers through their ids. A bad
 * record table fails the query itself, whereas a bad block shows up only when GetData is called on
 * its tile. Tiles may be held after their map is unloaded, but their data can then no longer be
 * read.
 */
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/City2DObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CorruptMesh.h"
#include "MapWriter/City2D/BuildingBlock.h"
#include "MapWriter/Trees/TreeFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapWriter::KdNode;
using CityTiles = Root::Enumerator<std::shared_ptr<MapReader::I2DCityTile>>;
using Buildings = Root::Enumerator<std::shared_ptr<MapReader::I2DCity>>;

using MorvaTest::kGermany;

// Germany's ".2dc": three records, their leaves naming blocks 0 to 3.
//
//   y 4750000 +--------+--------+-----------------+
//             |        |        |                 |    record 0 (x 700000..750000) split at x 725000:
//             | block 0| block 1|     block 2     |      block 0 two houses, block 1 no buildings
//             |        |        |          +------+|    record 1 (x 750000..800000): block 2, a roof index
//     4700000 +--------+--------+----------+ bl.3 +-+   naming no point
//             700000  725000  750000    790000    800000   record 2 (y 4700000..4700100): block 3, longer than
//                                                           the file
class City2DQueryTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    static MapWriter::TreeFile Tree()
    {
        const MapWriter::Building house{205, std::pair<uint32_t, uint32_t>{0, 900}, {{{0, 0}, {10, 0}, {10, 10}}}, {}};
        // The outline has four points, numbered 0 to 3, so roof index 7 points past its end.
        MapWriter::Building corrupt{3, std::nullopt, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {0, 1, 7}};
        MapWriter::Bytes tooLong;
        // This length is all the block holds: it announces 1000000 while the file ends long before
        // that.
        MapWriter::AppendLittleEndian<uint32_t>(tooLong, 1000000);
        // Blocks are given as callables. These ignore their argument and return fixed bytes,
        // captured by value because the locals they come from are gone when the file is encoded.
        const auto block = [](MapWriter::Bytes bytes) { return [bytes](uint32_t) { return bytes; }; };
        MapWriter::TreeFile file;
        file.box = MorvaTest::AreaMaps::kGermanyBox;
        file.records = {{{700000, 4750000, 750000, 4700000}, KdNode::Split(false, 725000, false, KdNode::Leaf(0), KdNode::Leaf(1)), {}},
                        {{750000, 4750000, 800000, 4700000}, KdNode::Leaf(2), {}},
                        {{790000, 4700100, 800000, 4700000}, KdNode::Leaf(3), {}}};
        file.blocks = {block(MapWriter::EncodeBuildingBlock({house, house})), block(MapWriter::EncodeBuildingBlock({})),
                       block(MapWriter::EncodeBuildingBlock({corrupt})), block(tooLong)};
        return file;
    }

    void Load(const MapWriter::TreeFile& tree)
    {
        // Kept in the fixture because Blocks needs the positions at which the encoder placed the
        // blocks.
        m_written = MapWriter::EncodeTreeFile(tree);
        Write(MorvaTest::AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::City2D, m_written.bytes}}, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
    }

    Library::CFuture<CityTiles> Query(const Library::LONGRECT& rect, int lod = 0) const
    {
        return m_manager->Facade().Get2DCity(rect, MapReader::Lod(lod));
    }

    // The block numbers of the tiles, in answer order.
    std::vector<size_t> Blocks(Library::CFuture<CityTiles> future,
                               std::vector<std::shared_ptr<MapReader::I2DCityTile>>* out = nullptr) const
    {
        CityTiles tiles = TakeInTime(future);
        // The version is part of a tile's id, so it is read from the map as loaded; Germany must
        // therefore still be loaded here.
        const uint32_t version = m_manager->GetMMFMap(kGermany)->GetMapHeader()->m_dwVersion;
        std::vector<size_t> blocks;
        for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
        {
            // Finds the block by building the id each one should have and comparing. A tile that
            // matches none adds no number, which leaves the result shorter than the answer and
            // fails the comparison in the test.
            for (size_t block = 0; block < m_written.blockPositions.size(); ++block)
                if (tile->GetId() == MapReader::C2DCityTileIdImpl::Create(
                                         kGermany, static_cast<int32_t>(m_written.blockPositions[block]), version))
                    blocks.push_back(block);
            if (out)
                out->push_back(tile);
        }
        return blocks;
    }

    static std::exception_ptr Failure(Library::CFuture<Buildings> future)
    {
        AwaitInTime(future);
        return future.GetException();
    }

    MapWriter::WrittenTreeFile m_written;
};

const Library::LONGRECT kWestWest(700000, 4740000, 720000, 4710000);
// A query rectangle, 10000 larger on each side than the map's own box of the same name in
// AreaMaps, which Tree uses.
const Library::LONGRECT kGermanyBox(690000, 4760000, 810000, 4690000);

TEST_P(City2DQueryTest, TilesOfTheLeavesThatMeetTheQueryWithTheirBuildings)
{
    Load(Tree());
    std::vector<std::shared_ptr<MapReader::I2DCityTile>> tiles;
    EXPECT_EQ(Blocks(Query(kWestWest), &tiles), (std::vector<size_t>{0}));
    ASSERT_EQ(tiles.size(), 1u);
    // The tile's area is that of its leaf, not the part the query asked for: the box of record 0
    // cut at the split, x 725000, in its full height.
    EXPECT_EQ(tiles[0]->GetArea(), Library::LONGRECT(700000, 4750000, 725000, 4700000));
    Library::CFuture<Buildings> future = tiles[0]->GetData();
    ASSERT_TRUE(ResolvesInTime(future));
    Buildings buildings = future.GetValue();
    ASSERT_EQ(buildings->GetCount(), 2u);
    const auto house = buildings->GetNext();
    EXPECT_EQ(house->GetType(), 4);
    EXPECT_EQ(house->GetTop(), 900);
    // The house was written without roof indices, yet its three outline points come back as one
    // triangle.
    EXPECT_EQ(house->GetRoofInds(), (std::vector<uint16_t>{0, 1, 2}));

    // The level of detail is not used; the world map takes no part.
    EXPECT_EQ(Blocks(Query(kGermanyBox, 3)), (std::vector<size_t>{0, 1, 2, 3}));
}

TEST_P(City2DQueryTest, TileBlocksThatCannotBeReadFailTheirFutures)
{
    Load(Tree());
    std::vector<std::shared_ptr<MapReader::I2DCityTile>> tiles;
    // All four tiles are listed although blocks 2 and 3 are bad, since the query does not judge
    // what the blocks contain.
    ASSERT_EQ(Blocks(Query(kGermanyBox), &tiles), (std::vector<size_t>{0, 1, 2, 3}));
    Library::CFuture<Buildings> empty = tiles[1]->GetData();
    ASSERT_TRUE(ResolvesInTime(empty));
    // A block without buildings is a valid answer with a count of 0, not a failure.
    EXPECT_EQ(empty.GetValue()->GetCount(), 0u);
    EXPECT_THROW(std::rethrow_exception(Failure(tiles[2]->GetData())), MapReader::corrupt_mesh);
    EXPECT_THROW(std::rethrow_exception(Failure(tiles[3]->GetData())), Library::CFile::read_error);

    m_manager->UnloadMaps({kGermany});
    Library::CFuture<Buildings> unloaded;
    // Declared outside the macro so that the future can be examined afterwards. With the map gone,
    // GetData must not throw at the call; the error has to arrive through the future, as it does
    // for the bad blocks.
    EXPECT_NO_THROW(unloaded = tiles[0]->GetData());
    EXPECT_THROW(std::rethrow_exception(Failure(unloaded)), MapReader::IMapManager::no_map);
}

// Sizes from the file never size a buffer unchecked: a negative or oversized count or node array size fails the
// answer as a read error.
TEST_P(City2DQueryTest, TablesThatDoNotFitTheFileFailTheAnswer)
{
    const auto failure = [this](MapWriter::TreeFile tree)
    {
        Load(tree);
        Library::CFuture<CityTiles> tiles = Query(kGermanyBox);
        EXPECT_THROW(TakeInTime(tiles), Library::CFile::read_error);
        // The lambda runs four times on the same country, so each run has to unload the map before
        // the next one loads its own file.
        ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    };
    for (const int32_t lie : {-1, 100000})
    {
        SCOPED_TRACE(lie);
        MapWriter::TreeFile count = Tree();
        count.recordCount = lie;
        failure(count);
        MapWriter::TreeFile nodes = Tree();
        // Gives sizes of -4 and 400000. Only record 1 is wrong, but the intact records 0 and 2 do
        // not save the answer.
        nodes.records[1].nodeSize = lie * 4;
        failure(nodes);
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, City2DQueryTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
