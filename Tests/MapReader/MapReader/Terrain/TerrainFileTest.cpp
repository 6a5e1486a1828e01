/*
 * Checks how a terrain height map is read from its container: the header and levels, the cell
 * tables, and the blocks that are stored as images. Each test builds a small flat terrain, lets
 * the writer encode it, and binds a map to it, which reads the terrain file on the way. Header
 * errors have to leave the height map invalid and without levels, whereas errors in a single block
 * only make the reads that touch it fail. Heights are read through the same file handle that
 * callers get, so decoding is part of the check.
 */
#include "MapReader/Source/MapReader/Terrain/TerrainFile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapFileOpener.h"
#include "MapReader/Source/MapReader/Terrain/TerrainHeightMap.h"
#include "MapWriter/Terrain/HeightMapContainer.h"
#include "MapWriter/Terrain/HeightMapFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapWriter::HeightMap;
using MapWriter::HeightMapLevel;

constexpr int32_t kCellSize = 16;

// Level i covers the same box with half as many cells per side, at least one; every cell flat at 100 + i.
HeightMap Terrain(int levels)
{
    HeightMap map;
    map.cellSize = kCellSize;
    for (int i = 0; i < levels; ++i)
    {
        HeightMapLevel level;
        level.left = 0;
        level.bottom = 0;
        level.right = 7680;
        level.top = 7680;
        // Level 0 has 2 by 2 cells; halving that gives one cell for level 1, and further levels
        // stay at one.
        level.columns = level.rows = i == 0 ? 2 : 1;
        // The height differs per level, so reading a cell from the wrong level would show.
        const std::vector<int16_t> heights(kCellSize * kCellSize, static_cast<int16_t>(100 + i));
        level.cells.assign(level.columns * level.rows, MapWriter::PackHeights(heights));
        map.levels.push_back(level);
    }
    return map;
}

class TerrainFileTest : public MorvaTest::MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        // Maps are bound by the name of this file. Its text is no real level 2 data.
        WriteMapFile("deu.l2g", "level 2");
        // Files go through CMapFileOpener with the compressed setting, so the tests see decoded
        // contents. The function refers to the fixture and must not be called after it is gone.
        m_services.m_open = [this](const Root::CFilePath& path, bool online)
        { return MapReader::CMapFileOpener(m_services.m_cache, MapReader::CMapReaderSettings::Compressed, false, nullptr)
              .Open(path, online)
              .file; };
    }

    // Binds a map with the height map written by writer; its terrain file is read while binding.
    CTerrainFile& Load(const MapWriter::MapFileWriter& writer)
    {
        const MapWriter::Bytes bytes = writer.Build();
        WriteMapFile("deu.hmp", std::string(bytes.begin(), bytes.end()));
        // The file has to be written before binding. The returned reference belongs to this map,
        // so it ends when m_map is reset or when Load is called again.
        m_map = Bind("deu.l2g");
        return m_map->GetMapFileInfo()->GetTerrainFile();
    }

    CTerrainFile& Load(const HeightMap& map, const MapWriter::HeightMapContainer& container = {})
    {
        return Load(MapWriter::HeightMapFileWriter(map, container));
    }

    // The heights of cell 0 of level 0 as the file presents them; empty when they cannot be read.
    static std::vector<int16_t> FirstCell(CTerrainFile& terrain)
    {
        const std::shared_ptr<Library::CFile> file = terrain.GetFileHandle();
        const CTerrainHeightMap::TLod& level0 = terrain.GetHeightMap()->GetLods().at(0);
        uint32_t offset = 0;
        std::vector<int16_t> heights(kCellSize * kCellSize);
        unsigned int got = 0;
        const auto size = static_cast<unsigned int>(heights.size() * sizeof(int16_t));
        // The first table entry is the file offset of cell 0, and the 512 bytes there are its 16 *
        // 16 heights of two bytes. The order matters, because the second seek uses the offset just
        // read; the chain stops at the first step that fails. A short read counts as a failure
        // too.
        if (!file->Seek(level0.m_nTableOffset, Library::CFile::ESeekMode::Begin) || !file->ReadData(offset).IsSuccess()
            || !file->Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin)
            || !file->Read(heights.data(), size, &got).IsSuccess() || got != size)
            return {};
        return heights;
    }

    std::shared_ptr<MapReader::CMMFMap> m_map;
};

