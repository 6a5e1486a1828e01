/*
 * Writes complete maps with sign records, reads them back through the map manager and compares the
 * signposts with what went in. UnitedMap and PaletteMap build the two storage forms, with colours
 * inline in the records or taken from a palette in the sign file, and return the record offsets
 * that the tests hand to ReadSigns. A test has to Load its map before it asks for a road or a
 * record. Results arrive as futures, which Take waits for, and hold a cursor over the signposts,
 * which All drains.
 */
#include "MapReader/Source/MapReader/Road/SignpostReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Roads/SideData.h"
#include "MapWriter/Signs/SignRecord.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapReader::ISignLine;
using MapReader::ISignPost;
using MapReader::SignpostElement::SignPosts;
using MapWriter::ESignColours;
using MapWriter::SignColours;
using MapWriter::Signpost;
using MorvaTest::RoadMaps::RoadMap;

// The high four bits of the flags are the element type, so 0x30 reads back as 3 and 0x60 as 6. Bit
// 0 stays free for the line change.
constexpr uint8_t kStreetName = 0x30;
constexpr uint8_t kPlaceName = 0x60;
constexpr uint32_t kLevel3View = 0xC0000000 | 7 << 2;  // 28 bytes follow it
const std::vector<std::string> kTexts{"A7", "Hamburg", "Kiel", "Flensburg"};

// Lines of the texts, stored line-change bits 0, 1, 0, 1 (read as 1, 0, 0, 1).
std::vector<MapWriter::SignLine> FourLines(const std::vector<uint32_t>& textOffsets)
{
    // Needs at least four offsets, in the order of kTexts, because kFourLines expects the texts in
    // that order.
    return {{kStreetName, 0, textOffsets[0]},
            {kPlaceName | 1, 0, textOffsets[1]},
            {kPlaceName, 0, textOffsets[2]},
            {kPlaceName | 1, 0, textOffsets[3]}};
}

// Name records of kTexts behind lead; their offsets counted from base.
std::vector<uint32_t> AppendTexts(MapWriter::Bytes& out, uint32_t base)
{
    std::vector<uint32_t> offsets;
    for (const std::string& text : kTexts)
    {
        // Taken before the record is appended, so it points at the record's first byte. Bytes that
        // out held before count as well.
        offsets.push_back(base + static_cast<uint32_t>(out.size()));
        MapWriter::AppendBytes(out, MapWriter::EncodeNameRecord({7, text}));
    }
    return offsets;
}

// A map together with the offsets of its sign records, filled in by the function that builds the
// map. An offset that a builder does not set stays 0: UnitedMap leaves cut, PaletteMap leaves many
// and most.
struct WrittenSigns
{
    RoadMap map;
    uint32_t signs = 0;  // of the road with signposts
    uint32_t none = 0;   // a record of no signposts
    uint32_t many = 0;   // one signpost of 43 lines
    uint32_t most = 0;   // 255 signposts
    uint32_t cut = 0;    // the last signpost without its trailer, at the end of the file
};

