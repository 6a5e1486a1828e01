/*
 * Tests the table that says where a name file keeps its array for each language. The first tests
 * build the table straight from encoded records and check which array becomes the preferred one
 * and which the default. The later ones write name and POI files, bind a map to them and ask it
 * for the table, which arrives through a result that GetValue waits on. There the map chooses the
 * file and the record layout, keeps a table it has read, and lets requests made during a creation
 * share its outcome.
 */
#include "MapReader/Source/MapReader/MapLangTable.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"
#include "MapWriter/Header/ChunkHeader.h"
#include "MapWriter/Names/NameFile.h"
#include "Support/Library/GatedFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MapWriter::NameLanguage;

CMapLangPreference Preference(const char* language, const char* charset)
{
    CMapLangPreference preference;
    preference.SetLangIso(Library::CIso(language));
    preference.SetCharset(charset);
    return preference;
}

// The table of the records, their arrays at 100, 200, 300 ... and 10 entries each.
CMapLangTable Table(const std::vector<std::pair<const char*, uint8_t>>& records, const CMapLangPreference& preference)
{
    std::vector<NameLanguage> languages;
    std::vector<uint32_t> offsets;
    for (const auto& [code, script] : records)
    {
        // The ten entries are all zero because their number alone is encoded in the record; the
        // arrays themselves are not part of these bytes.
        languages.push_back({code, script, std::vector<size_t>(10)});
        offsets.push_back(static_cast<uint32_t>(100 * (offsets.size() + 1)));
    }
    const MapWriter::Bytes bytes = MapWriter::EncodeMultilangRecords(languages, offsets, MapWriter::ENameTableLayout::Plain);
    // The bytes die when this function returns, while the tests go on reading the table, so the
    // table cannot point into them.
    return CMapLangTable(preference, MultiTablePlain, bytes.data(), bytes.size());
}

TEST(MapLangTableTest, PreferredAndDefaultArraysByLanguageAndScript)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, uint8_t>> records;
        CMapLangPreference preference;
        int32_t offset;
        int32_t maxIndex;
        // The preferred array goes by language and the default by script. With German and cyrillic
        // preferred, German at 200 is the preferred array although its script is 1, and Russian at
        // 300 is the default because its script is 2. If several records fit, the last one counts:
        // with two roman records at 100 and 200 the default is 200. An offset of -1 means that no
        // record fits.
        int32_t defaultOffset;
    } cases[] = {
        {"no records", {}, Preference("ger", "roman"), -1, -1, -1},
        {"roman", {{"eng", 1}, {"ger", 1}, {"rus", 2}}, Preference("ger", "roman"), 200, 10, 200},
        {"cyrillic", {{"eng", 1}, {"ger", 1}, {"rus", 2}}, Preference("ger", "cyrillic"), 200, 10, 300},
        {"no script matches, none roman", {{"chi", 8}, {"jpn", 7}}, Preference("eng", "roman"), -1, -1, 200},
        {"no script at all", {{"eng", 0}, {"ger", 0}}, Preference("eng", "roman"), 100, 10, -1},
        {"the later of two", {{"ger", 1}, {"eng", 1}, {"ger", 0}}, Preference("ger", "greek"), 300, 10, 200},
        {"script 10 is a last resort", {{"eng", 10}}, Preference("fre", "roman"), -1, -1, 100},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CMapLangTable table = Table(c.records, c.preference);
        EXPECT_EQ(table.getMultilangOffset(), c.offset);
        EXPECT_EQ(table.getMaxIndex(), c.maxIndex);
        EXPECT_EQ(table.getMultilangDefaultOffset(), c.defaultOffset);
        // The language list would follow the arrays: one count byte, 11 bytes per plain record (3
        // code, 4 count, 4 offset with script) and 40 bytes per array of ten entries. Three
        // records give 1 + 33 + 120 = 154, and no records give 1. The made-up array offsets do not
        // enter into it.
        EXPECT_EQ(table.GetLanguageListOffset(), 1 + 11 * c.records.size() + 40 * c.records.size());
    }
}

