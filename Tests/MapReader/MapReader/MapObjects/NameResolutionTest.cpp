#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Support/NameIndex.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/NameFileFixture.h"
#include "Support/Threads/CGate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::IName;
using MapReader::Name::Detail::MultiReadName;
using MapReader::Name::Detail::ReadName;
using MapReader::Name::Detail::ResolveDirectNameOffsets;
using Offsets = std::vector<int32_t>;

using MapReaderTest::kNameIndex;
using MapReaderTest::kPoiNameIndex;

// Names of "deu", in English (preferred) and French (the default of its roman script):
//   eng: London, Rome          fre: Londres, Paris, Paris, Berlin
class NameResolutionTest : public MorvaTest::NameFileFixture
{
protected:
    void SetUp() override
    {
        NameFileFixture::SetUp();
        ASSERT_TRUE(m_pool.TryCreate());
        m_names.records = {{7, "London"}, {9, "Londres"},
                           {9, "Paris"},  {10, "Berlin", MapWriter::ENameEncoding::Utf16},
                           {7, "Rome"},   {200, "Nowhere"}};
        m_names.languages = {{"eng", 1, {0, 4}}, {"fre", 1, {1, 2, 2, 3}}};
    }

    Library::CFuture<IName::Ptr> Read(int32_t offset, bool wide = true)
    {
        return ReadName(m_map, m_file, m_nTable, m_nDefault, m_nMaxIndex, MultiTablePlain, offset, wide, m_pool);
    }
    Library::CFuture<std::vector<IName::Ptr>> ReadMany(const Offsets& offsets, bool wide = true)
    {
        return MultiReadName(m_map, m_file, offsets, m_nTable, m_nDefault, m_nMaxIndex, MultiTablePlain, wide, m_pool);
    }

    static std::string Text(Library::CFuture<IName::Ptr> name)
    {
        EXPECT_EQ(name.WaitFor(std::chrono::seconds(20)), Library::EFutureStatus::Ready);
        return name.GetValue()->ToString().GetBuffer();
    }
    static std::vector<std::string> Texts(Library::CFuture<std::vector<IName::Ptr>> names)
    {
        EXPECT_EQ(names.WaitFor(std::chrono::seconds(20)), Library::EFutureStatus::Ready);
        std::vector<std::string> texts;
        for (const IName::Ptr& name : names.GetValue())
        {
            EXPECT_EQ(name->GetLangIso(), Library::CIso("deu"));
            texts.push_back(name->ToString().GetBuffer());
        }
        return texts;
    }

    CGate m_gate;  // outlives the pool whose worker may wait on it
    Library::LFThreadPool m_pool{Root::CString("Name test pool"), 1};
};

TEST_F(NameResolutionTest, OffsetsAndIndexesOfTheNameFile)
{
    Load();
    const struct
    {
        int32_t offset;
        const char* text;
        const char* language;
    } cases[] = {
        {Record(3), "Berlin", "ger"},                                          // a record offset
        {Record(2), "Paris", "fre"},       {kNameIndex | 0, "London", "eng"},  // below the preferred array's 2 entries
        {kNameIndex | 1, "Rome", "eng"},   {kNameIndex | 2, "Paris", "fre"},   // from the default array
        {0x40000000 | 3, "Berlin", "ger"},                                     // any of bits 27 to 30
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Library::CFuture<IName::Ptr> read = Read(c.offset);
        ASSERT_EQ(read.WaitFor(std::chrono::seconds(20)), Library::EFutureStatus::Ready);
        const IName::Ptr name = read.GetValue();
        EXPECT_EQ(std::string(name->ToString().GetBuffer()), c.text);
        EXPECT_EQ(name->GetLangIso(), Library::CIso(c.language));
    }
    EXPECT_THROW(Read(Record(5)).GetValue(), std::out_of_range);  // language byte 200
}

