/*
 * Tests the lowest layer of name reading: decoding a record's bytes, mapping language indexes to
 * ISO codes, telling indexes from offsets, and reading records singly or in batches. A record is a
 * language byte, a length byte and the text. The decoding tests work on bytes in memory, while the
 * fixture writes three records to a file whose reads can be made to fail at a chosen position.
 * Single reads return the language with the text; batches return texts alone, or names that all
 * carry one given language.
 */
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"

#include "MapWriter/Names/NameFile.h"
#include "Support/Library/FailingReadFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using MapReader::Name::Detail::DecodeNameText;
using Bytes = std::vector<uint8_t>;

// The examples of the record format, from the length byte on.
TEST(NameStringsTest, DecodesTheRecordFormsOfTheFormat)
{
    // Made to be valid in both readings of its length byte 0x83. With wide it means 3 UTF-16
    // units, low byte first: 0x0041, 0x00DF and 0x20AC, 6 bytes in all. Without wide it means 131
    // bytes, which is 6 plus the 125 fillers. The explicit 7 is needed because the literal
    // contains zero bytes.
    const std::string wide131 = std::string("\x83" "A\0\xDF\0\xAC\x20", 7) + std::string(125, 'x');
    const struct
    {
        const char* name;
        std::string bytes;
        bool wide;
        std::string text;
        // Bytes the text takes up in the record, without the length byte. A terminator shortens
        // the text but not this size: "AB\0C" gives AB and 4.
        uint64_t size;
    } cases[] = {
        {"8-bit", std::string("\x05" "Hello"), false, "Hello", 5},
        {"8-bit, wide allowed", std::string("\x05" "Hello"), true, "Hello", 5},
        {"UTF-16", wide131, true, "A\xC3\x9F\xE2\x82\xAC", 6},
        {"bit 7 without wide is 8-bit", wide131, false, wide131.substr(1, 1), 131},
        {"no UTF-16 units", std::string("\x80", 1), true, "", 0},
        {"a zero byte ends the text", std::string("\x04" "AB\0C", 5), false, "AB", 4},
        {"a zero unit ends the text", std::string("\x82" "A\0\0\0", 5), true, "A", 4},
        {"255 bytes", "\xFF" + std::string(255, 'z'), false, std::string(255, 'z'), 255},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        const MapReader::Name::Detail::DecoratedString decoded = DecodeNameText(bytes, c.bytes.size(), c.wide);
        EXPECT_EQ(std::string(decoded.text.GetBuffer()), c.text);
        EXPECT_EQ(decoded.byteSize, c.size);
    }
}

TEST(NameStringsTest, TextBeyondTheBytesIsAReadError)
{
    // The first announces 5 bytes and holds 2. The second announces 2 units, so 4 bytes, and holds
    // 3. The last check passes a size of 0, where even the length byte is missing.
    const Bytes cut8 = {5, 'a', 'b'};
    const Bytes cut16 = {0x82, 'a', 0, 'b'};
    EXPECT_THROW(DecodeNameText(cut8.data(), cut8.size(), false), Library::CFile::read_error);
    EXPECT_THROW(DecodeNameText(cut16.data(), cut16.size(), true), Library::CFile::read_error);
    EXPECT_THROW(DecodeNameText(cut8.data(), 0, false), Library::CFile::read_error);
}

TEST(NameStringsTest, LanguageIndexesName141Languages)
{
    // Valid indexes run from 0 to 140, so 141 is the first to throw.
    EXPECT_EQ(MapReader::Name::Detail::GetNameLanguageIso(0), Library::CIso("und"));
    EXPECT_EQ(MapReader::Name::Detail::GetNameLanguageIso(7), Library::CIso("eng"));
    EXPECT_EQ(MapReader::Name::Detail::GetNameLanguageIso(140), Library::CIso("hin"));
    try
    {
        MapReader::Name::Detail::GetNameLanguageIso(141);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "MapReader: Name ISO lang index is out of range");
    }
}

TEST(NameStringsTest, OffsetTests)
{
    using namespace MapReader::Name::Detail;
    // Bit 31, the sign bit, marks an index of the current form. The older form is marked by bit
    // 27: 0x07FFFFFF lies just below it, and 0x80000000 has the sign bit alone. Taking the mark
    // off 0x08000005 leaves index 5.
    EXPECT_TRUE(IsMultiLangIndex(int32_t(0x80000002)));
    EXPECT_FALSE(IsMultiLangIndex(0x7FFFFFFF));
    EXPECT_TRUE(IsDeprecatedMultiLangIndex(0x08000005));
    EXPECT_FALSE(IsDeprecatedMultiLangIndex(0x07FFFFFF));
    EXPECT_FALSE(IsDeprecatedMultiLangIndex(int32_t(0x80000000)));
    EXPECT_EQ(MultiLangIndexOf(0x08000005), 5u);
}

// Records written by the map writer into a plain file.
class NameStringReadTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        MapWriter::NameFile names;
        // The numbers are the language bytes that the single reads must return. The UTF-16 record
        // sits in the middle, so the records differ in both length and encoding.
        names.records = {{9, "Paris"}, {10, "M\xC3\xBCnchen", MapWriter::ENameEncoding::Utf16}, {7, "End"}};
        // The cut that follows keeps 5 bytes of the last record: language, length and the three
        // letters of End. A read there has nothing behind it to run into.
        m_written = MapWriter::EncodeNameFile(names);
        // The last record ends the file.
        m_written.content.resize(m_written.recordOffsets[2] + 5);
        WriteWritable("names.nam", std::string(m_written.content.begin(), m_written.content.end()));
        ASSERT_TRUE(m_file->Open(m_roots.Writable("names.nam").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    }

    int32_t At(size_t record) const { return static_cast<int32_t>(m_written.recordOffsets[record]); }

    MapWriter::WrittenNameFile m_written;
    // Reads through this file fail at m_nFailAt once a test sets it. The offsets the tests set are
    // positions in the file, not counts of reads.
    std::shared_ptr<MorvaTest::FailingReadFile> m_file = std::make_shared<MorvaTest::FailingReadFile>();
};