// A map of united rectangles: texts and sign records in the level-2 file, the first road pointing at the first
// record, whose first signpost leads to the second road and has a level-3 junction view.
WrittenSigns UnitedMap()
{
    WrittenSigns written;
    RoadMap& map = written.map;
    map.level0[0] =
        MorvaTest::RoadMaps::UnitedLevel0Block({MorvaTest::RoadMaps::ShortRoad(), MorvaTest::RoadMaps::ShortRoad()});
    // Every element is in the rectangle's table before positions are taken; the blocks take their sizes before
    // the positions they come to are known.
    map.unitedSideData = MapWriter::EncodeSideDataRecord({{3, 0}});
    // A single byte stands in for the records, so that the block is not empty while the road's
    // offset is taken.
    map.unitedRecords = MapWriter::Bytes(1);
    const uint32_t toRoad = MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 1);
    // Builds the whole block as it has to read when it starts at base. A different base changes
    // the values of the stored text offsets but not the number of bytes, as each takes 4 bytes
    // whatever it holds. Each call also overwrites the offsets in written, so those of the last
    // call count.
    const auto encode = [&](uint32_t base)
    {
        MapWriter::Bytes out;
        const std::vector<uint32_t> texts = AppendTexts(out, base);
        Signpost first;
        first.roadOffsets = {toRoad, 0x1234};
        first.lines = FourLines(texts);
        first.colours = {0xFF0000, 0x00FF00, 0x0000FF};
        first.junctionView = kLevel3View;
        Signpost second;
        second.lines = {{kPlaceName, 0, texts[1]}};
        // Without the second-highest bit this is no level-3 view, so 7 << 2 is not a number of
        // bytes to skip here.
        second.junctionView = 0x80000000 | 7 << 2;
        written.signs = base + static_cast<uint32_t>(out.size());
        MapWriter::AppendBytes(out, MapWriter::EncodeSignRecord({first, second}, ESignColours::Inline));
        written.none = base + static_cast<uint32_t>(out.size());
        MapWriter::AppendBytes(out, MapWriter::EncodeSignRecord({}, ESignColours::Inline));
        Signpost many;
        // The lines alone take 43 * 6 = 258 bytes.
        many.lines = std::vector<MapWriter::SignLine>(43, {kPlaceName, 0, texts[2]});
        written.many = base + static_cast<uint32_t>(out.size());
        MapWriter::AppendBytes(out, MapWriter::EncodeSignRecord({many}, ESignColours::Inline));
        written.most = base + static_cast<uint32_t>(out.size());
        MapWriter::AppendBytes(out, MapWriter::EncodeSignRecord(std::vector<Signpost>(255, second), ESignColours::Inline));
        return out;
    };
    map.unitedRecords = encode(0);
    // The first pass gave the block its final size, and only then is its position right. This pass
    // counts the text offsets, and those kept in written, from that position instead of from 0.
    map.unitedRecords = encode(MorvaTest::RoadMaps::UnitedRecordsOffset(map));
    // Has to follow the second encode, which sets the final written.signs. Only the first road is
    // then pointed at the side data, so the second road has no signposts.
    map.unitedSideData = MapWriter::EncodeSideDataRecord({{3, written.signs}});
    map.level0[0].roads[0].complexOffset = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
    return written;
}

// A map without united rectangles: texts in the name file, the palette (entries 3 and 7) and the records in the
// sign file, which ends with the cut record.
WrittenSigns PaletteMap()
{
    WrittenSigns written;
    RoadMap& map = written.map;
    map.code = "aut";
    map.united = false;
    MapWriter::NameFile names;
    for (const std::string& text : kTexts)
        names.records.push_back({7, text});
    names.languages = {{"eng", 1, {0, 1, 2, 3}}};
    const MapWriter::WrittenNameFile nameFile = MapWriter::EncodeNameFile(names);
    map.names = nameFile.content;
    const std::vector<uint32_t>& texts = nameFile.recordOffsets;

    map.signs = MapWriter::EncodeSignPalette({{3, {1, 2, 3}}, {7, {7, 8, 9}}});
    std::vector<Signpost> signposts(4);
    // Entries 3 and 7 exist in the palette, while 0 and 255 stand for no entry and must read back
    // as colours of 0.
    const uint8_t indexes[] = {3, 0, 255, 7};
    for (size_t i = 0; i < signposts.size(); ++i)
    {
        signposts[i].lines = {{kPlaceName, 0, texts[i]}};
        signposts[i].paletteIndex = indexes[i];
    }
    // Replaces the single line that the loop gave the first signpost, so the palette form is
    // checked with the same four lines as the united one.
    signposts[0].lines = FourLines(texts);
    // The records follow the palette in the same file, so the size before appending is the offset
    // of the next record.
    written.signs = static_cast<uint32_t>(map.signs.size());
    MapWriter::AppendBytes(map.signs, MapWriter::EncodeSignRecord(signposts, ESignColours::Palette));
    written.none = static_cast<uint32_t>(map.signs.size());
    MapWriter::AppendBytes(map.signs, MapWriter::EncodeSignRecord({}, ESignColours::Palette));
    written.cut = static_cast<uint32_t>(map.signs.size());
    // Has to be the last record written: pop_back removes the final byte of the file, which is the
    // one-byte palette index of the second signpost. The record still counts two signposts.
    MapWriter::AppendBytes(map.signs, MapWriter::EncodeSignRecord({signposts[1], signposts[1]}, ESignColours::Palette));
    map.signs.pop_back();
    return written;
}

