/*
 * Writes address point blocks and the sections that name them into a German map, loads it, and
 * reads the points back through CAddressPointTile. Load builds both files and remembers where each
 * section landed; Tile turns a section index into a tile, and Data waits for its result. The tests
 * cover point order and offsets, a missing map or file, and damaged counts, positions and sizes.
 * Load must come before Tile, which looks up the remembered positions.
 */
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointsReader.h"
#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/MapFileBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MapReader::CAddressPointTile;
using MapReader::IAddressPointTile;
using MapWriter::AddressPointBlock;
using MapWriter::AddressPointSection;
using MapWriter::EMapFileKind;

using MorvaTest::kGermany;
// The larger vertical value comes second and the smaller one last; the points of kBlocks lie
// inside.
const Library::LONGRECT kArea(700000, 4750000, 800000, 4700000);

// Two blocks of ".anh": the first with two points, the second with one at the largest offsets.
const std::vector<AddressPointBlock> kBlocks{
    {{{{710000, 4710000}, 11, 0, 0}, {{710010, 4710020}, 12, 1, -1}}, {}},
    {{{{720000, 4720000}, 13, -128, 127}}, {}},
};

class AddressPointTileTest : public MorvaTest::MapManagerFixture
{
protected:
    // Germany with the blocks in its ".anh" file (behind 4 bytes) and sections naming them in its ".ar2" file:
    // sections[i] takes the block positions that the function picks from those of the blocks.
    void Load(const std::vector<AddressPointBlock>& blocks,
              const std::vector<std::function<AddressPointSection(const std::vector<uint32_t>&)>>& sections,
              bool withAnh = true)
    {
        std::vector<MapWriter::Bytes> encoded;
        for (const AddressPointBlock& block : blocks)
            encoded.push_back(MapWriter::EncodeAddressPointBlock(block));
        MorvaTest::PlacedBlocks anh =
            MorvaTest::WithBlocks(MorvaTest::CountryMapFolder("deu"), EMapFileKind::Anh, MapWriter::Bytes(4, 0), encoded);
        // The file is dropped only after its blocks were placed, so the sections still name
        // valid-looking positions and the missing file is the sole difference.
        if (!withAnh)
            anh.folder.files.files.erase(EMapFileKind::Anh);
        MapWriter::Bytes lead = MapWriter::EncodeAreaFile({}).content;
        std::vector<MapWriter::Bytes> encodedSections;
        // Tracks the file position of the next section, which its encoding needs. It starts behind
        // the lead and grows by each encoded size, so the sections must follow one another without
        // gaps.
        auto at = static_cast<uint32_t>(lead.size());
        for (const auto& section : sections)
        {
            encodedSections.push_back(MapWriter::EncodeAddressPointSection(section(anh.positions), at));
            at += static_cast<uint32_t>(encodedSections.back().size());
        }
        // Builds on the folder that already holds the address point blocks, so both files end up
        // in the same map.
        const MorvaTest::PlacedBlocks area =
            MorvaTest::WithBlocks(anh.folder, EMapFileKind::Area2, lead, encodedSections);
        Write(area.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
        m_positions = area.positions;
        m_sizes = area.sizes;
    }

    // sizeDelta changes only the size the tile is told, not the file, so a test can claim a
    // section longer or shorter than the one written.
    CAddressPointTile Tile(size_t section, int32_t sizeDelta = 0) const
    {
        return CAddressPointTile(m_manager, kArea, kGermany, static_cast<int32_t>(m_positions.at(section)),
                                 static_cast<int32_t>(m_sizes.at(section)) + sizeDelta);
    }

    // Waits for the future but does not take its value, so an exception surfaces at the caller's
    // GetValue. The tile is a by-value parameter and is gone before the caller walks through the
    // points.
    static Library::CFuture<IAddressPointTile::Enumerator> Data(CAddressPointTile tile)
    {
        auto data = tile.GetData();
        AwaitInTime(data);
        return data;
    }

    std::vector<uint32_t> m_positions;
    std::vector<uint32_t> m_sizes;
};

AddressPointSection AllBlocks(const std::vector<uint32_t>& positions)
{
    // The two empty fields leave the block count and the table position to the encoder; the
    // damaged sections further down set them by hand.
    return {positions, {}, {}};
}

TEST_F(AddressPointTileTest, GivesThePointsOfAllBlocksInTableOrder)
{
    // Section 0 names both blocks in order, section 1 names none, and section 2 names them in
    // reverse.
    Load(kBlocks, {AllBlocks, [](const auto&) { return AddressPointSection{}; },
                   [](const auto& p) { return AddressPointSection{{p[1], p[0]}, {}, {}}; }});
    const IAddressPointTile::Enumerator points = Data(Tile(0)).GetValue();
    ASSERT_TRUE(points);
    std::vector<Library::LONGPOSITION> positions;
    std::vector<Library::LONGPOSITION> entries;
    std::vector<int32_t> names;
    MapReader::AddressPointNameVisitor visitor;
    while (const MapReader::IAddressPoint::Ptr point = points->GetNext())
    {
        positions.push_back(point->GetPosition());
        entries.push_back(point->GetEntryPoint());
        point->Accept(visitor);
        names.push_back(visitor.GetNameOffset());
    }
    // Positions are entry points plus the stored offsets: 710010 + 1 and 4710020 - 1 give {710011,
    // 4710019}, and 720000 - 128 and 4720000 + 127 give {719872, 4720127}.
    EXPECT_EQ(positions, (std::vector<Library::LONGPOSITION>{{710000, 4710000}, {710011, 4710019}, {719872, 4720127}}));
    EXPECT_EQ(entries, (std::vector<Library::LONGPOSITION>{{710000, 4710000}, {710010, 4710020}, {720000, 4720000}}));
    EXPECT_EQ(names, (std::vector<int32_t>{11, 12, 13}));

    // A section without blocks gives an enumerator with no points, whereas a map that is not
    // loaded gives no enumerator at all.
    const IAddressPointTile::Enumerator none = Data(Tile(1)).GetValue();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetCount(), 0u);
    EXPECT_EQ(Data(Tile(2)).GetValue()->GetCount(), 3u);
    EXPECT_EQ(Tile(0).GetId(), MapReader::CAddressPointTileIdImpl::Create(kGermany, static_cast<int32_t>(m_positions[0])));
}