TEST_F(TerrainFileTest, LevelsAndSharedBlocksPlaceTheCellTables)
{
    HeightMap map = Terrain(3);
    map.sharedPrefixBlocks.assign(2, MapWriter::Bytes(100, 0x5A));
    CTerrainFile& terrain = Load(map);
    const std::shared_ptr<const CTerrainHeightMap> heights = terrain.GetHeightMap();
    ASSERT_TRUE(heights->IsValid());
    const std::vector<CTerrainHeightMap::TLod>& lods = heights->GetLods();
    ASSERT_EQ(lods.size(), 3u);
    // The shared blocks stand before the cell tables, so 200 of these 304 bytes are the two blocks
    // of 100.
    EXPECT_EQ(lods[0].m_nTableOffset, 304);
    // Samples lie 240 apart, so a cell of 16 covers 3840 and two columns fill the box of 7680.
    // Each further level doubles the extent.
    EXPECT_EQ(lods[0].m_nCellExtent, 240 * kCellSize);
    EXPECT_EQ(lods[1].m_nCellExtent, 2 * 240 * kCellSize);
    EXPECT_EQ(lods[2].m_nCellExtent, 4 * 240 * kCellSize);
    EXPECT_EQ(lods[0].m_nTop, 7680);
    EXPECT_EQ(lods[0].m_nBottom, 0);
    EXPECT_EQ(FirstCell(terrain), std::vector<int16_t>(kCellSize * kCellSize, 100));
}

TEST_F(TerrainFileTest, OlderLayoutHasOneLevelAndNoSharedBlocks)
{
    HeightMap map = Terrain(1);
    // The older tag selects a shorter header that stores neither a level count nor shared blocks;
    // the reader has to report 1 and 0 for them.
    map.tag = MapWriter::HeightMapLayout::kOlderTag;
    CTerrainFile& terrain = Load(map);
    const CTerrainHeightMap& heights = *terrain.GetHeightMap();
    ASSERT_TRUE(heights.IsValid());
    EXPECT_EQ(heights.GetHeader().m_nLevels, 1);
    EXPECT_EQ(heights.GetHeader().m_nBlocks, 0);
    EXPECT_EQ(heights.GetHeader().m_nTag, CTerrainHeightMap::kOlderTag);
    EXPECT_EQ(heights.GetLods().at(0).m_nTableOffset, 28);
}