// The layouts as the format gives them: a plain record packs the script into the offset's top bits.
TEST(MapLangTableTest, ReadsBothRecordLayouts)
{
    // The last four bytes are little-endian 0x12001234. The top four bits, 1, are the script and
    // the rest, 0x02001234, is the offset.
    const std::vector<uint8_t> plain = {1, 'f', 'r', 'e', 3, 0, 0, 0, 0x34, 0x12, 0, 0x12};
    const CMapLangTable fromPlain(Preference("fre", "roman"), MultiTablePlain, plain.data(), plain.size());
    ASSERT_EQ(fromPlain.GetRecords().size(), 1u);
    EXPECT_EQ(fromPlain.GetRecords()[0].offset, 0x02001234u);
    EXPECT_EQ(fromPlain.GetRecords()[0].count, 3u);
    EXPECT_EQ(fromPlain.GetRecords()[0].langId, 9);
    EXPECT_EQ(fromPlain.getMultilangDefaultOffset(), 0x02001234);  // script 1
    EXPECT_EQ(fromPlain.GetLanguages(), (std::vector<Root::CString>{"FRE"}));

    // Here the script has a byte of its own, the 2 after the count, so the offset keeps all 32
    // bits: 0x72001234 comes through with its top bits intact. The code xyz is well formed but
    // belongs to no known language, which gives the id 255 and an empty name, yet the record can
    // still be preferred by its code.
    const std::vector<uint8_t> extended = {1, 'x', 'y', 'z', 3, 0, 0, 0, 2, 0x34, 0x12, 0, 0x72};
    const CMapLangTable fromExtended(Preference("xyz", "cyrillic"), MultiTableExtended, extended.data(), extended.size());
    EXPECT_EQ(fromExtended.GetRecords()[0].offset, 0x72001234u);
    EXPECT_EQ(fromExtended.GetRecords()[0].langId, 255);
    EXPECT_EQ(fromExtended.getMultilangOffset(), 0x72001234);
    EXPECT_EQ(fromExtended.getMultilangDefaultOffset(), 0x72001234);
    EXPECT_EQ(fromExtended.GetLanguages(), (std::vector<Root::CString>{""}));
}

TEST(MapLangTableTest, RefusesRecordsBeyondTheBytesAndCodesThatAreNoIso)
{
    // The count byte promises two records but the bytes hold one. With a size of 0 even the count
    // byte is out of reach, and both cases must end in a read error instead of a read past the
    // buffer.
    const std::vector<uint8_t> cut = {2, 'f', 'r', 'e', 3, 0, 0, 0, 0x34, 0x12, 0, 0x12};
    EXPECT_THROW(CMapLangTable(Preference("eng", "roman"), MultiTablePlain, cut.data(), cut.size()),
                 Library::CFile::read_error);
    EXPECT_THROW(CMapLangTable(Preference("eng", "roman"), MultiTablePlain, cut.data(), 0), Library::CFile::read_error);
    // Enough bytes are there, but the code contains a hyphen, so the failure is an invalid
    // argument and not a read error.
    const std::vector<uint8_t> noIso = {1, 'f', '-', 'e', 3, 0, 0, 0, 0x34, 0x12, 0, 0x12};
    EXPECT_THROW(CMapLangTable(Preference("eng", "roman"), MultiTablePlain, noIso.data(), noIso.size()),
                 std::invalid_argument);
}

class MapLangTableFileTest : public MorvaTest::MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        WriteMapFile("deu.l2g", "level 2");
        m_names.records = {{7, "Main Street"}, {10, "Hauptstrasse"}};
        // English has two entries and German one, so a maximum index of 2 shows that the English
        // array was chosen.
        m_names.languages = {{"eng", 1, {0, 1}}, {"ger", 1, {1}}};
    }

    // Returns what the encoder laid out, so that tests can compare the table with the offsets
    // really written instead of fixed numbers.
    MapWriter::WrittenNameFile Write(const std::string& name, const MapWriter::NameFile& names)
    {
        const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
        WriteMapFile(name, std::string(written.content.begin(), written.content.end()));
        return written;
    }

    MapWriter::NameFile m_names;
};

