/*
 * Reads names through the public name functions from a map loaded by a real manager, covering the
 * name file, both POI formats, missing names and missing maps. The fixture writes the same four
 * names into three files and keeps the offsets of each, so a test can ask by record offset or by
 * table index. An offset goes straight to its record, while an index is first looked up in a
 * language's pointer array. Results arrive as futures, and errors surface when the value is
 * fetched.
 */
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Support/NameIndex.h"
#include "MapWriter/Header/ChunkHeader.h"
#include "MapWriter/Names/NameFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using MapReader::IName;
namespace Name = MapReader::Name;

using MapReaderTest::kNameIndex;
using MapReaderTest::kPoiNameIndex;
using MorvaTest::kFrance;
using MorvaTest::kGermany;

// Waits up to 20 seconds, then fetches the value, which throws if the read failed; the
// EXPECT_THROW checks below rely on that. The wait uses EXPECT because ASSERT needs a function
// returning void.
template <class T> T Value(Library::CFuture<T> future)
{
    EXPECT_EQ(future.WaitFor(std::chrono::seconds(20)), Library::EFutureStatus::Ready);
    return future.GetValue();
}

std::string ReadText(Library::CFuture<IName::Ptr> name)
{
    // The text is copied into the returned string within this one expression, while the temporary
    // name that owns the buffer is still alive.
    return Value(std::move(name))->ToString().GetBuffer();
}

std::vector<std::string> ReadTexts(Library::CFuture<std::vector<IName::Ptr>> names)
{
    std::vector<std::string> texts;
    for (const IName::Ptr& name : Value(std::move(names)))
        texts.push_back(name->ToString().GetBuffer());
    return texts;
}

// "deu" with a name file (eng: Bridge Road, Mill Lane; ger: Brückenweg, Mühlgasse), a POI name file of the older
// format and a POI tree file of the current one, each with the names in both encodings.
class NameReadersTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        MapWriter::NameFile names;
        // The literal is split after \xBC because the following c is a hex digit and would be
        // taken into the escape. Numbers 7 and 10 are the language bytes for eng and ger. Only
        // record 2 is UTF-16, which the POI test uses to tell the formats apart.
        names.records = {{7, "Bridge Road"}, {7, "Mill Lane"}, {10, "Br\xC3\xBC" "ckenweg", MapWriter::ENameEncoding::Utf16},
                         {10, "M\xC3\xBChlgasse"}};
        names.languages = {{"eng", 1, {0, 1}}, {"ger", 1, {2, 3}}};
        MapWriter::MapFolder folder = MorvaTest::NameMapFolder("deu", names, m_names);

        // Encoded before a head is set on the shared names below, so this file keeps the head of
        // the older format.
        m_poiNames = MapWriter::EncodeNameFile(names);
        folder.files.files[MapWriter::EMapFileKind::PoiName] = MorvaTest::BlockCompressedMapFile(m_poiNames.content);
        MapWriter::ChunkHeader chunk;
        chunk.tag = MapWriter::kPoiChunkTag;
        // From here on the names carry a chunk head, cut to 12 bytes, so this must stay behind the
        // encoding of the older POI file.
        names.head = MapWriter::EncodeChunkHeader(chunk);
        names.head->resize(12);
        m_poiTree = MapWriter::EncodeNameFile(names);
        folder.files.files[MapWriter::EMapFileKind::PoiTree] = MorvaTest::BlockCompressedMapFile(m_poiTree.content);
        Write(folder);
        // A fatal failure in SetUp keeps the test body from running against a manager without the
        // map.
        ASSERT_TRUE(m_manager->LoadMaps({kGermany}));
    }

    // Offset of a record as the signed 32-bit value the readers take. It must come from the file
    // being read, since each one is encoded on its own.
    static int32_t At(const MapWriter::WrittenNameFile& file, size_t record)
    {
        return static_cast<int32_t>(file.recordOffsets[record]);
    }

    MapWriter::WrittenNameFile m_names;
    MapWriter::WrittenNameFile m_poiNames;
    MapWriter::WrittenNameFile m_poiTree;
};