TEST_F(NameResolutionTest, ListKeepsItsOrderAcrossOffsetsAndIndexes)
{
    Load();
    EXPECT_EQ(Texts(ReadMany({Record(0), kNameIndex | 3, Record(4), kNameIndex | 1})),
              (std::vector<std::string>{"London", "Berlin", "Rome", "Rome"}));
    EXPECT_TRUE(Texts(ReadMany({})).empty());
    EXPECT_EQ(Texts(ReadMany({kNameIndex | 2, kNameIndex | 0})), (std::vector<std::string>{"Paris", "London"}));

    CLogCapture log;
    EXPECT_THROW(ReadMany({Record(0), -1}).GetValue(), MapReader::Name::negative_offset);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W Name Reader: invalid name offset: -1"}));
}

// A map of united rectangles has no pointer tables: every offset is a record offset.
TEST_F(NameResolutionTest, UnitedRectanglesReadIndexesAsOffsets)
{
    Load("eng", /*united=*/true);
    EXPECT_THROW(Read(kNameIndex | 1).GetValue(), Library::CFile::read_error);
    EXPECT_EQ(Text(Read(Record(1))), "Londres");
}

// Without the preferred language's array (-1) an index takes the default array, never reading at -1 + 4 i; with
// neither array it fails.
TEST_F(NameResolutionTest, NoTableIsNoFilePosition)
{
    Load("ita");
    ASSERT_EQ(m_nTable, -1);
    ASSERT_EQ(m_nMaxIndex, -1);
    EXPECT_EQ(Text(Read(kNameIndex | 1)), "Paris");
    EXPECT_EQ(Texts(ReadMany({kNameIndex | 0, kNameIndex | 3})), (std::vector<std::string>{"Londres", "Berlin"}));

    m_names.languages = {{"eng", 0, {0, 4}}, {"fre", 0, {1, 2, 2, 3}}};  // no script: no default array
    Load("ita");
    CLogCapture log;
    EXPECT_THROW(Read(kNameIndex | 1).GetValue(), MapReader::Name::negative_offset);
    EXPECT_THROW(ReadMany({Record(0), kNameIndex | 1}).GetValue(), MapReader::Name::negative_offset);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "W Name Reader: invalid multilang offset: -1");
}

// The index of a POI name goes through record 0 of the POI's own table (here the name file's: eng).
TEST_F(NameResolutionTest, PoiIndexesGoThroughRecordZeroOfTheirTable)
{
    Load();
    m_nTable = static_cast<int32_t>(m_written.tableOffset);
    EXPECT_EQ(Text(Read(kPoiNameIndex | 1, /*wide=*/false)), "Rome");
    EXPECT_EQ(Text(Read(Record(2), false)), "Paris");
    EXPECT_EQ(Texts(ReadMany({kPoiNameIndex | 1, Record(2), kPoiNameIndex | 0}, false)),
              (std::vector<std::string>{"Rome", "Paris", "London"}));
    // Bit 27 is no index without wide.
    EXPECT_THROW(Read(kNameIndex | 1, false).GetValue(), Library::CFile::read_error);

    m_nTable = -1;
    EXPECT_THROW(Read(kPoiNameIndex | 1, false).GetValue(), MapReader::Name::negative_offset);
    EXPECT_THROW(ReadMany({-1}, false).GetValue(), MapReader::Name::negative_offset);
    EXPECT_THROW(ReadMany({Record(0), -2}, false).GetValue(), MapReader::Name::negative_offset);
}

// The reads of a POI tile's names complete as they are made: every step follows on the spot, none waits for the
// pool, which is held here.
TEST_F(NameResolutionTest, PoiNamesReadAtOnceGoOnWithoutThePool)
{
    Load();
    m_nTable = static_cast<int32_t>(m_written.tableOffset);
    m_pool.Post("hold", 0, 0, [this] { m_gate.Wait(); });
    Library::CFuture<IName::Ptr> one = Read(kPoiNameIndex | 1, /*wide=*/false);
    Library::CFuture<std::vector<IName::Ptr>> many = ReadMany({kPoiNameIndex | 1, Record(2), kPoiNameIndex | 0}, false);
    const bool ready = one.IsReady() && many.IsReady();
    m_gate.Open();
    EXPECT_TRUE(ready);
    EXPECT_EQ(Text(one), "Rome");
    EXPECT_EQ(Texts(many), (std::vector<std::string>{"Rome", "Paris", "London"}));
}