TEST_F(NameStringReadTest, ReadsOneRecordWithItsLanguage)
{
    const struct
    {
        size_t record;
        std::string text;
        uint8_t language;
    } cases[] = {{0, "Paris", 9}, {1, "M\xC3\xBCnchen", 10}, {2, "End", 7}};  // the last within a window of 5
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto read = MapReader::Name::Detail::ReadString(m_file, At(c.record), true);
        // A plain file completes its read within the call, so the result must be there without
        // waiting.
        ASSERT_TRUE(read.IsReady());
        const auto decoded = read.GetValue();
        EXPECT_EQ(std::string(decoded.text.GetBuffer()), c.text);
        EXPECT_EQ(decoded.languageIndex, c.language);
    }
}

TEST_F(NameStringReadTest, RecordsTheFileDoesNotHoldFailTheRead)
{
    const int32_t length = static_cast<int32_t>(m_written.content.size());
    // The offsets cover the first position past the end, a last byte with no length byte behind
    // it, a position far outside, and a negative one. At this level -5 is a read_error; the batch
    // functions report negative offsets as negative_offset.
    for (const int32_t offset : {length, length - 1, length + 100, -5})
    {
        SCOPED_TRACE(offset);
        EXPECT_THROW(MapReader::Name::Detail::ReadString(m_file, offset, true).GetValue(), Library::CFile::read_error);
    }
    m_file->m_nFailAt = static_cast<uint32_t>(At(0));
    EXPECT_THROW(MapReader::Name::Detail::ReadString(m_file, At(0), true).GetValue(), Library::CFile::read_error);
}

TEST_F(NameStringReadTest, BatchReadsTextsInOrder)
{
    using MapReader::Name::Detail::MultiReadString;
    EXPECT_TRUE(MultiReadString(m_file, {}, true).GetValue().empty());
    // Offsets may come in any order and repeat. Record 0 is asked for twice and appears twice, so
    // the result lines up with the request.
    const std::vector<Root::CString> texts = MultiReadString(m_file, {At(2), At(0), At(1), At(0)}, true).GetValue();
    EXPECT_EQ(texts, (std::vector<Root::CString>{"End", "Paris", "M\xC3\xBCnchen", "Paris"}));
}

// The batch made names at once: the same texts, each with the language given, and the same failures.
TEST_F(NameStringReadTest, BatchOfNamesCarriesTheTextsAndTheLanguage)
{
    using MapReader::Name::Detail::MultiReadNames;
    // The records hold languages 7, 9 and 10, yet all names must report this code: the batch does
    // not look at the language byte.
    const Library::CIso iso("fra");
    EXPECT_TRUE(MultiReadNames(m_file, {}, true, iso).GetValue()->empty());
    const MapReader::NameList names = MultiReadNames(m_file, {At(2), At(0), At(1)}, true, iso).GetValue();
    std::vector<Root::CString> texts;
    for (const MapReader::CNameImpl& name : *names)
    {
        texts.push_back(name.ToString());
        EXPECT_EQ(name.GetLangIso(), iso);
    }
    EXPECT_EQ(texts, (std::vector<Root::CString>{"End", "Paris", "M\xC3\xBCnchen"}));
    EXPECT_THROW(MultiReadNames(m_file, {At(0), -1}, true, iso).GetValue(), MapReader::Name::negative_offset);
    // Set last, since the successful batch above reads this very record. The 1 steps over the
    // language byte to where the batch starts.
    m_file->m_nFailAt = static_cast<uint32_t>(At(1)) + 1;
    EXPECT_THROW(MultiReadNames(m_file, {At(0), At(1)}, true, iso).GetValue(), Library::CFile::read_error);
}

TEST_F(NameStringReadTest, BatchWithNoNameFailsWithoutReading)
{
    CLogCapture log;
    // One negative offset spoils the whole batch, although record 0 could be read, and leaves a
    // single warning naming the offset.
    auto batch = MapReader::Name::Detail::MultiReadString(m_file, {At(0), -1}, true);
    EXPECT_THROW(batch.GetValue(), MapReader::Name::negative_offset);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W Name Reader: invalid name offset: -1"}));
}

// A batch that lost one of its reads fails: it never yields fewer texts than offsets.
TEST_F(NameStringReadTest, BatchWithAFailedReadFails)
{
    m_file->m_nFailAt = static_cast<uint32_t>(At(1)) + 1;  // the batch skips the language byte
    auto batch = MapReader::Name::Detail::MultiReadString(m_file, {At(0), At(1), At(2)}, true);
    EXPECT_THROW(batch.GetValue(), Library::CFile::read_error);
    // The length of the file is the first position behind its last byte, so the second offset has
    // no record, and again the good first text is not returned alone.
    const int32_t length = static_cast<int32_t>(m_written.content.size());
    EXPECT_THROW(MapReader::Name::Detail::MultiReadString(m_file, {At(0), length}, true).GetValue(),
                 Library::CFile::read_error);
}
}  // namespace
