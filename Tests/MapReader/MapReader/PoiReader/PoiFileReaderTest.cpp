/*
 * Writes small kd-tree POI files, loads them as maps and checks which tiles PoiReader::GetPois
 * returns for a rectangle and a level. Load stores the country in m_iso and the written offsets in
 * m_poi; Leaves queries that country, and Tile supplies the offsets to expect. One test reads the
 * writer's bytes directly, since the others rely on that layout. The rest cover damaged headers,
 * reloading, absent maps and the chunk header that tells the format and the entry point flag.
 */
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Poi/PoiTile.h"
#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/PoiMapFixture.h"
#include "Support/WriterFixtures/AreaMaps.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace MapReader;
using MapWriter::KdNode;

// A tile as a test compares it: rectangle and offset.
struct TLeaf
{
    Library::LONGRECT rect;
    int offset;

    bool operator==(const TLeaf&) const = default;
    friend void PrintTo(const TLeaf& leaf, std::ostream* out)
    {
        *out << leaf.rect.lLeft << "," << leaf.rect.lTop << "," << leaf.rect.lRight << "," << leaf.rect.lBottom << " @"
             << leaf.offset;
    }
};

// A root rectangle (0, 500, 200, 0) split at longitude +100 (the word 200) into tile 0 and tile 1,
// whose leaf word has bit 31 set.
MapWriter::PoiFile SplitFile(bool latitude, bool negative)
{
    MapWriter::PoiFile file;
    file.localRect = {0, 500, 200, 0};
    // The first child takes the side with the lower coordinates, west or south, and the second the
    // higher side. With negative set the split lies at -100 instead of +100. The top bit on tile 1
    // must be gone from the offsets the reader reports.
    file.localTree = KdNode::Split(latitude, 100, negative, KdNode::Leaf(0), KdNode::Leaf(1, /*topBit=*/true));
    file.globalTree = std::nullopt;
    file.tiles = {MorvaTest::PoiTileOf({}), MorvaTest::PoiTileOf({})};
    return file;
}

class PoiFileReaderTest : public MorvaTest::PoiMapFixture
{
protected:
    std::vector<TLeaf> Leaves(const Library::LONGRECT& query, int lod = 0)
    {
        std::vector<TLeaf> leaves;
        // The last argument, true, is the entry point flag, which has to come back from the tiles;
        // the loop checks it.
        for (const IPoiTile::Ptr& tile : Value(PoiReader::GetPois(m_manager, 7, m_iso, query, Lod(lod), true)))
        {
            // A cast to a reference throws std::bad_cast for a tile of another type, so a wrong
            // type cannot go on as a null pointer.
            const auto& poiTile = dynamic_cast<const CPoiTile&>(*tile);
            EXPECT_TRUE(poiTile.GetEntryPointAsMainPosition());
            leaves.push_back({tile->GetArea(), poiTile.GetOffset()});
        }
        return leaves;
    }
    int Tile(size_t index) const { return static_cast<int>(m_poi.tiles.at(index).offset); }
};

TEST(PoiFileWriterTest, WritesTheSplitTreeWordByWord)
{
    // Checked without the reader, because a mistake shared by writer and reader would cancel out
    // in the tests that use both. The tree begins at byte 52 and stores a split before its left
    // and right child, so the right leaf is word 2, at byte 60.
    const MapWriter::WrittenPoiFile written = MapWriter::EncodePoiFile(SplitFile(false, false));
    const auto word = [&written](size_t index)
    {
        uint32_t value = 0;
        std::memcpy(&value, &written.content.at(52 + 4 * index), 4);
        return value;
    };
    EXPECT_EQ(word(0), 200u);
    EXPECT_EQ(word(1), written.tiles[0].offset);
    EXPECT_EQ(word(2), 0x80000000u | written.tiles[1].offset);
}

TEST_F(PoiFileReaderTest, LeavesMeetingTheQueryComeLeftToRight)
{
    Load(SplitFile(false, false));
    // The query touches the east half alone. The area returned is the leaf's whole rectangle, not
    // its overlap with the query.
    EXPECT_EQ(Leaves({150, 400, 180, 300}), (std::vector<TLeaf>{{{100, 500, 200, 0}, Tile(1)}}));
    // Longitudes 90 to 110 straddle the split at 100, so both leaves match.
    EXPECT_EQ(Leaves({90, 400, 110, 300}),
              (std::vector<TLeaf>{{{0, 500, 100, 0}, Tile(0)}, {{100, 500, 200, 0}, Tile(1)}}));
    EXPECT_TRUE(Leaves({300, 400, 400, 300}).empty());
}

