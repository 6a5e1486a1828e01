/*
 * Reads border tiles through a map manager that has the world map loaded. LoadWorld writes a map
 * folder with one border block in an area file, loads it and keeps the block's position and size,
 * which the tests then pass to a BorderTile, exact or altered. The tile delivers borders and
 * failures through a future, so the Data helper waits for it before a test asks for the value.
 */
#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/BorderBlock.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/MapFileBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::BorderTile;
using MapReader::IBorderTile;

const Library::LONGRECT kBorderTileArea(0, 100000, 100000, 0);
const MapReader::Lod kLod = MapReader::Lod::FromNew(0);

class BorderTileTest : public MorvaTest::MapManagerFixture
{
protected:
    // The world map with a border block in the area file of Lod 0, behind the area header.
    void LoadWorld()
    {
        MapWriter::MapFolder world = MorvaTest::CountryMapFolder("wcl");
        world.folderName = "wcl";
        const MapWriter::Bytes header = MapWriter::EncodeAreaFile({}).content;
        // The block starts right behind the header, so the header's size is the offset to encode
        // into it; with another value the stored range would not match the tile's offset and
        // parsing would fail.
        const MapWriter::BorderBlock block{{{3, {{10, 20}, {15, 10}}, {}}}, {}, {}, {}};
        const auto placed = MorvaTest::WithBlocks(world, MapWriter::EMapFileKind::Area2, header,
                                                  {MapWriter::EncodeBorderBlock(block, static_cast<uint32_t>(header.size()))});
        Write(placed.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("wcl")}));
        m_offset = static_cast<int32_t>(placed.positions.at(0));
        m_size = static_cast<int32_t>(placed.sizes.at(0));
    }

    // GetValue on the returned future gives the borders or throws the stored failure.
    static Library::CFuture<IBorderTile::Enumerator> Data(BorderTile tile)
    {
        auto data = tile.GetData();
        AwaitInTime(data);
        return data;
    }

    int32_t m_offset = 0;
    int32_t m_size = 0;
};

TEST_F(BorderTileTest, GivesTheBordersOfItsBlock)
{
    LoadWorld();
    const IBorderTile::Enumerator borders =
        Data(BorderTile(m_manager, kBorderTileArea, kLod, m_offset, m_size)).GetValue();
    ASSERT_EQ(borders->GetCount(), 1u);
    const MapReader::IBorder::Ptr border = borders->GetNext();
    EXPECT_EQ(border->GetType(), 3);
    EXPECT_EQ(border->GetVertices(), (std::vector<Library::LONGPOSITION>{{10, 20}, {15, 10}}));
    // The enumerator answers with a null pointer once its items are used up.
    EXPECT_FALSE(borders->GetNext());
}

TEST_F(BorderTileTest, FailuresComeInTheFuture)
{
    // Has to run before LoadWorld, while the manager has no map yet.
    EXPECT_THROW(Data(BorderTile(m_manager, kBorderTileArea, kLod, 48, 30)).GetValue(), MapReader::IMapManager::no_map);
    LoadWorld();
    // The world map has no area file of Lod 1.
    EXPECT_THROW(Data(BorderTile(m_manager, kBorderTileArea, MapReader::Lod::FromNew(1), m_offset, m_size)).GetValue(),
                 Library::CFile::read_error);
    for (const int32_t size : {m_size + 1, -1, INT32_MAX})
    {
        SCOPED_TRACE(size);
        EXPECT_THROW(Data(BorderTile(m_manager, kBorderTileArea, kLod, m_offset, size)).GetValue(),
                     Library::CFile::read_error);
    }
    // One byte less can still be read from the file, but the range stored in the block then ends
    // one past the bytes held. That mismatch is a runtime_error from the parser and not a failed
    // read.
    EXPECT_THROW(Data(BorderTile(m_manager, kBorderTileArea, kLod, m_offset, m_size - 1)).GetValue(),
                 std::runtime_error);
}
}  // namespace