TEST_F(MapLangTableFileTest, NameFileTableWithItsLanguageList)
{
    m_names.languageIds = std::vector<uint8_t>{10, 7, 200};
    const MapWriter::WrittenNameFile written = Write("deu.nam", m_names);
    const auto map = Bind("deu.l2g");
    const CMapLangTable::Ptr table = map->GetMultilangTableHeader(MfpNameFile).GetValue();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getMultilangOffset(), static_cast<int32_t>(written.arrayOffsets[0]));  // ENG, the default
    EXPECT_EQ(table->getMaxIndex(), 2);
    // Both records have script 1, and the later of the two, German, supplies the default.
    EXPECT_EQ(table->getMultilangDefaultOffset(), static_cast<int32_t>(written.arrayOffsets[1]));
    EXPECT_EQ(table->getMultilangOffsetType(), MultiTablePlain);
    // A language list in the file takes precedence over the records: ids 10 and 7 give GER and ENG
    // in the order of the list, and the unknown id 200 keeps its place as an empty name.
    EXPECT_EQ(table->GetLanguages(), (std::vector<Root::CString>{"GER", "ENG", ""}));
    // The pinyin table starts right behind the list, which takes one byte for each of its three
    // ids.
    EXPECT_EQ(table->getPinYinTableOffset(), static_cast<int32_t>(written.languageListOffset + 3));
    // Read once and kept.
    EXPECT_EQ(map->GetMultilangTableHeader(MultilangMapFile).GetValue(), table);
}

TEST_F(MapLangTableFileTest, LayoutFromTheFlagsAndNoListAfterTheArrays)
{
    const struct
    {
        const char* name;
        MapWriter::ENameTableLayout layout;
        std::optional<uint32_t> flags;
        MultiTableOffsetType expected;
    } cases[] = {
        {"plain", MapWriter::ENameTableLayout::Plain, std::nullopt, MultiTablePlain},
        {"extended", MapWriter::ENameTableLayout::Extended, std::nullopt, MultiTableExtended},
        {"EMAN", MapWriter::ENameTableLayout::Plain, 0x4E414D45, MultiTablePlain},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_names.layout = c.layout;
        m_names.flags = c.flags;
        // Rewriting the same file is enough between cases, because the Bind below makes a new map
        // that has no table yet.
        const MapWriter::WrittenNameFile written = Write("deu.nam", m_names);
        const CMapLangTable::Ptr table = Bind("deu.l2g")->GetMultilangTableHeader(MfpNameFile).GetValue();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->getMultilangOffsetType(), c.expected);
        EXPECT_EQ(table->getMultilangOffset(), static_cast<int32_t>(written.arrayOffsets[0]));
        // Without a language list there is no place for a pinyin table either, and the languages
        // come from the records in their own order.
        EXPECT_EQ(table->getPinYinTableOffset(), -1);
        EXPECT_EQ(table->GetLanguages(), (std::vector<Root::CString>{"ENG", "GER"}));
    }
}

TEST_F(MapLangTableFileTest, TablesOfMissingFilesAreNull)
{
    const auto map = Bind("deu.l2g");
    EXPECT_EQ(map->GetMultilangTableHeader(MfpNameFile).GetValue(), nullptr);
    EXPECT_EQ(map->GetMultilangTableHeader(MfpPoiTreeFile).GetValue(), nullptr);
    // A bare 2 cast to the table enumeration is also answered with null, not with an exception.
    EXPECT_EQ(map->GetMultilangTableHeader(static_cast<MultilangTableFile>(2)).GetValue(), nullptr);
}

TEST_F(MapLangTableFileTest, PoiTableFromThePoiNameFileElseFromTheTreeFile)
{
    const MapWriter::WrittenNameFile written = Write("deu.pnm", m_names);
    EXPECT_EQ(Bind("deu.l2g")->GetMultilangTableHeader(MfpPoiTreeFile).GetValue()->getMaxIndex(), 2);
    // The POI name file takes precedence even when the tree file is asked for, so it has to go
    // before the tree file can be tested.
    std::filesystem::remove(m_roots.Writable(MapPath("deu.pnm")));

    // A tree file of 44 bytes is read as a name file; from 45 bytes on it opens with its chunk header.
    MapWriter::NameFile tree;
    tree.records = {{7, std::string(29, 'p')}};  // 12 + 2 + 29 + the count byte
    tree.languages = {};
    Write("deu.poi", tree);
    const CMapLangTable::Ptr small = Bind("deu.l2g")->GetMultilangTableHeader(MfpPoiNameFile).GetValue();
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->GetRecords().empty());

    // One more letter makes 12 + 2 + 30 + 1 = 45 bytes, the first size at which a chunk header is
    // expected.
    tree.records = {{7, std::string(30, 'p')}};
    MapWriter::ChunkHeader chunk;
    chunk.tag = MapWriter::kPoiChunkTag;
    chunk.features = 1;
    tree.head = MapWriter::EncodeChunkHeader(chunk);
    // The encoded header is cut to the 12 bytes counted in the sum above, so that the file stays
    // at exactly 45 bytes.
    tree.head->resize(12);
    Write("deu.poi", tree);
    const CMapLangTable::Ptr large = Bind("deu.l2g")->GetMultilangTableHeader(MfpPoiNameFile).GetValue();
    ASSERT_TRUE(large);
    // The layout now follows from the chunk header, whose features are 1. The file has no
    // languages, so there is no preferred array.
    EXPECT_EQ(large->getMultilangOffsetType(), MultiTableExtended);
    EXPECT_EQ(large->getMultilangOffset(), -1);

    // A chunk with another tag is refused with an error of its own; the file is not read as a name
    // file instead.
    chunk.tag = "LEV2";
    tree.head = MapWriter::EncodeChunkHeader(chunk);
    tree.head->resize(12);
    Write("deu.poi", tree);
    EXPECT_THROW(Bind("deu.l2g")->GetMultilangTableHeader(MfpPoiNameFile).GetValue(), MapReader::chunk_header_error);
}