TEST_F(AddressPointTileTest, MissingMapOrFilesAreTold)
{
    Load(kBlocks, {AllBlocks}, /*withAnh=*/false);
    CLogCapture log;
    EXPECT_FALSE(Data(CAddressPointTile(m_manager, kArea, Library::CIso("aut"), 48, 20)).GetValue());
    // Here the map is loaded but its address point file is absent, which is an exception and one
    // warning instead of an empty result.
    EXPECT_THROW(Data(Tile(0)).GetValue(), MapReader::IMapManager::no_file_handle);
    EXPECT_EQ(log.Count("W no ANH File"), 1u);
}

TEST_F(AddressPointTileTest, BlockWithoutRecordsFailsTheTile)
{
    AddressPointBlock empty = kBlocks[0];
    // The block keeps its two encoded points; only the stored count says 0.
    empty.recordCount = 0;
    // The bad block stands between two good ones, so the exception shows that it is not skipped in
    // favour of its neighbours.
    Load({kBlocks[0], empty, kBlocks[1]}, {AllBlocks});
    CLogCapture log;
    EXPECT_THROW(Data(Tile(0)).GetValue(), MapReader::AddressPointsReader::negative_size);
    EXPECT_EQ(log.Count("E Addresspoint: Bad addresspoints block size"), 1u);
}

TEST_F(AddressPointTileTest, SectionsAndBlocksThatDoNotLieWithinAreReadErrors)
{
    AddressPointBlock more = kBlocks[1];
    // The block holds one point but claims two. Since it is placed last, the second record would
    // lie beyond the end of the file.
    more.recordCount = 2;
    // Sections 1, 2 and 4 name the sound first block, so their failures come from the section's
    // own count or table position.
    Load({kBlocks[0], more},
         {AllBlocks,
          [](const auto& p) { return AddressPointSection{{p[0]}, 2, {}}; },
          [](const auto& p) { return AddressPointSection{{p[0]}, {}, 0}; },
          [](const auto&) { return AddressPointSection{{0xFFFFFFF0}, {}, {}}; },
          [](const auto& p) { return AddressPointSection{{p[0]}, 0xFFFFFFFF, {}}; }});
    struct Case
    {
        const char* name;
        CAddressPointTile tile;
    };
    // The tiles are made after Load because they take positions and sizes from it. In the last
    // case the delta cancels m_sizes[0] and takes off one more, so the tile is told a size of -1.
    const Case cases[] = {
        {"last block's records past the file", Tile(0)},
        {"more blocks than the table holds", Tile(1)},
        {"table before the section", Tile(2)},
        {"block position past the file", Tile(3)},
        {"section past the file", Tile(3, 1)},
        {"block count no table can hold", Tile(4)},
        {"section short of its table", Tile(0, -1)},
        {"negative section size", Tile(0, -static_cast<int32_t>(m_sizes[0]) - 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Data(c.tile).GetValue(), Library::CFile::read_error);
    }
}
}  // namespace
