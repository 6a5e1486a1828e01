#include "MapReader/Source/MapReader/MapObjects/PhonemeStrings.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Names/PhonemeRecord.h"
#include "Support/Library/FailingReadFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapReader::Name::Detail::ReadPhonemString;
using MapWriter::ENameEncoding;

// A phoneme file written by the map writer: "h@'lo" (8-bit), none, "M\xC3\xBCnchen" (UTF-16), then a record
// whose 8-bit text ends the file.
class PhonemeStringsTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        const std::vector<MapWriter::Bytes> records = {
            MapWriter::EncodePhonemeRecord("h@'lo"), MapWriter::EncodePhonemeRecord(std::nullopt),
            MapWriter::EncodePhonemeRecord("M\xC3\xBCnchen", ENameEncoding::Utf16),
            MapWriter::EncodePhonemeRecord("end")};
        std::string content;
        for (const MapWriter::Bytes& record : records)
        {
            m_offsets.push_back(static_cast<int32_t>(content.size()));
            content.append(record.begin(), record.end());
        }
        WriteWritable("phonemes.pho", content);
        ASSERT_TRUE(
            m_file->Open(m_roots.Writable("phonemes.pho").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    }

    std::vector<int32_t> m_offsets;
    std::shared_ptr<MorvaTest::FailingReadFile> m_file = std::make_shared<MorvaTest::FailingReadFile>();
};

TEST_F(PhonemeStringsTest, ReadsTheTextAndItsStoredSize)
{
    const struct
    {
        size_t record;
        std::string text;
        uint32_t size;
    } cases[] = {{0, "h@'lo", 5}, {1, "", 0}, {2, "M\xC3\xBCnchen", 14}, {3, "end", 3}};  // the last ends the file
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto read = ReadPhonemString(m_file, m_offsets[c.record], /*wide=*/true);
        ASSERT_TRUE(ResolvesInTime(read));
        const auto [text, size] = read.GetValue();
        EXPECT_EQ(std::string(text.GetBuffer()), c.text);
        EXPECT_EQ(size, c.size);
    }
}

TEST_F(PhonemeStringsTest, RecordsTheFileDoesNotHoldAreReadErrors)
{
    const int32_t length = static_cast<int32_t>(m_file->GetLength());
    // At or past the end, a presence byte as the last byte, text cut by the end, and a negative offset.
    for (const int32_t offset : {length, length - 1, length + 50, length - 4, -3})
    {
        SCOPED_TRACE(offset);
        auto read = ReadPhonemString(m_file, offset, /*wide=*/true);
        ASSERT_TRUE(ResolvesInTime(read));
        EXPECT_THROW(read.GetValue(), Library::CFile::read_error);
    }
}
}  // namespace
