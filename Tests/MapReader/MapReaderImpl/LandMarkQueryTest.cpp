/*
 * Writes a landmark file for Germany, loads it and reads it back in two stages: a rectangle query
 * yields tiles, and each tile then delivers its landmarks through a future. The file mixes good,
 * empty and broken blocks. Broken ones still come back as tiles, and their error appears only when
 * the data is asked for. Query and Failure wrap the two stages for the tests.
 */
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/CorruptMesh.h"
#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"
#include "MapWriter/Landmarks/LandmarkModel.h"
#include "MapWriter/Trees/TreeFile.h"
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
using MapWriter::KdNode;
using MapWriter::LandmarkEntry;
using MapWriter::LandmarkModel;
using LandMarkTiles = Root::Enumerator<std::shared_ptr<MapReader::ILandMarkTile>>;
using LandMarks = Root::Enumerator<std::shared_ptr<MapReader::ILandMark>>;

using MorvaTest::kGermany;
// The last two values of a vertex are texture coordinates, with 255 read back as 1.0.
const std::vector<MapWriter::ModelVertex> kTriangle{{0, 0, 0, 0, 0}, {10, 0, 0, 255, 0}, {0, 10, 100, 0, 255}};

// Germany's ".lma": one record per block, each over the whole map box except record 0 (the western half):
// block 0 a tower and a bridge, block 1 no landmarks, block 2 a negative texture size, block 3 a model whose index
// names no vertex, block 4 a texture reaching past the file.
class LandMarkQueryTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    void SetUp() override
    {
        FileHandlingMapManagerFixture::SetUp();
        // The tower has a hover position and sequential indices, 0, 1, 2; the bridge has no hover
        // position and lists its indices backwards, so the two are easy to tell apart.
        const MapWriter::Bytes tower = LandmarkModel().Name("tower").Hover(710000, 4720000).Vertices('V', kTriangle).Sequential().End();
        const MapWriter::Bytes bridge = LandmarkModel().Vertices('V', kTriangle).Indices8({2, 1, 0}).End();
        // Index 3 is the first one past the three vertices 0 to 2.
        const MapWriter::Bytes corrupt = LandmarkModel().Vertices('v', kTriangle).Indices8({0, 1, 3}).End();
        // Each entry holds a model, its texture bytes and, if given, a texture size written in
        // place of the real one: -1 and 1000000 both stand for a single byte.
        const std::vector<std::vector<LandmarkEntry>> blocks{
            {{tower, {'P', 'N', 'G'}, {}}, {bridge, {}, {}}},
            {},
            {{tower, {'P'}, -1}},
            {{corrupt, {}, {}}},
            {{tower, {'P'}, 1000000}}};
        MapWriter::TreeFile file;
        file.box = MorvaTest::AreaMaps::kGermanyBox;
        for (uint32_t block = 0; block < blocks.size(); ++block)
        {
            // Record 0 ends at x = 750000, so a query from 760000 eastwards misses it and finds
            // the other four.
            const MapWriter::Bounds region = block == 0 ? MapWriter::Bounds{700000, 4750000, 750000, 4700000} : file.box;
            file.records.push_back({region, KdNode::Leaf(block), {}});
            // A block is encoded only once its position in the file is known, so a function is
            // stored here. It keeps its own copy of the entries.
            file.blocks.push_back([entries = blocks[block]](uint32_t position)
                                  { return MapWriter::EncodeLandmarkBlock(position, entries); });
        }
        // Kept for the tests, which derive the expected ids from the block positions.
        m_written = MapWriter::EncodeTreeFile(file);
        Write(MorvaTest::AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::Landmarks, m_written.bytes}}, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
    }

    // Collects the tiles in the order they are delivered, until the enumerator returns null.
    std::vector<std::shared_ptr<MapReader::ILandMarkTile>> Query(const Library::LONGRECT& rect) const
    {
        Library::CFuture<LandMarkTiles> future = m_manager->Facade().GetLandMarks(rect, MapReader::Lod(2));
        LandMarkTiles tiles = TakeInTime(future);
        std::vector<std::shared_ptr<MapReader::ILandMarkTile>> all;
        for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
            all.push_back(tile);
        return all;
    }

    // Asking for the data must not throw by itself; the error has to arrive through the future,
    // from which it is taken.
    static std::exception_ptr Failure(const MapReader::ILandMarkTile& tile)
    {
        Library::CFuture<LandMarks> future;
        EXPECT_NO_THROW(future = tile.GetData());
        AwaitInTime(future);
        return future.GetException();
    }

    MapWriter::WrittenTreeFile m_written;
};