TEST_F(TerrainFileTest, HeadersThatBreakTheRulesOrPassTheFileAreInvalid)
{
    // Each entry changes one thing in a map that is otherwise valid. For the shared blocks past
    // the file, 2^20 blocks of 2^20 bytes make 2^40, which would come out as 0 in 32 bits, so the
    // size has to be computed in a wider type. Blocks of size 0 pass any comparison with the file
    // length; only a limit on their number stops them, and 257 is already too many.
    const struct
    {
        const char* name;
        void (*lie)(HeightMap&);
    } cases[] = {
        {"bottom not below top", [](HeightMap& m) { m.levels[0].top = m.levels[0].bottom; }},
        {"cell size 32", [](HeightMap& m) { m.cellSize = 32; }},
        {"spacing 250", [](HeightMap& m) { m.spacing = 250; }},
        {"no level", [](HeightMap& m) { m.levelCount = 0; }},
        {"six levels", [](HeightMap& m) { m.levelCount = 6; }},
        {"negative block count", [](HeightMap& m) { m.sharedBlockCount = -1; }},
        {"shared blocks past the file", [](HeightMap& m) { m.sharedBlockCount = 1 << 20; m.sharedBlockSize = 1 << 20; }},
        // HeightmapCellFuzzer's finding: empty blocks take no room in the file, and 1.7e9 of them cost 40.7 GB.
        {"1.7e9 empty shared blocks", [](HeightMap& m) { m.sharedBlockCount = 1'700'000'000; m.sharedBlockSize = 0; }},
        {"257 empty shared blocks", [](HeightMap& m) { m.sharedBlockCount = 257; m.sharedBlockSize = 0; }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        HeightMap map = Terrain(1);
        entry.lie(map);
        CTerrainFile& terrain = Load(map);
        // Binding has already tried to read the file; asking again must fail as well and not
        // succeed on leftovers of the first attempt.
        EXPECT_FALSE(terrain.Init());
        EXPECT_FALSE(terrain.GetHeightMap()->IsValid());
        // No levels may remain, so that a caller who skips IsValid finds none from a refused
        // header.
        EXPECT_TRUE(terrain.GetHeightMap()->GetLods().empty());
    }
}

TEST_F(TerrainFileTest, ImageCodedBlocksDecodeThroughTheirSharedPrefix)
{
    MapWriter::HeightMapContainer container;
    container.blockLength = 256;
    // Blocks 1, 3 and 5 become PNG and blocks 2 and 4 JPEG 2000, so one file mixes the codings.
    // Block 0 stays as it is.
    for (uint32_t block = 1; block < 6; ++block)
        container.imageBlocks[block].image = block % 2 ? MapWriter::EHeightMapImage::Png : MapWriter::EHeightMapImage::Jpeg2000;
    container.imageBlocks[7].image = MapWriter::EHeightMapImage::Jpeg;
    CTerrainFile& terrain = Load(Terrain(2), container);
    ASSERT_TRUE(terrain.GetHeightMap()->IsValid());
    // The heights must equal those of the plainly stored terrain.
    EXPECT_EQ(FirstCell(terrain), std::vector<int16_t>(kCellSize * kCellSize, 100));
}

TEST_F(TerrainFileTest, FileHeldAfterTheMapIsUnloadedStillDecodesItsBlocks)
{
    MapWriter::HeightMapContainer container;
    container.blockLength = 256;
    container.imageBlocks[2].image = MapWriter::EHeightMapImage::Png;
    CTerrainFile& terrain = Load(Terrain(1), container);
    const std::shared_ptr<Library::CFile> file = terrain.GetFileHandle();
    // From here on the terrain reference is dangling and only the file handle may be used. The
    // handle has to keep alive whatever it needs for decoding.
    m_map.reset();

    std::string block(256, '\0');
    unsigned int got = 0;
    // Offset 512 is 2 * 256, the start of the PNG block, so this read cannot succeed without
    // decoding.
    ASSERT_TRUE(file->Seek(512, Library::CFile::ESeekMode::Begin));
    EXPECT_TRUE(file->Read(block.data(), 256, &got).IsSuccess());
    EXPECT_EQ(got, 256u);
}

TEST_F(TerrainFileTest, BlockNamingNoPrefixOrDecodingPastItsRoomFailsItsRead)
{
    for (const bool largerImage : {false, true})
    {
        SCOPED_TRACE(largerImage ? "image larger than its block" : "prefix index past the shared blocks");
        MapWriter::HeightMapContainer container;
        container.blockLength = 256;
        container.imageBlocks[1].image = MapWriter::EHeightMapImage::Png;
        if (!largerImage)
            container.imageBlocks[1].prefixIndex = 9;
        MapWriter::MapFileWriter writer = MapWriter::HeightMapFileWriter(Terrain(1), container);
        // The block has room for 256 bytes but its image now decodes to 1024. The writer is kept
        // as a variable so that the block can be exchanged before the file is built.
        if (largerImage)
            writer.SetBlockPlain(1, MapWriter::Bytes(1024, 0x11));
        CTerrainFile& terrain = Load(writer);
        // Only block 1 is affected, bytes 256 to 511, so the header still reads well and the
        // failure appears first when the cell is read.
        ASSERT_TRUE(terrain.GetHeightMap()->IsValid());
        EXPECT_TRUE(FirstCell(terrain).empty());
    }
}
}  // namespace