// GetNext moves the cursor on and gives null at the end, so signs is used up afterwards. The
// pointer itself must not be null, which the tests assert first.
std::vector<ISignPost::Ptr> All(const SignPosts& signs)
{
    std::vector<ISignPost::Ptr> all;
    while (ISignPost::Ptr sign = signs->GetNext())
        all.push_back(std::move(sign));
    return all;
}

// The parts of a sign line that the tests compare, copied into plain values. The defaulted
// equality lets a whole signpost be checked with one EXPECT_EQ on vectors.
struct LineSeen
{
    std::string text;
    bool lineChange = false;
    int elementType = 0;
    std::string nameIso;

    bool operator==(const LineSeen&) const = default;
};

std::vector<LineSeen> Lines(const ISignPost& sign)
{
    std::vector<LineSeen> seen;
    for (const ISignLine::Ptr& line : sign.GetLanes())
        seen.push_back({line->GetName().GetBuffer(), line->LineChanging(), line->GetElementType(),
                        line->GetNameIso().GetBuffer()});
    return seen;
}

// Expected from both map forms. PaletteMap writes the language as "eng", and it reads back in
// capitals.
const std::vector<LineSeen> kFourLines{
    {"A7", true, 3, "ENG"}, {"Hamburg", false, 6, "ENG"}, {"Kiel", false, 6, "ENG"}, {"Flensburg", true, 6, "ENG"}};

// Each test runs once per way of file handling, through the instantiation at the end. The manager
// inherited from the base answers for the map that was given to Load.
class SignpostReaderTest : public MorvaTest::RoadMapFixture
{
protected:
    // Takes the future by value, so the temporary from GetSigns or ReadSigns can be passed in
    // directly.
    static SignPosts Take(Library::CFuture<SignPosts> future)
    {
        return TakeInTime(future);
    }

    // The id is computed from the map as it was built, so map must be the one that was loaded. The
    // record counts the roads of level-0 block 0 from zero.
    MapReader::IRoadExtended::Ptr Road(const RoadMap& map, size_t record) const
    {
        const MapReader::CObjectId id = MapReader::CRoadIdImpl::Create(
            Library::CIso(map.code.c_str()), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, record), MapReader::Lod(0));
        auto road = m_manager->Facade().GetExtendedRoad(id);
        return TakeInTime(road);
    }
};

TEST_P(SignpostReaderTest, RoadOfAUnitedMapReadsItsSignpostsWithInlineColours)
{
    const WrittenSigns written = UnitedMap();
    Load(written.map);
    const Library::CIso iso("deu");

    const MapReader::IRoadExtended::Ptr road = Road(written.map, 0);
    ASSERT_TRUE(road);
    const SignPosts signs = Take(road->GetSigns());
    ASSERT_TRUE(signs);
    const std::vector<ISignPost::Ptr> all = All(signs);
    ASSERT_EQ(all.size(), 2u);

    const ISignPost& first = *all[0];
    // The ids are made from the stored offsets in their stored order. 0x1234 was not taken from a
    // road of the map and still comes back as an id.
    EXPECT_EQ(first.GetToRoadIds(),
              (std::vector<MapReader::CObjectId>{
                  MapReader::CRoadIdImpl::Create(iso, MorvaTest::RoadMaps::Level0RoadOffset(written.map, 0, 1),
                                                 MapReader::Lod::FromNew(0)),
                  MapReader::CRoadIdImpl::Create(iso, 0x1234, MapReader::Lod::FromNew(0))}));
    EXPECT_EQ(Lines(first), kFourLines);
    EXPECT_EQ(first.GetBackgroundColor(), 0xFF0000u);
    EXPECT_EQ(first.GetBorderColor(), 0x00FF00u);
    EXPECT_EQ(first.GetTextColor(), 0x0000FFu);
    ASSERT_TRUE(first.GetJunctionView());
    EXPECT_TRUE(first.GetJunctionView()->GetLOD3());
    EXPECT_FALSE(first.GetHit());
    EXPECT_EQ(dynamic_cast<const MapReader::CSignPost&>(first).GetFromRoadId(),
              MapReader::CreateEmptyId(MapReader::EIdType::Road));

    // Read behind the 28 bytes that follow the level-3 view.
    const ISignPost& second = *all[1];
    EXPECT_TRUE(second.GetToRoadIds().empty());
    // The only line stores a 0 bit, so it keeps the starting value of the line change, true.
    EXPECT_EQ(Lines(second), (std::vector<LineSeen>{{"Hamburg", true, 6, "ENG"}}));
    ASSERT_TRUE(second.GetJunctionView());
    EXPECT_FALSE(second.GetJunctionView()->GetLOD3());

    // A road without signposts gives a null cursor, whereas a record that counts none gives a
    // cursor with nothing in it.
    EXPECT_EQ(Take(Road(written.map, 1)->GetSigns()), nullptr);
}