TEST_F(NameResolutionTest, PoiTableWithoutRecordsOrCutIsAReadError)
{
    m_names.languages = {};
    Load();
    m_nTable = static_cast<int32_t>(m_written.tableOffset);
    EXPECT_THROW(Read(kPoiNameIndex | 1, false).GetValue(), Library::CFile::read_error);
    m_nTable = static_cast<int32_t>(m_written.content.size()) - 1;  // a count byte and no records behind it
    EXPECT_THROW(Read(kPoiNameIndex | 1, false).GetValue(), Library::CFile::read_error);
}

TEST_F(NameResolutionTest, EntriesOfTheSplitTables)
{
    Load();
    const int32_t eng = static_cast<int32_t>(m_written.arrayOffsets[0]);
    const int32_t fre = static_cast<int32_t>(m_written.arrayOffsets[1]);
    EXPECT_EQ(ResolveDirectNameOffsets(m_file, eng, fre, 2, {1, 2, kNameIndex | 3}, true).GetValue(),
              (Offsets{Record(4), Record(2), Record(3)}));
    EXPECT_EQ(ResolveDirectNameOffsets(m_file, fre, eng, -1, {3, 0}, true).GetValue(), (Offsets{Record(3), Record(1)}));
    EXPECT_EQ(ResolveDirectNameOffsets(m_file, fre, -1, 1, {3}, false).GetValue(), (Offsets{Record(3)}));

    CLogCapture log;
    EXPECT_THROW(ResolveDirectNameOffsets(m_file, eng, -1, 1, {0, 6}, true).GetValue(),
                 MapReader::Name::negative_offset);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W Name Reader: invalid multilang offset: -1"}));

    // An entry that is not read, or lies past the file, fails the batch.
    m_file->m_nFailAt = static_cast<uint32_t>(fre + 4);
    EXPECT_THROW(ResolveDirectNameOffsets(m_file, fre, -1, -1, {0, 1}, false).GetValue(), Library::CFile::read_error);
    EXPECT_THROW(ResolveDirectNameOffsets(m_file, fre, -1, -1, {1000}, false).GetValue(), Library::CFile::read_error);
}

TEST_F(NameResolutionTest, FailedReadsFailTheName)
{
    Load();
    m_file->m_nFailAt = static_cast<uint32_t>(Record(4)) + 1;
    EXPECT_THROW(ReadMany({Record(0), kNameIndex | 1}).GetValue(), Library::CFile::read_error);
    EXPECT_THROW(ReadMany({Record(4), kNameIndex | 0}).GetValue(), Library::CFile::read_error);
    m_file->m_nFailAt = static_cast<uint32_t>(Record(4));
    EXPECT_THROW(Read(kNameIndex | 1).GetValue(), Library::CFile::read_error);
}

TEST_F(NameResolutionTest, MapWithoutFileTableFailsWithNoMapInfo)
{
    Load();
    m_map->Release();
    CLogCapture log;
    EXPECT_THROW(Read(Record(0)).GetValue(), MapReader::IMapManager::no_map_info);
    EXPECT_THROW(ReadMany({Record(0)}).GetValue(), MapReader::IMapManager::no_map_info);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].rfind("W (Name Reader) No map info [iso=", 0), 0u);
}

// The steps on the pool hold the file: dropping the map and the caller's file in between ends the read well.
TEST_F(NameResolutionTest, ResolutionOutlivesTheMapThatStartedIt)
{
    Load();
    m_pool.Post("hold", 0, 0, [this] { m_gate.Wait(); });
    Library::CFuture<std::vector<IName::Ptr>> names = ReadMany({kNameIndex | 1, kNameIndex | 2});
    const std::weak_ptr<MorvaTest::FailingReadFile> file = m_file;
    m_map.reset();
    m_file.reset();
    EXPECT_FALSE(file.expired());
    m_gate.Open();
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"Rome", "Paris"}));
}
}  // namespace
