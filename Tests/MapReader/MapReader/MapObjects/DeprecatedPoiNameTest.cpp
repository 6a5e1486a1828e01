/*
 * Reads POI names through an int32 that is either a record offset or, with bit 30 set, an index
 * into a language's table. Each test that needs a map writes one to disk and loads it into the
 * fixture's manager, then calls the reader through a future and checks the text, the language or
 * the exception. The maps differ in their language tables, which decide where an index leads. The
 * map must be written and loaded before a name is read from it.
 */
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Poi/QuadTreePoiFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using MapReader::IName;
namespace Name = MapReader::Name;

// The flag sits beside the index in one number, so the reader has to separate them before it
// compares the 5 with a table's count.
constexpr int32_t kIndex5 = MapWriter::kQuadTreePoiNameIndex | 5;

// Records 0-9 "eng 0".."eng 9", 10-19 "ger 0".."ger 9", then one of language 140 and one of 141.
MapWriter::NameFile PoiNames(std::vector<MapWriter::NameLanguage> languages)
{
    // The records are the same for every map; the language tables passed in refer to them by
    // position, so a table may cover a part of them or none of its own language.
    MapWriter::NameFile names;
    for (const auto& [language, code] : {std::pair{uint8_t{7}, "eng"}, std::pair{uint8_t{10}, "ger"}})
        for (int k = 0; k < 10; ++k)
            names.records.push_back({language, std::string(code) + " " + std::to_string(k)});
    names.records.push_back({140, "last"});
    names.records.push_back({141, "beyond"});
    names.languages = std::move(languages);
    return names;
}

// Gives consecutive record positions: Range(10, 10) is 10 to 19, the German records.
std::vector<size_t> Range(size_t first, size_t count)
{
    std::vector<size_t> records(count);
    for (size_t k = 0; k < count; ++k)
        records[k] = first + k;
    return records;
}

// The manager's language is English; German has the script ("roman") that makes its table the default one.
class DeprecatedPoiNameTest : public MorvaTest::MapManagerFixture
{
protected:
    // Puts the names into a country's folder as its block-compressed POI name file, writes the
    // folder and loads the map. The result carries the offset of each record, which tests need for
    // reads with bit 30 clear.
    MapWriter::WrittenNameFile Load(const std::string& code, const MapWriter::NameFile& names)
    {
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder(code);
        MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
        folder.files.files[MapWriter::EMapFileKind::PoiName] = MorvaTest::BlockCompressedMapFile(written.content);
        Write(folder);
        // An EXPECT, since the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(m_manager->LoadMaps({Library::CIso(code.c_str())}));
        return written;
    }

    // An error of the reader surfaces here when the value is taken, which is why tests can wrap
    // this call in EXPECT_THROW.
    static IName::Ptr Read(const std::string& code, int32_t nameOffset)
    {
        Library::CFuture<IName::Ptr> name =
            Name::ReadDeprecatedPoiName(MapReader::CSDKMapReader::Services(), Library::CIso(code.c_str()), nameOffset);
        return TakeInTime(name);
    }

    static std::string Text(const std::string& code, int32_t nameOffset)
    {
        return Read(code, nameOffset)->ToString().GetBuffer();
    }
};

// Bit 30 clear: the offset of a record, with the record's language; 140 is the last language, 141 none.
TEST_F(DeprecatedPoiNameTest, RecordOffsetsReadTheRecord)
{
    const MapWriter::WrittenNameFile written = Load("deu", PoiNames({{"eng", 0, Range(0, 10)}}));
    // Record 12 is the third German one, \"ger 2\". The map's one table lists English records, so
    // the language must come from the record and not from a table.
    const IName::Ptr name = Read("deu", static_cast<int32_t>(written.recordOffsets[12]));
    EXPECT_EQ(std::string(name->ToString().GetBuffer()), "ger 2");
    EXPECT_EQ(name->GetLangIso(), Library::CIso("ger"));
    EXPECT_EQ(Read("deu", static_cast<int32_t>(written.recordOffsets[20]))->GetLangIso(),
              Name::Detail::GetNameLanguageIso(140));
    EXPECT_THROW(Read("deu", static_cast<int32_t>(written.recordOffsets[21])), std::out_of_range);
}

// Bit 30 set: an index below the preferred language's count reads its table, any other the default table; with
// no table of the preferred language the default one serves instead of a table at position -1.
TEST_F(DeprecatedPoiNameTest, IndexesThroughThePreferredOrTheDefaultTable)
{
    // Table entry 5 of this language is record 15, \"ger 5\". The four maps cover both tables, a
    // short English table, no English table, and neither an English nor a default one.
    const MapWriter::NameLanguage german{"ger", 1, Range(10, 10)};
    Load("deu", PoiNames({{"eng", 0, Range(0, 10)}, german}));
    Load("aut", PoiNames({{"eng", 0, Range(0, 5)}, german}));
    Load("che", PoiNames({german}));
    Load("fra", PoiNames({{"fre", 0, Range(0, 10)}}));
    EXPECT_EQ(Text("deu", kIndex5), "eng 5");
    // The Austrian English table holds 5 entries, 0 to 4. Index 5 is the first one not below that
    // count and goes to the German table, while index 4 still reads English.
    EXPECT_EQ(Text("aut", kIndex5), "ger 5");
    EXPECT_EQ(Text("aut", MapWriter::kQuadTreePoiNameIndex | 4), "eng 4");
    EXPECT_EQ(Text("che", kIndex5), "ger 5");
    // The French table has ten entries, but it is neither the preferred language's nor a default,
    // so index 5 has no table to go to and the read throws.
    EXPECT_THROW(Read("fra", kIndex5), Name::negative_offset);
}

TEST_F(DeprecatedPoiNameTest, NoNameNeedsNoMap)
{
    // In -1 every bit is set, bit 30 included, so it must be recognised before the index case. It
    // must also come before the map lookup: this map was not loaded, and a lookup would end in
    // no_map.
    const IName::Ptr name = Read("ita", -1);
    EXPECT_EQ(name->ToString(), Root::CString());
    EXPECT_EQ(name->GetLangIso(), Library::CIso::GetInvalid());
}

TEST_F(DeprecatedPoiNameTest, MissingMapOrPoiNameFile)
{
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));
    // Capturing starts after the map is loaded, so the exact comparison below covers the lines of
    // the two failing reads.
    CLogCapture log;
    EXPECT_THROW(Read("ita", 12), MapReader::IMapManager::no_map);
    EXPECT_THROW(Read("deu", 12), MapReader::IMapManager::no_file_handle);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W (Name Reader) No map: [iso=ita]",
                                                     "I (Name Reader) No file handle: MfpNoType"}));
}
}  // namespace