TEST_F(NameReadersTest, NamesOfTheNameFileThroughItsTable)
{
    // Index 1 is entry 1 of the English array {0, 1}, so record 1. The language comes from the
    // record.
    const IName::Ptr index = Value(Name::ReadGlobalMultilangName(m_manager, kGermany, kNameIndex | 1, true));
    EXPECT_EQ(std::string(index->ToString().GetBuffer()), "Mill Lane");
    EXPECT_EQ(index->GetLangIso(), Library::CIso("eng"));
    // An offset bypasses the language arrays, so a German record is returned although English is
    // preferred.
    const IName::Ptr record = Value(Name::ReadGlobalMultilangName(m_manager, kGermany, At(m_names, 2), true));
    EXPECT_EQ(std::string(record->ToString().GetBuffer()), "Br\xC3\xBC" "ckenweg");
    EXPECT_EQ(record->GetLangIso(), Library::CIso("ger"));

    // The list keeps the order asked for and may mix offsets with indexes. Unlike the single read,
    // its names carry the ISO code of the map: Bridge Road reports deu here, not eng.
    const std::vector<IName::Ptr> list =
        Value(Name::MultiReadGlobalMultilangName(m_manager, kGermany, {At(m_names, 3), kNameIndex | 0}, true));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::string(list[0]->ToString().GetBuffer()), "M\xC3\xBChlgasse");
    EXPECT_EQ(std::string(list[1]->ToString().GetBuffer()), "Bridge Road");
    EXPECT_EQ(list[1]->GetLangIso(), kGermany);
}