TEST_P(LandMarkQueryTest, TilesAndTheirLandMarksInRecordOrder)
{
    // This rectangle lies in the western half and so meets all five records, the broken ones
    // included.
    const auto west = Query({700000, 4740000, 720000, 4710000});
    ASSERT_EQ(west.size(), 5u);
    // A tile's id is made of the country, the position of its block and the version in the map
    // header.
    EXPECT_EQ(west[0]->GetId(), MapReader::CLandMarkTileIdImpl::Create(
                                    kGermany, static_cast<int32_t>(m_written.blockPositions[0]),
                                    m_manager->GetMMFMap(kGermany)->GetMapHeader()->m_dwVersion));
    EXPECT_EQ(Query({760000, 4740000, 770000, 4710000}).size(), 4u);  // east of record 0

    Library::CFuture<LandMarks> future = west[0]->GetData();
    ASSERT_TRUE(ResolvesInTime(future));
    LandMarks landMarks = future.GetValue();
    ASSERT_EQ(landMarks->GetCount(), 2u);
    const auto tower = landMarks->GetNext();
    EXPECT_EQ(tower->GetHover(), Library::LONGPOSITION(710000, 4720000));
    EXPECT_EQ(tower->GetIndices(), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(tower->GetTextureImage().m_bytes, (std::vector<char>{'P', 'N', 'G'}));
    EXPECT_EQ(tower->GetTexCoords().at(1), Library::Point2(1.0f, 0.0f));
    // A landmark's id carries a position too: for the tower 4 + 2 * 28 = 60 past the start of the
    // block.
    EXPECT_EQ(tower->GetId(), MapReader::CLandMarkIdImpl::Create(kGermany, static_cast<int32_t>(m_written.blockPositions[0] + 4 + 2 * 28)));
    const auto bridge = landMarks->GetNext();
    EXPECT_FALSE(bridge->GetHover().IsValid());
    EXPECT_TRUE(bridge->GetTextureImage().m_bytes.empty());
    EXPECT_EQ(bridge->GetIndices(), (std::vector<uint16_t>{2, 1, 0}));

    // A block without landmarks is no error: the future resolves to an empty enumerator.
    Library::CFuture<LandMarks> none = west[1]->GetData();
    ASSERT_TRUE(ResolvesInTime(none));
    EXPECT_EQ(none.GetValue()->GetCount(), 0u);
}

TEST_P(LandMarkQueryTest, LandMarksThatCannotBeReadFailTheWholeTile)
{
    const auto tiles = Query({700000, 4740000, 720000, 4710000});
    ASSERT_EQ(tiles.size(), 5u);
    // Each kind of damage has its own exception: the negative size, the index without a vertex and
    // the texture that runs past the end of the file.
    EXPECT_THROW(std::rethrow_exception(Failure(*tiles[2])), std::length_error);
    EXPECT_THROW(std::rethrow_exception(Failure(*tiles[3])), MapReader::corrupt_mesh);
    EXPECT_THROW(std::rethrow_exception(Failure(*tiles[4])), Library::CFile::read_error);
    // The tile outlives its map, and asking it for data then fails with no_map. Unloading comes
    // last because the checks above need the map.
    m_manager->UnloadMaps({kGermany});
    EXPECT_THROW(std::rethrow_exception(Failure(*tiles[0])), MapReader::IMapManager::no_map);
}

// Every test runs once per file handling, and SetUp writes the folder compressed or plain to
// match.
INSTANTIATE_TEST_SUITE_P(FileHandling, LandMarkQueryTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
