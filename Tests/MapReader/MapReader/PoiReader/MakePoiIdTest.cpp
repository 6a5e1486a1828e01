/*
 * Writes maps whose POI trees name some of three tiles, then has PoiReader::MakePoiId turn a raw
 * file offset into an object id. The id carries the table offset of the tile the offset fell into,
 * and comparing that with the value the writer recorded shows which tile was picked. Load comes
 * first in a test that uses the helpers, because it sets the m_iso and m_poi they read. Uncovered
 * offsets, damaged trees, an unloaded map and an absent file end in different exceptions.
 */
#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Support/PoiKinds.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/PoiMapFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CObjectId;
using MapReader::CPoiIdVisitor;
using MapReader::EPoiType;
using MapReader::IMapManager;
namespace PoiReader = MapReader::PoiReader;
using MapWriter::KdNode;

using MapReaderTest::kMuseum;

class MakePoiIdTest : public MorvaTest::PoiMapFixture
{
protected:
    // Three tiles of one museum each: tile 0 in the local tree, tiles 1 and 0 (again) and 2 in the global one, whose
    // leaf of tile 2 has bit 31 set.
    static MapWriter::PoiFile ThreeTiles()
    {
        MapWriter::PoiFile file;
        for (int tile = 0; tile < 3; ++tile)
            file.tiles.push_back(
                MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kMuseum, {MorvaTest::PoiRecord(kMuseum, tile, tile)})}));
        file.localTree = KdNode::Leaf(0);
        // The leaves run 1, 0, 2, so a lookup cannot take tree order for offset order. Bit 31 is
        // no part of the offset: left in, it would move tile 2 above 2^31, and TileAt(2) + 20
        // would fall to tile 1.
        file.globalTree =
            KdNode::Split(false, 10, false, KdNode::Split(true, 10, false, KdNode::Leaf(1), KdNode::Leaf(0)),
                          KdNode::Leaf(2, /*topBit=*/true));
        return file;
    }

    uint32_t TileAt(size_t tile) const { return m_poi.tiles.at(tile).offset; }
    // The table offset of the tile the id was found in.
    int32_t TableOf(uint32_t offset)
    {
        // Accept has to run before the getters, since it fills fields. EXPECT is used because the
        // ASSERT macros do not compile in a function that returns a value.
        CPoiIdVisitor fields;
        const CObjectId id = Value(PoiReader::MakePoiId(*m_manager, m_iso, offset));
        EXPECT_TRUE(id.Accept(fields));
        EXPECT_EQ(fields.GetProviderId(), 1);
        EXPECT_EQ(fields.Get()->GetOffset(), static_cast<int32_t>(offset));
        EXPECT_FALSE(fields.Get()->IsDeprecated());
        return fields.Get()->GetMultilangTableOffset();
    }
    int32_t Table(size_t tile) const { return static_cast<int32_t>(m_poi.tiles.at(tile).tableOffset); }
};

TEST_F(MakePoiIdTest, AnOffsetBelongsToTheGreatestTileNotAboveIt)
{
    Load(ThreeTiles());
    // A tile reaches up to the byte before the next one: TileAt(1) - 1 still gives tile 0. Nothing
    // follows tile 2, so even 4000 bytes past its start is still its own.
    const struct
    {
        uint32_t offset;
        size_t tile;
    } cases[] = {
        {TileAt(0), 0}, {TileAt(1) - 1, 0}, {TileAt(1), 1}, {TileAt(2) + 20, 2}, {TileAt(2) + 4000, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(TableOf(c.offset), Table(c.tile));
    }
    // The message is checked too, hence try and catch; without ADD_FAILURE a call that does not
    // throw would pass unnoticed.
    try
    {
        Value(PoiReader::MakePoiId(*m_manager, m_iso, TileAt(0) - 1));
        ADD_FAILURE() << "no failure";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "POI offset is out of range");
    }
}

TEST_F(MakePoiIdTest, EitherTreeMayBeEmpty)
{
    MapWriter::PoiFile globalOnly = ThreeTiles();
    globalOnly.localTree = std::nullopt;
    Load(globalOnly, Library::CIso("fra"));
    EXPECT_EQ(TableOf(TileAt(1) + 30), Table(1));

    // All three tiles are still written, but no leaf names them, so even the exact start of tile 1
    // is out of range.
    MapWriter::PoiFile none = ThreeTiles();
    none.localTree = std::nullopt;
    none.globalTree = std::nullopt;
    Load(none, Library::CIso("deu"));
    EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, m_iso, TileAt(1))), std::invalid_argument);
}

TEST_F(MakePoiIdTest, TreesThatLieFailWithAReadError)
{
    // A tree takes one word per split and one per leaf, which makes the count odd: 1 for the local
    // tree here, 2 + 3 = 5 for the global one. The counts 2 and 4 break that.
    const struct
    {
        const char* map;
        void (*lie)(MapWriter::PoiFile&);
    } cases[] = {
        // the local tree padded to an even count, the global tree cut to one, ends past the file, inverted trees
        {"fra", [](MapWriter::PoiFile& file) { file.localWordCount = 2; }},
        {"deu", [](MapWriter::PoiFile& file) { file.globalWordCount = 4; }},
        {"ita", [](MapWriter::PoiFile& file) { file.treeEndOffset = 0xFFFFFFF0u; }},
        {"esp", [](MapWriter::PoiFile& file) { file.globalTreeOffset = 0xFFFFFFF0u; }},
        {"aut", [](MapWriter::PoiFile& file) { file.localTreeOffset = 60; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.map);
        MapWriter::PoiFile file = ThreeTiles();
        c.lie(file);
        Load(file, Library::CIso(c.map));
        EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, m_iso, TileAt(1))), Library::CFile::read_error);
    }
}

TEST_F(MakePoiIdTest, MissingMapOrFileFailsAfterItsLogLine)
{
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));
    // Capturing starts after the map is loaded, so the lines compared below come from the two
    // failing calls, in call order.
    CLogCapture log;
    EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, Library::CIso("ita"), 64)), IMapManager::no_map);
    EXPECT_THROW(Value(PoiReader::MakePoiId(*m_manager, Library::CIso("deu"), 64)), IMapManager::no_file_handle);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"I (Poi id creator) No map[iso=ita]",
                                                     "I (Poi id creator) No file handleMfpPoiTreeFile"}));
}
}  // namespace
