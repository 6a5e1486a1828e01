/*
 * Writes a small name file and a map whose roads refer to its records, then checks how names are
 * read back: for a tile's roads, for one road, by offset, in batches, and as a filter that finds
 * roads. NamedRoadsMap ties roads to names by the byte offsets that EncodeNameFile returns, so the
 * name file has to be encoded first. Tests then load the map, fetch its tile with Tile and the
 * tile's roads with Roads. Unreadable records and maps that are not loaded fail the returned
 * future, while roads of a foreign map are refused by a throw from the call itself.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/NameLanguage.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/Road/RoadTile.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Roads/SideData.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::IName;
using MapReader::IRoadExtended;
using MapReader::IRoadTile;
using MapReader::NamesResult;
using MapReader::RoadEnumerator;
using MapWriter::Level0Road;
using MorvaTest::RoadMaps::RoadMap;

// The order is left, top, right, bottom, with the larger y as top. The roads near (600000,
// 4600000) lie well inside.
const Library::LONGRECT kEverything(0, 5000000, 1000000, 4000000);
// A mask with the eleven low bits set, so that the road type filters nothing out in these tests.
constexpr auto kAllRoads = static_cast<MapReader::ERoadType>(0x7FF);

// The name file's records, by position.
enum ERecord : size_t
{
    // The values index recordOffsets, so they have to follow the order of the records in Names().
    // A record inserted there without a value here would shift the names the tests expect.
    Vienna,
    MainStreet,
    StationStreet,
    Ringroad,
};

MapWriter::NameFile Names()
{
    MapWriter::NameFile names;
    // The number is the record's language byte: 7 reads back as English and 10 as German. One
    // record is UTF-16 and has a letter outside ASCII, so a batch over this file has to handle two
    // encodings.
    names.records = {{7, "Wien"},
                     {10, "Hauptstrasse"},
                     {10, "Bahnhofstraße", MapWriter::ENameEncoding::Utf16},
                     {10, "Ring"}};
    return names;
}

// A map without united rectangles with the name file written, whose level-0 roads of element 1 carry the given side-data words each.
RoadMap NamedRoadsMap(const std::vector<std::vector<MapWriter::SideDataWord>>& sideData,
                      const MapWriter::WrittenNameFile& written)
{
    // In a side-data word the value is the offset of a name record. Kind 0 refers to a street name
    // and kind 1 to a further name.
    RoadMap map;
    map.united = false;
    map.names = written.content;
    // The city name belongs to the map and not to a road's words, so a road without words still
    // has one.
    map.cityName = written.recordOffsets[Vienna];
    map.graph = MapWriter::EncodeGraphNode({600000, 4600000}, 0);
    MapWriter::Level0Block block;
    block.unitedRectangles = false;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    for (const std::vector<MapWriter::SideDataWord>& words : sideData)
    {
        Level0Road road;
        // The size before the append is where the road's own record will start: 0 for the first
        // road, the length written so far for the next. Swapping the two lines would point each
        // road past its record. A road without words also gets a record, so its offset stays
        // readable.
        road.complexOffset = static_cast<uint32_t>(map.sideData.size());
        MapWriter::AppendBytes(map.sideData, MapWriter::EncodeSideDataRecord(words));
        road.first = {600000, 4600000};
        road.points = {{600010, 4600005}};
        block.roads.push_back(road);
    }
    // Element 1 lies within the types up to RoadClass4 that Tile asks for.
    map.level0[1] = block;
    return map;
}

class RoadNameQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    // Finds the tile of one map. The query covers the maps that are loaded, and two maps made by
    // NamedRoadsMap lie at the same place, so the ISO code has to tell them apart. Without a match
    // it records a failure, which does not stop the test, and returns null.
    IRoadTile::Ptr Tile(const Library::CIso& iso)
    {
        auto query = m_manager->Facade().GetRoads(kEverything, MapReader::Lod(0), MapReader::TElementType::RoadClass4);
        for (const IRoadTile::Ptr& tile : MorvaTest::Items(TakeInTime(query)))
        {
            if (tile->GetIso() == iso)
                return tile;
        }
        ADD_FAILURE() << "no tile of " << iso;
        return nullptr;
    }

    // Gives the enumerator itself, the form GetNames takes; a test that needs single roads unpacks
    // it with Items.
    static RoadEnumerator Roads(const IRoadTile::Ptr& tile)
    {
        auto data = tile->GetData(kAllRoads);
        return TakeInTime(data);
    }

    static uint32_t Offset(const MapWriter::WrittenNameFile& written, ERecord record)
    {
        return written.recordOffsets[record];
    }
};

TEST_P(RoadNameQueriesTest, ATilesRoadsGetEachDistinctNameOnceWithTheIndexOfEveryRoadsText)
{
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(Names());
    const uint32_t main = Offset(written, MainStreet);
    const uint32_t station = Offset(written, StationStreet);
    const uint32_t ring = Offset(written, Ringroad);
    // In order: a street name alone, no name, a street name with a further name, and the first
    // street name again.
    const RoadMap map = NamedRoadsMap({{{0, station}}, {}, {{0, main}, {1, ring}}, {{0, station}}}, written);
    Load(map);
    const IRoadTile::Ptr tile = Tile(Library::CIso("deu"));
    RoadEnumerator roads = Roads(tile);

    // StreetName is asked for twice and 8 is cast in as a type without a name of its own. The
    // answer has one element per request, in request order, so the repeated type is answered
    // twice.
    auto names = tile->GetNames(roads, {IName::StreetName, IName::CityName, IName::FirstFurtherName,
                                        static_cast<IName::ENameType>(8), IName::StreetName});
    ASSERT_TRUE(ResolvesInTime(names));
    const NamesResult result = names.GetValue();
    ASSERT_EQ(result.m_names.size(), 5u);
    const NamesResult::NamesData& streets = result.m_names[0];
    EXPECT_EQ(streets.m_type, IName::StreetName);
    // The empty name comes first, then the names by their place in the file, not by first use:
    // station is used first but lies after main. Roads 0 and 3 thus get index 2, road 1 without a
    // name gets 0, and road 2 gets 1.
    EXPECT_EQ(streets.m_names, (std::vector<Root::CString>{"", "Hauptstrasse", "Bahnhofstraße"}));
    EXPECT_EQ(streets.m_roadNameIndexes, (std::vector<int32_t>{2, 0, 1, 2}));
    EXPECT_EQ(result.m_names[1].m_names, std::vector<Root::CString>{"Wien"});
    EXPECT_EQ(result.m_names[1].m_roadNameIndexes, (std::vector<int32_t>{0, 0, 0, 0}));
    // Only the third road has a word of kind 1; the others share the empty name at index 0.
    EXPECT_EQ(result.m_names[2].m_names, (std::vector<Root::CString>{"", "Ring"}));
    EXPECT_EQ(result.m_names[2].m_roadNameIndexes, (std::vector<int32_t>{0, 0, 1, 0}));
    // The unknown type is no error: it gives one empty name that the four roads share.
    EXPECT_EQ(result.m_names[3].m_names, std::vector<Root::CString>{""});
    EXPECT_EQ(result.m_names[3].m_roadNameIndexes, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(result.m_names[4].m_names, streets.m_names);
    EXPECT_EQ(result.m_names[4].m_roadNameIndexes, streets.m_roadNameIndexes);

    // An empty enumerator has no roads; no types, no elements.
    RoadEnumerator none;
    // The requested type keeps its element even without roads, but that element lacks the empty
    // name too.
    auto empty = tile->GetNames(none, {IName::StreetName});
    ASSERT_TRUE(ResolvesInTime(empty));
    const NamesResult nothing = empty.GetValue();
    ASSERT_EQ(nothing.m_names.size(), 1u);
    EXPECT_TRUE(nothing.m_names[0].m_names.empty());
    EXPECT_TRUE(nothing.m_names[0].m_roadNameIndexes.empty());
    auto noTypes = tile->GetNames(roads, {});
    ASSERT_TRUE(ResolvesInTime(noTypes));
    EXPECT_TRUE(noTypes.GetValue().m_names.empty());
}

TEST_P(RoadNameQueriesTest, ARoadReadsItsNamesAndListsItsStreetNameIds)
{
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(Names());
    const uint32_t main = Offset(written, MainStreet);
    const uint32_t station = Offset(written, StationStreet);
    const uint32_t ring = Offset(written, Ringroad);
    // Main appears under both kinds. The first word of kind 0 gives the street name, and the two
    // words of kind 1 give the first and second further names in turn. Station, the second word of
    // kind 0, shows up only in the list of street name ids.
    Load(NamedRoadsMap({{{0, main}, {0, station}, {1, ring}, {1, main}}}, written));
    const std::vector<IRoadExtended::Ptr> roads = MorvaTest::Items(Roads(Tile(Library::CIso("deu"))));
    ASSERT_EQ(roads.size(), 1u);
    const IRoadExtended& road = *roads[0];

    const struct
    {
        IName::ENameType type;
        std::string text;
    } cases[] = {{IName::CityName, "Wien"},           {IName::BuiltUpAreaName, ""},
                 {IName::StreetName, "Hauptstrasse"}, {IName::FirstFurtherName, "Ring"},
                 {IName::SecondFurtherName, "Hauptstrasse"}, {IName::StreetNamePhoneme, ""},
                 {static_cast<IName::ENameType>(8), ""}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.type);
        auto name = road.GetName(expected.type);
        ASSERT_TRUE(ResolvesInTime(name));
        // A type without a text gives a name object with an empty string, not a null pointer, so
        // callers can read it directly.
        EXPECT_EQ(name.GetValue()->ToString(), Root::CString(expected.text.c_str()));
    }

    const Library::CIso deu("deu");
    // The id for the phoneme type is that of the ordinary name record, even though asking for a
    // phoneme as text gives an empty string for the street name above.
    EXPECT_EQ(road.GetNameId(IName::FirstFurtherNamePhoneme),
              MapReader::CNameIdImpl::Create(deu, MfpNameFile, static_cast<int32_t>(ring)));
    EXPECT_EQ(road.GetNameId(static_cast<IName::ENameType>(8)), MapReader::CNameIdImpl::CreateEmpty());
    // Words of kind 0 come first, then those of kind 1. Main occurs twice in the words but once in
    // the list.
    EXPECT_EQ(road.GetStreetNames(),
              (std::vector<MapReader::CObjectId>{
                  MapReader::CNameIdImpl::Create(deu, MfpNameFile, static_cast<int32_t>(main)),
                  MapReader::CNameIdImpl::Create(deu, MfpNameFile, static_cast<int32_t>(station)),
                  MapReader::CNameIdImpl::Create(deu, MfpNameFile, static_cast<int32_t>(ring))}));

    // The road object outlives its map. From here on a name read fails with no_map, while the
    // calls that return ids directly give empty results and do not throw.
    ASSERT_TRUE(m_manager->UnloadMaps({deu}));
    auto unloaded = road.GetName(IName::StreetName);
    ASSERT_TRUE(ResolvesInTime(unloaded));
    EXPECT_THROW(unloaded.GetValue(), MapReader::IMapManager::no_map);
    EXPECT_EQ(road.GetNameId(IName::StreetName), MapReader::CNameIdImpl::CreateEmpty());
    EXPECT_TRUE(road.GetStreetNames().empty());
}

TEST_P(RoadNameQueriesTest, ANameBatchThatCannotBeReadFailsItsResultAndForeignRoadsAreRefused)
{
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(Names());
    const uint32_t main = Offset(written, MainStreet);
    // Counted from the end of the written content, so it stays outside however long the name file
    // gets.
    const auto pastTheEnd = static_cast<uint32_t>(written.content.size() + 1000);
    RoadMap map = NamedRoadsMap({{{0, main}}, {{0, pastTheEnd}}}, written);
    Load(map);
    const IRoadTile::Ptr tile = Tile(Library::CIso("deu"));
    RoadEnumerator roads = Roads(tile);
    // The city name and the first road's street name are readable, yet the one bad offset costs
    // the whole result, not just its own entry.
    auto names = tile->GetNames(roads, {IName::CityName, IName::StreetName});
    ASSERT_TRUE(ResolvesInTime(names));
    EXPECT_THROW(names.GetValue(), Library::CFile::read_error);

    // The same content goes in under a second code while the first map stays loaded, so the roads
    // differ from the tile's only in the map they belong to.
    map.code = "aut";
    Load(map);
    RoadEnumerator foreign = Roads(Tile(Library::CIso("aut")));
    try
    {
        // The refusal comes from the call and not from the future. The try block is there to
        // compare the message as well as the type.
        tile->GetNames(foreign, {IName::StreetName});
        ADD_FAILURE() << "foreign roads were taken";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Get Names: ISO mismatch!");
    }
}

TEST_P(RoadNameQueriesTest, NamedRoadsAreTheRoadsOfTheGivenTilesWithAnEndInTheRectangleAndOneOfTheStreetNames)
{
    MapWriter::NameFile names = Names();
    // 200 is a byte that stands for no language; the language checks at the end of this test use
    // this record.
    names.records.push_back({200, "Nowhere"});
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
    const uint32_t main = Offset(written, MainStreet);
    const uint32_t station = Offset(written, StationStreet);
    // The third road has main only as its second street name, so it is found only if words after
    // the first are compared too.
    Load(NamedRoadsMap({{{0, station}}, {{0, main}}, {{0, station}, {0, main}}, {}}, written));
    const IRoadTile::Ptr tile = Tile(Library::CIso("deu"));
    const std::vector<IRoadExtended::Ptr> roads = MorvaTest::Items(Roads(tile));
    ASSERT_EQ(roads.size(), 4u);
    MapReader::CSDKMapReader& reader = m_manager->Facade();
    // The tile is named by the offset of its rectangle record. Returning old ids lets the
    // expectations below compare which roads were found and in what order.
    const auto named = [&](const Library::LONGRECT& rect, const std::set<unsigned int>& nameOffsets)
    {
        const auto tileOffset = dynamic_cast<const MapReader::CRoadTile&>(*tile).GetRectangleRecord().m_dwOffset;
        auto query = reader.GetNamedRoads(Library::CIso("deu"), rect, {tileOffset}, nameOffsets);
        AwaitInTime(query);
        std::vector<uint32_t> found;
        for (const IRoadExtended::Ptr& road : query.GetValue())
            found.push_back(road->GetOldId());
        return found;
    };

    // Every road runs from (600000, 4600000) to (600010, 4600005).
    EXPECT_EQ(named(kEverything, {main}), (std::vector<uint32_t>{roads[1]->GetOldId(), roads[2]->GetOldId()}));
    // 7 is the offset of none of the roads' names and adds nothing; one matching name is enough.
    // The third road matches by its first word here and by its second one above.
    EXPECT_EQ(named(kEverything, {station, 7}), (std::vector<uint32_t>{roads[0]->GetOldId(), roads[2]->GetOldId()}));
    // The first point, at x = 600000, lies left of 600005. Only the last point, at x = 600010, can
    // match, which makes the right edge part of the rectangle.
    EXPECT_EQ(named(Library::LONGRECT(600005, 4600010, 600010, 4600000), {main}).size(), 2u);  // last point on the edge
    // The road does cross this rectangle, near (600005, 4600002), but its ends at x = 600000 and
    // 600010 are outside, and only the ends are compared.
    EXPECT_TRUE(named(Library::LONGRECT(600001, 4600004, 600009, 4600001), {main}).empty());  // only the middle
    EXPECT_TRUE(named(Library::LONGRECT(600010, 4600010, 600000, 4600000), {main}).empty());  // inverted
    // An empty set of names selects no roads; it does not switch the name filter off.
    EXPECT_TRUE(named(kEverything, {}).empty());
    // This form takes object ids instead of offsets. An empty id where a tile's is expected finds
    // nothing, even though the names are those of a real road.
    auto otherTile = reader.GetNamedRoads(kEverything, {MapReader::CNameIdImpl::CreateEmpty()},
                                          roads[2]->GetStreetNames());
    ASSERT_TRUE(ResolvesInTime(otherTile));
    EXPECT_TRUE(otherTile.GetValue().empty());

    const struct
    {
        int offset;
        std::string code;
    } languages[] = {{static_cast<int>(written.recordOffsets[Vienna]), "ENG"},
                     {static_cast<int>(written.recordOffsets[MainStreet]), "GER"},
                     {static_cast<int>(written.recordOffsets.back()), ""},  // a language byte of no language
                     {-1, "none"}};
    // Writes an absent value as "none", so that it can be told from an empty code. Offset -1 gives
    // the first, the record with language byte 200 the second.
    const auto languageOf = [&](const char* iso, int offset)
    {
        const std::optional<Root::CString> code =
            MapReader::Name::ReadNameLanguage(*m_manager, Library::CIso(iso), offset);
        return code ? std::string(code->GetBuffer()) : "none";
    };
    for (const auto& expected : languages)
    {
        SCOPED_TRACE(expected.offset);
        EXPECT_EQ(languageOf("deu", expected.offset), expected.code);
    }
    EXPECT_EQ(languageOf("fra", 12), "none");  // a map not loaded
}

TEST_P(RoadNameQueriesTest, ANameRecordReadsWithItsLanguageAndAMapNotLoadedFails)
{
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(Names());
    // Names are read by offset here, so the map needs no roads.
    Load(NamedRoadsMap({}, written));
    MapReader::CSDKMapReader& reader = m_manager->Facade();

    const struct
    {
        int offset;
        std::string text;
        std::string language;
    } records[] = {{static_cast<int>(Offset(written, Vienna)), "Wien", "eng"},
                   {static_cast<int>(Offset(written, StationStreet)), "Bahnhofstraße", "ger"},
                   {-1, "", ""}};
    for (const auto& expected : records)
    {
        SCOPED_TRACE(expected.offset);
        auto name = reader.GetName(Library::CIso("deu"), expected.offset);
        ASSERT_TRUE(ResolvesInTime(name));
        const IName::Ptr read = name.GetValue();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ToString(), Root::CString(expected.text.c_str()));
        // An empty expected language means that it is not checked, as for offset -1, which still
        // gives a name object but one without text.
        if (!expected.language.empty())
        {
            // The language is the record's own: Vienna reads as English although the map's code is
            // "deu".
            EXPECT_EQ(read->GetLangIso(), Library::CIso(expected.language.c_str()));
        }
    }
    auto elsewhere = reader.GetName(Library::CIso("fra"), 12);
    ASSERT_TRUE(ResolvesInTime(elsewhere));
    EXPECT_THROW(elsewhere.GetValue(), MapReader::IMapManager::no_map);
}

TEST_P(RoadNameQueriesTest, NameRecordsReadInOneBatchInTheirOrderAndOneUnreadableFailsAll)
{
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(Names());
    Load(NamedRoadsMap({}, written));
    MapReader::CSDKMapReader& reader = m_manager->Facade();
    const Library::CIso iso("deu");

    // The repeated offset shows that a batch neither sorts nor merges: result i belongs to offset
    // i.
    auto names = reader.GetNames(iso, {static_cast<int>(Offset(written, StationStreet)),
                                       static_cast<int>(Offset(written, Vienna)),
                                       static_cast<int>(Offset(written, StationStreet))});
    ASSERT_TRUE(ResolvesInTime(names));
    std::vector<std::string> texts;
    for (const IName::Ptr& name : names.GetValue())
    {
        ASSERT_NE(name, nullptr);
        // In a batch each name carries the map's code. A single GetName gives the record's
        // language instead, so Vienna is "eng" there and "deu" here.
        EXPECT_EQ(name->GetLangIso(), iso);
        texts.emplace_back(name->ToString().GetBuffer());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Bahnhofstraße", "Wien", "Bahnhofstraße"}));

    auto none = reader.GetNames(iso, {});
    ASSERT_TRUE(ResolvesInTime(none));
    EXPECT_TRUE(none.GetValue().empty());

    // Ten bytes past the content. Vienna, asked for in the same batch, could be read by itself.
    const int beyond = static_cast<int>(written.content.size()) + 10;
    auto cut = reader.GetNames(iso, {static_cast<int>(Offset(written, Vienna)), beyond});
    ASSERT_TRUE(ResolvesInTime(cut));
    EXPECT_THROW(cut.GetValue(), Library::CFile::read_error);

    auto elsewhere = reader.GetNames(Library::CIso("fra"), {12});
    ASSERT_TRUE(ResolvesInTime(elsewhere));
    EXPECT_THROW(elsewhere.GetValue(), MapReader::IMapManager::no_map);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, RoadNameQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
