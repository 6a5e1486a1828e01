/*
 * Tests the older, state-returning access to names, which fills an output text and reports
 * success, error or pending instead of throwing. One form takes an open file with table positions,
 * another takes a map and finds the file and tables itself, and a third yields a record's
 * language. The fixture writes six records with English and French pointer arrays next to a level
 * 2 file, so both forms read the same data. An index is looked up in the preferred array if it is
 * below that array's entry count, otherwise in the default one.
 */
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Support/NameIndex.h"
#include "MapWriter/Names/NameFile.h"
#include "Support/Library/GatedFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::EReadState;
using MapWriter::ENameEncoding;

using MapReaderTest::kNameIndex;

// Records: Street | Abc (UTF-16, language 8) | empty 8-bit | empty UTF-16 | 72 UTF-16 units | Rue (language 9);
// pointer tables eng {Street, Abc}, fre {Rue}.
class NamesElementTest : public MorvaTest::MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        m_names.records = {{7, "Street"},
                           {8, "Abc", ENameEncoding::Utf16},
                           {7, ""},
                           {7, "", ENameEncoding::Utf16},
                           {7, std::string(72, 'w'), ENameEncoding::Utf16},
                           {9, "Rue"}};
        // English points to records 0 and 1, French to record 5 alone. A result of Rue therefore
        // shows that the default array was used.
        m_names.languages = {{"eng", 1, {0, 1}}, {"fre", 1, {5}}};
        m_written = MapWriter::EncodeNameFile(m_names);
        WriteMapFile("deu.l2g", "level 2");
        WriteMapFile("deu.nam", std::string(m_written.content.begin(), m_written.content.end()));
        ASSERT_TRUE(
            m_file.Open(m_roots.Writable(MapPath("deu.nam")).c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    }

    int32_t Record(size_t position) const { return static_cast<int32_t>(m_written.recordOffsets[position]); }
    // File position of a language's pointer array: 0 is eng, 1 is fre.
    int32_t Array(size_t language) const { return static_cast<int32_t>(m_written.arrayOffsets[language]); }

    MapWriter::NameFile m_names;
    MapWriter::WrittenNameFile m_written;
    Library::CFile m_file;
};

TEST_F(NamesElementTest, ReadsRecordsFieldByField)
{
    const struct
    {
        const char* name;
        int32_t offset;
        int32_t table;
        // Entry count of the preferred array. With 2, index 1 stays in the English array and gives
        // Abc; with 0, index 0 is no longer below it and gives Rue from the default array.
        // UINT32_MAX goes with a missing preferred table and also leads to the default array, so
        // it does not act as a huge bound.
        uint32_t maxIndex;
        int32_t defaultTable;
        // Language the record must have, with 255 accepting any. Record 0 has language 7, so
        // asking for 8 is an error.
        uint8_t language;
        // Turns off the table lookup. The last row repeats the values that gave Abc and must now
        // fail, since an index alone is no place in the file.
        bool skipTable;
        EReadState state;
        std::string text;
    } cases[] = {
        {"8-bit", Record(0), -1, 0, -1, 255, false, EReadState::Success, "Street"},
        {"UTF-16", Record(1), -1, 0, -1, 8, false, EReadState::Success, "Abc"},
        {"length 200 is 72 UTF-16 units", Record(4), -1, 0, -1, 255, false, EReadState::Success, std::string(72, 'w')},
        {"another language", Record(0), -1, 0, -1, 8, false, EReadState::Error, "unchanged"},
        {"no name", -1, -1, 0, -1, 255, false, EReadState::Error, "unchanged"},
        {"preferred table", kNameIndex | 1, Array(0), 2, Array(1), 255, false, EReadState::Success, "Abc"},
        {"default table", kNameIndex | 0, Array(0), 0, Array(1), 255, false, EReadState::Success, "Rue"},
        {"no default table", kNameIndex | 0, Array(0), 0, -1, 255, false, EReadState::Error, "unchanged"},
        {"no preferred table takes the default", kNameIndex | 0, -1, UINT32_MAX, Array(1), 255, false,
         EReadState::Success, "Rue"},
        {"no table at all", kNameIndex | 0, -1, UINT32_MAX, -1, 255, false, EReadState::Error, "unchanged"},
        {"tables skipped", kNameIndex | 1, Array(0), 2, Array(1), 255, true, EReadState::Error, "unchanged"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Filled beforehand so that the failing rows prove the output is left alone on an error.
        Root::CString text("unchanged");
        EXPECT_EQ(CNamesElement::GetNameFromFileStartOffset(c.offset, &m_file, text, c.table, c.maxIndex,
                                                            c.defaultTable, c.language, c.skipTable)
                      .Get(),
                  c.state);
        EXPECT_EQ(std::string(text.GetBuffer()), c.text);
    }
}

TEST_F(NamesElementTest, LengthZeroIsACorruptFile)
{
    CLogCapture log;
    Root::CString text;
    // Record 2 is an empty 8-bit text and record 3 an empty UTF-16 one. Both count as length 0 and
    // are refused here, whereas DecodeNameText takes the UTF-16 form as an empty text. The logged
    // position is the start of the record.
    for (const size_t record : {2, 3})
        EXPECT_TRUE(
            CNamesElement::GetNameFromFileStartOffset(Record(record), &m_file, text, -1, 0, -1, 255, false).IsError());
    const std::string at2 = std::to_string(Record(2));
    const std::string at3 = std::to_string(Record(3));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "W CNamesElement::GetNameFromFileStartOffset: reading name with length 0 at deu.nam @ " +
                                   at2 + ", corrupted file!",
                               "W CNamesElement::GetNameFromFileStartOffset: reading name with length 0 at deu.nam @ " +
                                   at3 + ", corrupted file!"}));
}