// Maps loaded after the language changed read their names in it.
TEST_F(NameReadersTest, NamesInTheManagersLanguage)
{
    // The language is taken over when a map loads, so the map has to be unloaded and loaded again.
    // The tag goes to English before the reads, which still answer in German: index 0 gives record
    // 2 and index 1 record 3.
    ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    m_manager->SetLangTag(Library::CLangTag(Root::CString("de-AT")));
    const bool loaded = m_manager->LoadMaps({kGermany});
    m_manager->SetLangTag(Library::CLangTag(Root::CString("EN-GB")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadText(Name::ReadGlobalMultilangName(m_manager, kGermany, kNameIndex | 0, true)), "Br\xC3\xBC"
                                                                                                  "ckenweg");
    EXPECT_EQ(ReadText(Name::ReadGlobalMultilangName(m_manager, kGermany, kNameIndex | 1, true)), "M\xC3\xBChlgasse");
}

TEST_F(NameReadersTest, SimpleNamesReadOffsetsWithoutTable)
{
    // These readers take the file to read as an argument and go straight to the offset. Bit 27 is
    // still recognized as an index mark, so such a value ends in negative_offset and is not used
    // as a file position.
    EXPECT_EQ(ReadText(Name::ReadSimpleName(m_manager, kGermany, MfpNameFile, At(m_names, 0), true)), "Bridge Road");
    EXPECT_EQ(ReadText(Name::ReadUnitedRectangleName(m_manager, kGermany, MfpNameFile, At(m_names, 0), true)),
              "Bridge Road");
    EXPECT_EQ(
        ReadTexts(Name::MultiReadSimpleName(m_manager, kGermany, MfpNameFile, {At(m_names, 1), At(m_names, 2)}, true)),
        (std::vector<std::string>{"Mill Lane", "Br\xC3\xBC"
                                               "ckenweg"}));
    // An index has no table to go through here.
    EXPECT_THROW(Value(Name::ReadSimpleName(m_manager, kGermany, MfpNameFile, kNameIndex | 1, true)),
                 Name::negative_offset);
}

TEST_F(NameReadersTest, PoiNamesOfBothFormats)
{
    // The current format gets the position of its pointer table with the call. Index 1 goes
    // through the table's first language, eng, to record 1.
    const int32_t table = static_cast<int32_t>(m_poiTree.tableOffset);
    EXPECT_EQ(ReadText(Name::ReadPoiName(m_manager, kGermany, table, kPoiNameIndex | 1)), "Mill Lane");
    EXPECT_EQ(ReadTexts(Name::MultiReadPoiName(m_manager, kGermany, table, {At(m_poiTree, 3), kPoiNameIndex | 0})),
              (std::vector<std::string>{"M\xC3\xBChlgasse", "Bridge Road"}));
    // Never UTF-16: the length byte 0x89 announces 137 bytes the file does not hold.
    EXPECT_THROW(Value(Name::ReadPoiName(m_manager, kGermany, table, At(m_poiTree, 2))), Library::CFile::read_error);
    // Without a table an index cannot be resolved, and -1 must not serve as the base of a file
    // position.
    EXPECT_THROW(Value(Name::ReadPoiName(m_manager, kGermany, -1, kPoiNameIndex | 1)), Name::negative_offset);

    // The older format needs no table position, marks its indexes with kNameIndex and does decode
    // UTF-16: its record 2 reads well, while the same record of the tree file throws above.
    EXPECT_EQ(ReadTexts(Name::MultiReadDeprecatedPoiName(m_manager, kGermany, {kNameIndex | 1, At(m_poiNames, 2)})),
              (std::vector<std::string>{"Mill Lane", "Br\xC3\xBC"
                                                     "ckenweg"}));
}

TEST_F(NameReadersTest, NoNameAndNoOffsetsNeedNoMap)
{
    // No map of France is loaded. The same answers for both countries show that these cases are
    // settled before a map is looked up.
    for (const Library::CIso& iso : {kGermany, kFrance})
    {
        SCOPED_TRACE(iso.GetText());
        const IName::Ptr empty = Value(Name::ReadGlobalMultilangName(m_manager, iso, -1, true));
        EXPECT_EQ(std::string(empty->ToString().GetBuffer()), "");
        EXPECT_EQ(empty->GetLangIso(), Library::CIso::GetInvalid());
        EXPECT_EQ(Value(Name::ReadPoiName(m_manager, iso, 12, -1))->GetLangIso(), Library::CIso::GetInvalid());
        EXPECT_TRUE(Value(Name::MultiReadSimpleName(m_manager, iso, MfpNameFile, {}, true)).empty());
        EXPECT_TRUE(Value(Name::MultiReadGlobalMultilangName(m_manager, iso, {}, true)).empty());
        EXPECT_EQ(Value(Name::ReadPhonem(iso, MfpNameFile, 12))->ToString(), Root::CString());
    }
    // In a list -1 is an error, whereas the single read above turns it into an empty name with an
    // invalid language.
    EXPECT_THROW(Value(Name::MultiReadGlobalMultilangName(m_manager, kGermany, {-1}, true)), Name::negative_offset);
}

// The log is compared as a whole, so each failed read must add exactly one line, in call order.
// For the same missing map the single simple read warns (W), while the list read and the POI read
// log an error (E). Germany is loaded but was written without a phoneme file, hence no_file_handle
// and not no_map.
TEST_F(NameReadersTest, MissingMapsAndFilesFailAfterTheirLogLine)
{
    CLogCapture log;
    EXPECT_THROW(Value(Name::ReadSimpleName(m_manager, kFrance, MfpNameFile, 12, true)),
                 MapReader::IMapManager::no_map);
    EXPECT_THROW(Value(Name::MultiReadSimpleName(m_manager, kFrance, MfpNameFile, {12}, true)),
                 MapReader::IMapManager::no_map);
    EXPECT_THROW(Value(Name::ReadSimpleName(m_manager, kGermany, MfpPhonemFile, 12, true)),
                 MapReader::IMapManager::no_file_handle);
    EXPECT_THROW(Value(Name::ReadPoiName(m_manager, kFrance, 12, 12)), MapReader::IMapManager::no_map);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W (Name Reader) No map: [iso=fra]",
                                                     "E (Name Reader) No map: [iso=fra]",
                                                     "E (Name Reader) No file handle: MfpPhonemFile",
                                                     "E (Name Reader) No map: [iso=fra]"}));
}
}  // namespace
