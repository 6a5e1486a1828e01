/*
 * Reads the exits of one tile from a map file on disk, given the country, the area, the file type
 * and the byte range of the block. The fixture writes a German map with one exit block and records
 * where the block landed; the tests pass that range to a tile and wait for its future. A missing
 * map or file yields a null enumerator, while a range beyond the file yields a read error.
 */
#include "MapReader/Source/MapReader/MapObjects/ExitTile.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/ExitBlock.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/MapFileBlocks.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CExitTile;
using MapReader::IExitTile;

using MorvaTest::kGermany;
const Library::LONGRECT kTileArea(700000, 4750000, 800000, 4700000);

class ExitTileTest : public MorvaTest::MapManagerFixture
{
protected:
    // Germany with an exit block in its level-2 file: one exit inside the tile's area, one east of it.
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        const MapWriter::ExitBlock block{{{{710000, 4710000}, 3, 100, 200}, {{900000, 4710000}, 0, 0, 0}}, 0, {}, {}};
        // The block stores the file position of its first record, so it must be encoded for the
        // very place where it will be put in the level-2 file.
        const MapWriter::Bytes bytes = MapWriter::EncodeExitBlock(block, MorvaTest::Level2BlocksStart("deu"));
        const MorvaTest::PlacedBlocks map = MorvaTest::CountryMapWithLevel2Blocks("deu", {bytes});
        Write(map.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
        m_offset = static_cast<int32_t>(map.positions.at(0));
        m_size = static_cast<int32_t>(map.sizes.at(0));
    }

    // A null enumerator is a regular result here, so callers test it before use.
    static IExitTile::Enumerator DataOf(CExitTile tile)
    {
        auto data = tile.GetData();
        return TakeInTime(data);
    }

    int32_t m_offset = 0;
    int32_t m_size = 0;
};

TEST_F(ExitTileTest, GivesTheExitsOfItsArea)
{
    const IExitTile::Enumerator exits = DataOf(CExitTile(m_manager, kGermany, kTileArea, m_offset, m_size, MfpLevel2File));
    ASSERT_TRUE(exits);
    // The second exit, at longitude 900000, lies beyond the tile's right edge of 800000 and is
    // dropped.
    ASSERT_EQ(exits->GetCount(), 1u);
    const MapReader::IExit::Ptr exit = exits->GetNext();
    EXPECT_EQ(exit->GetPosition(), Library::LONGPOSITION(710000, 4710000));
    EXPECT_EQ(exit->GetFlags(), 3);
    EXPECT_EQ(exit->GetNameOffset(), 200);
    EXPECT_EQ(exit->GetNumberOffset(), 100);
    EXPECT_EQ(exit->GetId(), MapReader::CExitIdImpl::Create(kGermany, 33));
}

TEST_F(ExitTileTest, MissingMapOrFileGivesNoEnumerator)
{
    // The future resolves with null and does not throw, so a tile without data can be told from a
    // failed read.
    EXPECT_FALSE(DataOf(CExitTile(m_manager, Library::CIso("aut"), kTileArea, m_offset, m_size, MfpLevel2File)));
    EXPECT_FALSE(DataOf(CExitTile(m_manager, kGermany, kTileArea, m_offset, m_size, MfpLevel1File)));
}

TEST_F(ExitTileTest, BlockPastTheFileIsAReadError)
{
    // One byte more than the block's size is enough to leave the file. The tile is a temporary
    // that is gone after this statement, so the future has to complete without it.
    auto data = CExitTile(m_manager, kGermany, kTileArea, m_offset, m_size + 1, MfpLevel2File).GetData();
    ASSERT_TRUE(ResolvesInTime(data));
    EXPECT_THROW(data.GetValue(), Library::CFile::read_error);
}
}  // namespace