TEST_P(SignpostReaderTest, EmptyRecordsMissingMapsAndLargeRecords)
{
    const WrittenSigns written = UnitedMap();
    Load(written.map);
    const Library::CIso iso("deu");

    const SignPosts none = Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, static_cast<int>(written.none)));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetCount(), 0u);
    // Null means there is no record to read, here for a negative offset and for a country whose
    // map is not loaded.
    EXPECT_EQ(Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, -1)), nullptr);
    EXPECT_EQ(Take(MapReader::SignpostElement::ReadSigns(m_manager, Library::CIso("fra"), 0)), nullptr);

    // 43 lines and the colours take more bytes than one byte counts.
    const SignPosts many = Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, static_cast<int>(written.many)));
    ASSERT_TRUE(many);
    const ISignPost::Ptr sign = many->GetNext();
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->GetLanes().size(), 43u);
    // Looking at the last line shows that the long body was decoded to its end.
    EXPECT_EQ(sign->GetLanes().back()->GetName(), Root::CString("Kiel"));

    const SignPosts most = Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, static_cast<int>(written.most)));
    ASSERT_TRUE(most);
    EXPECT_EQ(most->GetCount(), 255u);
}

TEST_P(SignpostReaderTest, MapWithoutUnitedRectanglesTakesColoursFromThePalette)
{
    const WrittenSigns written = PaletteMap();
    Load(written.map);
    const Library::CIso iso("aut");

    const SignPosts signs =
        Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, static_cast<int>(written.signs)));
    ASSERT_TRUE(signs);
    const std::vector<ISignPost::Ptr> all = All(signs);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(Lines(*all[0]), kFourLines);
    // In the order of the indexes 3, 0, 255 and 7 that PaletteMap gives its signposts.
    const std::vector<std::vector<uint32_t>> colours{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {7, 8, 9}};
    for (size_t i = 0; i < all.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::vector<uint32_t>{all[i]->GetBackgroundColor(), all[i]->GetBorderColor(),
                                         all[i]->GetTextColor()}),
                  colours[i]);
        EXPECT_EQ(all[i]->GetJunctionView(), nullptr);
        for (const ISignLine::Ptr& line : all[i]->GetLanes())
            EXPECT_EQ(line->GetPhoneme(), Root::CString());
    }
    const SignPosts none = Take(MapReader::SignpostElement::ReadSigns(m_manager, iso, static_cast<int>(written.none)));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetNext(), nullptr);
}

TEST_P(SignpostReaderTest, RecordCutByTheEndOfTheFileFailsTheRead)
{
    const WrittenSigns written = PaletteMap();
    Load(written.map);
    const Library::CIso iso("aut");
    // The future has to resolve even though the read fails; the error comes out only when the
    // value is taken. Asserting this first keeps the test from blocking in GetValue.
    const auto expectCut = [this](int offset, const char* what)
    {
        SCOPED_TRACE(what);
        auto read = MapReader::SignpostElement::ReadSigns(m_manager, Library::CIso("aut"), offset);
        ASSERT_TRUE(ResolvesInTime(read));
        EXPECT_THROW(read.GetValue(), Library::IStream<unsigned char>::out_of_range);
    };
    // The end of the file is met at three points: inside the last signpost, at the count that
    // would start right behind the last byte, and with an offset that already lies beyond it.
    expectCut(static_cast<int>(written.cut), "trailer");
    expectCut(static_cast<int>(written.map.signs.size()), "count");
    expectCut(static_cast<int>(written.map.signs.size() + 100), "past the end");
}

INSTANTIATE_TEST_SUITE_P(FileHandling, SignpostReaderTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