TEST_F(MapLangTableFileTest, FailedCreationLeavesTheSlotForAnotherTry)
{
    MapWriter::WrittenNameFile written = Write("deu.nam", m_names);
    // Five bytes hold the record count and four bytes of the first record, which needs eleven.
    written.content.resize(written.tableOffset + 5);  // the records are cut
    WriteMapFile("deu.nam", std::string(written.content.begin(), written.content.end()));
    const auto map = Bind("deu.l2g");
    EXPECT_THROW(map->GetMultilangTableHeader(MfpNameFile).GetValue(), Library::CFile::read_error);
    // The second request fails with the read's own error again, so it made a new attempt and was
    // not left with the remains of the first.
    EXPECT_THROW(map->GetMultilangTableHeader(MfpNameFile).GetValue(), Library::CFile::read_error);
}

TEST_F(MapLangTableFileTest, RequestsDuringACreationShareItsOutcome)
{
    Write("deu.nam", m_names);
    std::shared_ptr<MorvaTest::GatedFile> gated;
    // The hook must be in place before Bind, so that the map opens its files through it. gated
    // ends up as the file opened last.
    m_services.m_open = [&gated](const Root::CFilePath& path, bool)
    {
        gated = std::make_shared<MorvaTest::GatedFile>();
        gated->Open(path, Library::CFile::EAccessMode::Read);
        return gated;
    };
    const auto map = Bind("deu.l2g");
    auto first = map->GetMultilangTableHeader(MfpNameFile);
    // Made while the first request is held at the gate, so it has to join that creation.
    auto waiting = map->GetMultilangTableHeader(MfpNameFile);
    ASSERT_TRUE(gated);
    gated->OpenGate(/*fail=*/true);
    EXPECT_THROW(first.GetValue(), Library::CFile::read_error);
    // The request that started the creation gets the error of the read itself; the one that waited
    // for it gets the cache's error.
    EXPECT_THROW(waiting.GetValue(), Library::CacheReadDataError);

    auto again = map->GetMultilangTableHeader(MfpNameFile);
    auto sharing = map->GetMultilangTableHeader(MfpNameFile);
    // The second creation takes two reads, and the gate is opened once for each.
    for (int read = 0; read < 2; ++read)
        gated->OpenGate(/*fail=*/false);
    const CMapLangTable::Ptr table = again.GetValue();
    ASSERT_TRUE(table);
    EXPECT_EQ(sharing.GetValue(), table);
    // One failed read and two successful ones: the requests that joined a creation added no reads
    // of their own.
    EXPECT_EQ(gated->m_nReads, 3);
}

TEST_F(MapLangTableFileTest, MapOfUnitedRectanglesHasNoNameFileTable)
{
    Write("deu.nam", m_names);
    const auto map = Bind("deu.l2g");
    // The name file is there and readable, so the null below comes from this setting and not from
    // a missing file.
    map->SetUnitedRectangles(true);
    CLogCapture log;
    EXPECT_EQ(map->GetMultilangTableHeader(MfpNameFile).GetValue(), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Map [iso=deu] has been accessed without multilang table"}));
    EXPECT_EQ(map->GetMultilangTableHeader(MfpPoiNameFile).GetValue(), nullptr);  // no POI files
}
}  // namespace