TEST_F(PoiFileReaderTest, SplitsByLatitudeAndNegativeValues)
{
    Load(SplitFile(true, false), Library::CIso("fra"));
    EXPECT_EQ(Leaves({0, 500, 200, 0}),
              (std::vector<TLeaf>{{{0, 100, 200, 0}, Tile(0)}, {{0, 500, 200, 100}, Tile(1)}}));
    MapWriter::PoiFile negative = SplitFile(false, true);
    // The root is widened to the west so that the split at -100 lies inside it.
    negative.localRect = {-200, 500, 200, 0};
    Load(negative, Library::CIso("deu"));
    EXPECT_EQ(Leaves({-200, 500, 200, 0}),
              (std::vector<TLeaf>{{{-200, 500, -100, 0}, Tile(0)}, {{-100, 500, 200, 0}, Tile(1)}}));
}

TEST_F(PoiFileReaderTest, LevelZeroReadsTheLocalTreeAndTheOthersTheGlobalOne)
{
    MapWriter::PoiFile file;
    file.tiles = {MorvaTest::PoiTileOf({}), MorvaTest::PoiTileOf({})};
    file.localTree = KdNode::Leaf(0);
    file.globalTree = KdNode::Leaf(1);
    // A lone leaf covers its tree's whole root rectangle. The global one is given another size, so
    // the area as well as the offset tells which tree was read.
    file.globalRect = {0, 2000000, 2000000, 0};
    Load(file);
    const Library::LONGRECT box(10, 20, 20, 10);
    EXPECT_EQ(Leaves(box, 0), (std::vector<TLeaf>{{{0, 1000000, 1000000, 0}, Tile(0)}}));
    for (const int lod : {1, 2, 3})
    {
        SCOPED_TRACE(lod);
        EXPECT_EQ(Leaves(box, lod), (std::vector<TLeaf>{{{0, 2000000, 2000000, 0}, Tile(1)}}));
    }
}

TEST_F(PoiFileReaderTest, AnEmptyTreeHasNoTiles)
{
    MapWriter::PoiFile file = SplitFile(false, false);
    // A tree without nodes is valid input and gives an empty result, unlike the damaged ones in
    // the next test.
    file.localTree = std::nullopt;
    Load(file);
    EXPECT_TRUE(Leaves({0, 500, 200, 0}).empty());
}

TEST_F(PoiFileReaderTest, HeadersThatLieFailWithAReadErrorBeforeAnyBufferIsSized)
{
    // The local tree runs from byte 52 to globalTreeOffset. An offset of 40 puts its end before
    // its start, and 62 leaves 10 bytes, two and a half words. The intact tree has 3 words, so a
    // count of 4 is even.
    const struct
    {
        const char* map;
        void (*lie)(MapWriter::PoiFile&);
    } cases[] = {
        // an extent of nearly 4 GB, ending before it starts, past the file, not whole words
        {"fra",
         [](MapWriter::PoiFile& file)
         {
             // Both offsets move together, which leaves the global tree zero bytes long and
             // confines the damage to the local one.
             file.treeEndOffset = 0xFFFFFFF0u;
             file.globalTreeOffset = 0xFFFFFFF0u;
         }},
        {"deu", [](MapWriter::PoiFile& file) { file.globalTreeOffset = 40; }},
        {"ita", [](MapWriter::PoiFile& file) { file.globalTreeOffset = 1u << 30; }},
        {"esp", [](MapWriter::PoiFile& file) { file.globalTreeOffset = 62; }},
        // an even word count: the last inner node's right child would read as a tile at offset 0
        {"aut", [](MapWriter::PoiFile& file) { file.localWordCount = 4; }},
        // an inverted rectangle
        {"bel",
         [](MapWriter::PoiFile& file) {
             file.localRect = {200, 0, 0, 500};
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.map);
        MapWriter::PoiFile file = SplitFile(false, false);
        c.lie(file);
        Load(file, Library::CIso(c.map));
        EXPECT_THROW(Leaves({0, 500, 200, 0}), Library::CFile::read_error);
    }
}

TEST_F(PoiFileReaderTest, AGlobalTreeThatLiesFailsOnlyTheLevelsAndIdsThatNeedIt)
{
    MapWriter::PoiFile file = SplitFile(false, false);
    file.globalRect = file.localRect;
    file.globalTree = KdNode::Leaf(0);
    // This stretches the global tree past the end of the file and leaves the local one intact.
    // Level 0 still answers, while level 1 fails. MakePoiId fails as well, although the local tree
    // names tile 1, because it needs both trees.
    file.treeEndOffset = 0xFFFFFFF0u;
    Load(file);
    EXPECT_EQ(Leaves({150, 400, 180, 300}), (std::vector<TLeaf>{{{100, 500, 200, 0}, Tile(1)}}));
    EXPECT_THROW(Leaves({150, 400, 180, 300}, 1), Library::CFile::read_error);
    EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, m_iso, static_cast<unsigned int>(Tile(1)))),
                 Library::CFile::read_error);
}

