#include "MapReader/Source/MapReader/MapObjects/PhonemeReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Support/NameIndex.h"
#include "MapWriter/Names/PhonemeRecord.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/NameFileFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using MapReader::IName;
using MapWriter::ENameEncoding;

using MapReaderTest::kNameIndex;

// Phonemes "'ham.bUrk" (8-bit), none, "mYnCn" (UTF-16: length byte 0x85), and "end", which ends the file.
std::vector<MapWriter::Bytes> PhonemeRecords()
{
    return {MapWriter::EncodePhonemeRecord("'ham.bUrk"), MapWriter::EncodePhonemeRecord(std::nullopt),
            MapWriter::EncodePhonemeRecord("mYnCn", ENameEncoding::Utf16), MapWriter::EncodePhonemeRecord("end")};
}

// The names of "deu", each linked to a phoneme record (English table: Hamburg, Kiel).
class PhonemeReaderTest : public MorvaTest::NameFileFixture
{
protected:
    void SetUp() override
    {
        NameFileFixture::SetUp();
        ASSERT_TRUE(m_pool.TryCreate());
        std::vector<int32_t> at;
        for (const MapWriter::Bytes& record : PhonemeRecords())
        {
            at.push_back(static_cast<int32_t>(m_phonemes.size()));
            m_phonemes.append(record.begin(), record.end());
        }
        m_names.records = {{7, "Hamburg"},   {7, "Kiel"},
                           {7, "Flensburg"}, {7, "M\xC3\xBCnchen", ENameEncoding::Utf16},
                           {7, "Ende"},      {7, "Nirgendwo"}};
        m_names.phonemeLinks = {{0, {1, at[0]}}, {1, {0, at[0]}}, {2, {1, at[1]}},
                                {3, {1, at[2]}}, {4, {1, at[3]}}, {5, {1, static_cast<int32_t>(m_phonemes.size())}}};
        m_names.languages = {{"eng", 1, {0, 1}}};
    }

    void Load(bool united = false, bool withPhonemes = true)
    {
        if (withPhonemes)
            WriteMapFile("deu.phs", m_phonemes);
        NameFileFixture::Load("eng", united);
    }

    Library::CFuture<IName::Ptr> Read(int32_t offset, bool wide = true)
    {
        return MapReader::Name::Detail::ReadPhonem(m_map, m_file, m_nTable, m_nDefault, m_nMaxIndex, offset, wide,
                                                   m_pool);
    }

    static IName::Ptr Take(Library::CFuture<IName::Ptr> name) { return TakeInTime(name); }

    template <class Failure> static void ExpectFailure(Library::CFuture<IName::Ptr> name)
    {
        ASSERT_TRUE(ResolvesInTime(name));
        EXPECT_THROW(name.GetValue(), Failure);
    }

    Library::LFThreadPool m_pool{Root::CString("Phoneme test pool"), 1};
    std::string m_phonemes;
};

TEST_F(PhonemeReaderTest, PhonemesOfNamesByOffsetAndByIndex)
{
    Load();
    const struct
    {
        int32_t offset;
        const char* phoneme;
    } cases[] = {
        {Record(0), "'ham.bUrk"},  {Record(1), ""},  // the link's flag says none
        {Record(2), ""},                             // the phoneme record holds no text
        {Record(3), "mYnCn"},                        // behind UTF-16 text, the phoneme in UTF-16 too
        {Record(4), "end"},                          // ends the phoneme file
        {kNameIndex, "'ham.bUrk"}, {kNameIndex + 1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        const IName::Ptr name = Take(Read(c.offset));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->ToString(), Root::CString(c.phoneme));
        EXPECT_EQ(name->GetLangIso(), Library::CIso::GetInvalid());
    }
}

TEST_F(PhonemeReaderTest, FailuresTravelInTheFuture)
{
    Load();
    ExpectFailure<Library::CFile::read_error>(Read(Record(5)));  // a phoneme offset at the end of the file
    ExpectFailure<MapReader::Name::not_implemented>(Read(-5, /*wide=*/false));
    ExpectFailure<Library::CFile::read_error>(Read(static_cast<int32_t>(m_written.content.size())));
}

TEST_F(PhonemeReaderTest, MapsWithoutAPhonemeFile)
{
    Load(/*united=*/false, /*withPhonemes=*/false);
    ExpectFailure<MapReader::IMapManager::no_file_handle>(Read(Record(0)));

    Load(/*united=*/true, /*withPhonemes=*/false);
    CLogCapture log;
    const IName::Ptr name = Take(Read(Record(0)));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->ToString(), Root::CString());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("W Unsupported requested from phonem string from online map", 0), 0u);
}

TEST_F(PhonemeReaderTest, MapOfUnitedRectanglesReadsAnIndexAsAnOffset)
{
    Load(/*united=*/true);
    EXPECT_EQ(Take(Read(Record(0)))->ToString(), Root::CString("'ham.bUrk"));
    // Not resolved through the table: read at its raw value, far past the file.
    ExpectFailure<Library::CFile::read_error>(Read(kNameIndex));
}
}  // namespace