TEST_F(NamesElementTest, FileEndingInsideTheTextIsAnError)
{
    // Four bytes of the record remain: language, length and one UTF-16 unit. Abc needs three
    // units, so 6 bytes of text, and the part that is there must not reach the output. The
    // recorded offsets stay valid because the cut lies behind the record's start.
    m_written.content.resize(static_cast<size_t>(Record(1)) + 4);
    WriteMapFile("cut.nam", std::string(m_written.content.begin(), m_written.content.end()));
    Library::CFile cut;
    ASSERT_TRUE(cut.Open(m_roots.Writable(MapPath("cut.nam")).c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    Root::CString text("unchanged");
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(Record(1), &cut, text, -1, 0, -1, 255, false).IsError());
    EXPECT_EQ(text, "unchanged");
}

TEST_F(NamesElementTest, LanguageOfARecordOrAnIndex)
{
    // The offset is both input and output: index 1 is replaced by the position of record 1. It has
    // to be set again before the next call, which would otherwise receive a record offset and skip
    // the lookup.
    int32_t offset = kNameIndex | 1;
    uint8_t language = 0;
    EXPECT_TRUE(CNamesElement::GetNameLangId(offset, language, &m_file, 2, Array(0), Array(1), false).IsSuccess());
    EXPECT_EQ(offset, Record(1));
    EXPECT_EQ(language, 8);
    offset = kNameIndex | 0;
    // The count decides, not the table: with -1 the index goes to the French array although the
    // English one is passed as well. Entry 0 there is Rue, language 9.
    EXPECT_TRUE(CNamesElement::GetNameLangId(offset, language, &m_file, -1, Array(0), Array(1), false).IsSuccess());
    EXPECT_EQ(language, 9);
    offset = kNameIndex | 0;
    EXPECT_TRUE(CNamesElement::GetNameLangId(offset, language, &m_file, -1, Array(0), -1, false).IsError());
}

TEST_F(NamesElementTest, MapFormUsesTheTableOfTheFile)
{
    const auto map = Bind("deu.l2g");
    Root::CString text;
    // No table positions are passed here; the map supplies those of its name file, and index 1
    // gives Abc as in the file form.
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(kNameIndex | 1, MfpNameFile, text, map.get()).IsSuccess());
    EXPECT_EQ(text, "Abc");
    // The offset is valid in the name file, but the level 2 file is not one this access reads
    // names from.
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(Record(0), MfpLevel2File, text, map.get()).IsError());

    // The POI file holds the same bytes as the name file, so the same record offset applies. The
    // read succeeds and still logs an error line, so callers cannot take that line as a failed
    // read.
    WriteMapFile("deu.poi", std::string(m_written.content.begin(), m_written.content.end()));
    CLogCapture log;
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(Record(5), MfpPoiTreeFile, text, map.get()).IsSuccess());
    EXPECT_EQ(text, "Rue");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"E Unsupported operation: Name old access for .poi file [iso=deu]"}));
}

// The map form never waits for the table: a pool thread may be the one that has to complete its read.
TEST_F(NamesElementTest, MapFormIsPendingWhileTheTableIsRead)
{
    std::shared_ptr<MorvaTest::GatedFile> gated;
    // Has to be set before Bind, so that the map opens its files through it. The lambda keeps a
    // reference to the local pointer, which must therefore outlive any open made through this
    // hook.
    m_services.m_open = [&gated](const Root::CFilePath& path, bool)
    {
        auto file = std::make_shared<MorvaTest::GatedFile>();
        file->Open(path, Library::CFile::EAccessMode::Read);
        if (path.GetFileNameExt() == "nam")
            gated = file;
        return file;
    };
    const auto map = Bind("deu.l2g");
    Root::CString text("unchanged");
    // Pending is an answer, not a promise: the text stays as it was and is not filled in later.
    // The caller has to ask again, as done below once the reads have gone through.
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(kNameIndex | 1, MfpNameFile, text, map.get()).IsPending());
    EXPECT_EQ(text, "unchanged");
    ASSERT_TRUE(gated);
    // The table is ready after three reads have been let through without failure; the same call
    // then succeeds.
    for (int read = 0; read < 3; ++read)
        gated->OpenGate(/*fail=*/false);
    EXPECT_TRUE(CNamesElement::GetNameFromFileStartOffset(kNameIndex | 1, MfpNameFile, text, map.get()).IsSuccess());
    EXPECT_EQ(text, "Abc");
}
}  // namespace