TEST_F(PoiFileReaderTest, AMapLoadedAgainReadsTheTreesOfItsNewFile)
{
    Load(SplitFile(false, false));
    ASSERT_EQ(Leaves({0, 500, 200, 0}).size(), 2u);
    ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));

    // The same country now has a tree of one leaf. Trees kept from the first file would still give
    // two tiles here, and would still find an id for tile 0, which no leaf names any more.
    MapWriter::PoiFile single = SplitFile(false, false);
    single.localTree = KdNode::Leaf(1);
    Load(single);
    EXPECT_EQ(Leaves({0, 500, 200, 0}), (std::vector<TLeaf>{{{0, 500, 200, 0}, Tile(1)}}));
    EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, m_iso, static_cast<unsigned int>(Tile(0)))),
                 std::invalid_argument);
}

TEST_F(PoiFileReaderTest, MissingMapsFilesAndTheWorldMapFail)
{
    Load(SplitFile(false, false));
    EXPECT_THROW(Value(PoiReader::GetPois(m_manager, 7, Library::CIso("ita"), {0, 1, 1, 0}, Lod(0), false)),
                 IMapManager::no_map);
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));
    EXPECT_THROW(Value(PoiReader::GetPois(m_manager, 7, Library::CIso("deu"), {0, 1, 1, 0}, Lod(0), false)),
                 IMapManager::no_file_handle);

    // The world map is loaded and has a valid POI file, yet a query for it is answered as if there
    // were no map.
    const Library::CIso world("wcl");
    Write(MorvaTest::AreaMaps::Folder(
        "wcl", {{MapWriter::EMapFileKind::PoiTree, MapWriter::EncodePoiFile(SplitFile(false, false)).content}}, true));
    ASSERT_TRUE(m_manager->LoadMaps({world}));
    EXPECT_THROW(Value(PoiReader::GetPois(m_manager, 7, world, {0, 500, 200, 0}, Lod(0), false)), IMapManager::no_map);

    CLogCapture log;
    // For a country that is not loaded, ReadPoiChunk throws no_file_handle where GetPois throws
    // no_map, though its log line speaks of a missing map.
    EXPECT_THROW(Value(PoiReader::Helper::ReadPoiChunk(*m_manager, Library::CIso("ita"))), IMapManager::no_file_handle);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"I POI reader: no map: [iso=ita]"}));
}

TEST_F(PoiFileReaderTest, ChunkHeaderSelectsTheFormatAndTheFlag)
{
    MapWriter::PoiFile file = SplitFile(false, false);
    file.chunk.features = 0x02;
    Load(file);
    const CHUNK_HEADER chunk = Value(PoiReader::Helper::ReadPoiChunk(*m_manager, m_iso));
    EXPECT_EQ(std::string(chunk.m_tag, 4), "POIR");
    EXPECT_TRUE(PoiReader::IsCurrentFormat(chunk));
    EXPECT_TRUE(PoiReader::EntryPointAsMainPosition(chunk));

    // The entry point flag is bit 0x02 alone: 0xFD sets the other seven bits and gives false. It
    // does not depend on the format, as the second row has the flag without being current.
    const struct
    {
        const char* tag;
        uint8_t features;
        uint8_t major;
        uint8_t minor;
        uint8_t check;
        bool current;
        bool entryPoint;
    } cases[] = {
        {"POIR", 0xFD, '1', '0', 0, true, false},
        {"POIR", 0x02, '1', '1', 0x62, false, true},
        {"POIR", 0x00, '2', '0', 0x62, false, false},
        {"POI2", 0x00, '1', '0', 0x61, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        CHUNK_HEADER header;
        std::memcpy(header.m_tag, c.tag, 4);
        header.m_nFeatures = c.features;
        header.m_nMajorVersion = c.major;
        header.m_nMinorVersion = c.minor;
        header.m_nVersionCheck = c.check;
        EXPECT_EQ(PoiReader::IsCurrentFormat(header), c.current);
        EXPECT_EQ(PoiReader::EntryPointAsMainPosition(header), c.entryPoint);
    }
}
}  // namespace
