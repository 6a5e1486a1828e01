/*
 * Checks how the detail record of a POI is read from a map file: its entries become lists of texts
 * by attribute, and a broken record throws. LoadDetails writes and loads museums as one tile, and
 * Detail reads one of them back by its index. Detail takes its offsets from the loaded data, so
 * LoadDetails has to come first.
 */
#include "MapReader/Source/MapReader/Poi/PoiDetailReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Poi/PoiTile.h"
#include "MapReader/Support/PoiKinds.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/MapFixtures/PoiMapFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CPoiDetail;
using MapReader::CPoiTile;
using MapReader::EPoiAttribute;
using MapReader::EPoiType;
using MapReader::IPoi;
using MapWriter::PoiDetailEntry;
using Texts = std::vector<Root::CString>;

using MapReaderTest::kMuseum;

class PoiDetailReaderTest : public MorvaTest::PoiMapFixture
{
protected:
    // One tile of museums, each with the detail given, the last one last in the file.
    void LoadDetails(const std::vector<MapWriter::PoiEntry>& museums)
    {
        MapWriter::PoiFile file;
        file.tiles.push_back(MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kMuseum, museums)}));
        Load(file);
    }

    static MapWriter::PoiEntry Museum(std::vector<PoiDetailEntry> detail)
    {
        MapWriter::PoiEntry museum = MorvaTest::PoiRecord(kMuseum, 0, 0);
        museum.detail = std::move(detail);
        return museum;
    }
    // Takes the detail as raw bytes, so that a record can announce more or fewer entries than a
    // valid one.
    static MapWriter::PoiEntry RawMuseum(MapWriter::Bytes detail)
    {
        MapWriter::PoiEntry museum = MorvaTest::PoiRecord(kMuseum, 0, 0);
        museum.rawDetail = std::move(detail);
        return museum;
    }

    CPoiDetail Detail(size_t museum, bool deprecated = false) const
    {
        const auto table = static_cast<int32_t>(m_poi.tiles[0].tableOffset);
        // at() throws std::out_of_range for an index past the museums loaded.
        return Value(ReadPoiDetail(m_manager, m_iso, static_cast<int32_t>(m_poi.tiles[0].detailOffsets.at(museum)),
                                   table, deprecated));
    }
};

TEST_F(PoiDetailReaderTest, EntriesAddTextsInRecordOrder)
{
    // 20 is the subtype, a number turned into decimal text, so its -1 becomes "-1"; 43 is the
    // street and 10 the name, where -1 means no text. Entries of one attribute keep the file's
    // order even with others between them.
    LoadDetails({Museum(
        {{20, int32_t(-1)}, {20, int32_t(1234)}, {43, "Rue A"}, {10, "Louvre"}, {43, "Rue B"}, {10, int32_t(-1)}})});
    const CPoiDetail detail = Detail(0);
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::SubType), (Texts{"-1", "1234"}));
    EXPECT_EQ(detail.HasAttribute(EPoiAttribute::Street), 2u);
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::Street), (Texts{"Rue A", "Rue B"}));
    // -1 is no text: an empty one, read from nowhere.
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::Name), (Texts{"Louvre", ""}));
}

TEST_F(PoiDetailReaderTest, APoiReadsItsDetailThroughItsOwnTable)
{
    LoadDetails({Museum({{15, "https://louvre.fr"}})});
    // The tile is a temporary and gone when GetDetail runs, so the POI has to hold what it needs
    // to find its detail.
    const IPoi::Ptr museum =
        MorvaTest::Items(Value(CPoiTile(m_manager, 1, m_iso, {0, 10, 10, 0}, static_cast<int>(m_poi.tiles[0].offset), false)
                                   .GetData({EPoiType::Unknown})))
            .at(0);
    EXPECT_EQ(Value(museum->GetDetail()).GetAttribute(EPoiAttribute::Url), (Texts{"https://louvre.fr"}));
}

TEST_F(PoiDetailReaderTest, RecordsThatLieFail)
{
    // A count of 0; three entries announced where the file ends after one.
    LoadDetails({RawMuseum({0}), RawMuseum({3, 20, 1, 0, 0, 0})});
    // Caught by hand because the message is checked as well as the type.
    try
    {
        Detail(0);
        ADD_FAILURE() << "no failure";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Invalid POI details count");
    }
    // This record has to be the last in the file: followed by another, its missing entries would
    // be read from that one's bytes. Its 3 is the count, 20 the type and the four bytes after it
    // the value 1.
    EXPECT_THROW(Detail(1), Library::CFile::read_error);
    // An offset past the end of the file is a read error, not a detail.
    EXPECT_THROW(Value(ReadPoiDetail(m_manager, m_iso, static_cast<int32_t>(m_poi.content.size()), 0, false)),
                 Library::CFile::read_error);
}
}  // namespace
