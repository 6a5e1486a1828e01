/*
 * Loads a German map with one brunnel block in its level-2 file and reads it through
 * CBrunnelRectangle. SetUp keeps the position and size of the block, and the Tile helper makes
 * tiles from them with a chosen file type or a size that is off by some bytes. Results and
 * failures both arrive in the future from GetData. Parsing itself is covered by the block tests;
 * here the file access, the filter by tile area and the reported causes count.
 */
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/BrunnelBlock.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/MapFileBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::CBrunnelRectangle;
using MapReader::IBrunnelTile;

using MorvaTest::kGermany;
const Library::LONGRECT kTileArea(700000, 4750000, 800000, 4700000);

// A railway bridge inside the tile's area and a tunnel east of it.
const MapWriter::BrunnelBlock kBlock{{{{{710000, 4710000}, {710100, 4710050}}, true, false, {}},
                                      {{{900000, 4710000}, {900100, 4710000}}, false, false, {}}},
                                     {}};

class BrunnelTileTest : public MorvaTest::MapManagerFixture
{
protected:
    // Germany with the block in its level-2 file.
    void SetUp() override
    {
        // The base fixture goes first, as the manager and the folder that Write fills belong to
        // it.
        MapManagerFixture::SetUp();
        const MorvaTest::PlacedBlocks map =
            MorvaTest::CountryMapWithLevel2Blocks("deu", {MapWriter::EncodeBrunnelBlock(kBlock)});
        Write(map.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
        m_position = map.positions.at(0);
        m_size = map.sizes.at(0);
    }

    CBrunnelRectangle Tile(EMapFileType fileType = MfpLevel2File, int32_t sizeDelta = 0) const
    {
        return CBrunnelRectangle(m_manager, kTileArea, kGermany, fileType, static_cast<int32_t>(m_position),
                                 static_cast<int32_t>(m_size) + sizeDelta);
    }

    // Hands back the stored exception instead of throwing it, so that a test can check its message
    // as well as its type.
    static std::exception_ptr FailureOf(const IBrunnelTile& tile)
    {
        auto data = tile.GetData();
        AwaitInTime(data);
        return data.GetException();
    }

    uint32_t m_position = 0;
    uint32_t m_size = 0;
};

TEST_F(BrunnelTileTest, GivesTheBrunnelsOfItsArea)
{
    const CBrunnelRectangle tile = Tile();
    auto data = tile.GetData();
    ASSERT_TRUE(ResolvesInTime(data));
    const IBrunnelTile::Enumerator brunnels = data.GetValue();
    ASSERT_EQ(brunnels->GetCount(), 1u);
    const MapReader::IBrunnel::Ptr bridge = brunnels->GetNext();
    EXPECT_EQ(bridge->GetPoints(), (std::vector<Library::LONGPOSITION>{{710000, 4710000}, {710100, 4710050}}));
    EXPECT_TRUE(bridge->IsRailwayCrossing());
    // The id points behind the first point of the first record: 20 bytes of header, 16 of bounds,
    // 2 of descriptor and 8 of point make 46.
    EXPECT_EQ(bridge->GetId(), MapReader::CBrunnelIdImpl::Create(kGermany, static_cast<int32_t>(m_position + 46)));
    // The second tile differs in its size alone, 1 byte, and still has the same id: the size is
    // not part of a tile's identity.
    EXPECT_EQ(tile.GetId(), CBrunnelRectangle(m_manager, kTileArea, kGermany, MfpLevel2File, static_cast<int32_t>(m_position), 1)
                                .GetId());
}

TEST_F(BrunnelTileTest, MissingMapOrFileFailsWithItsCause)
{
    CLogCapture log;
    const CBrunnelRectangle tile = Tile(MfpLevel1File);
    EXPECT_EQ(MessageOf(FailureOf(tile)), "deu: no level-1 road file (.lv1)");
    EXPECT_THROW(std::rethrow_exception(FailureOf(tile)), MapReader::IMapManager::no_file_handle);
    const CBrunnelRectangle elsewhere(m_manager, kTileArea, Library::CIso("aut"), MfpLevel2File, 0, 20);
    EXPECT_THROW(std::rethrow_exception(FailureOf(elsewhere)), MapReader::IMapManager::no_map);
    // FailureOf ran twice on the first tile, and each GetData call logs its failure anew.
    EXPECT_EQ(log.Count("I CBrunnelRectangle: no file handle[iso=deu]"), 2u);
    EXPECT_EQ(log.Count("I CBrunnelRectangle: no map[iso=aut]"), 1u);
}

TEST_F(BrunnelTileTest, BlockPastTheFileOrCutShortIsAReadError)
{
    // One byte more runs past the data of the file, while one byte less cuts the last step of the
    // tunnel record. The second fails even though that record lies outside the tile area.
    EXPECT_THROW(std::rethrow_exception(FailureOf(Tile(MfpLevel2File, 1))), Library::CFile::read_error);
    EXPECT_THROW(std::rethrow_exception(FailureOf(Tile(MfpLevel2File, -1))), Library::CFile::read_error);
    // A size of -1 is refused before a buffer is made for it.
    EXPECT_THROW(std::rethrow_exception(FailureOf(Tile(MfpLevel2File, -static_cast<int32_t>(m_size) - 1))),
                 Library::CFile::read_error);
}
}  // namespace
