/*
 * Exercises the files that cache online map blocks, from the stored header list to the bytes on
 * disk. Load feeds a list into COnlineHeaderStorage; Create stores one header that way and makes a
 * cache file from it, which the tests then fill with WriteChunk and read with ReadChunk. Several
 * tests check or patch raw bytes, relying on this layout: a 20-byte header, its checksum, one
 * 4-byte entry per block, a checksum word of the empty table, then records of a 2-byte length, the
 * data and 4 closing bytes. Records therefore start at 28 + 4 * blockCount.
 */
#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "MapWriter/Container/OnlineHeaderList.h"
#include "OnlineMapsTestBase.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <list>

namespace
{
using Library::COnlineHeaderStorage;
using Library::COnlineMapCache;
using Library::TOnlineMapFileKey;
using MorvaTest::Bytes;
using MapWriter::EMapFileTag;
using MapWriter::OnlineHeaderRecord;
using Header = Library::COnlineMapClient::TOnlineFileInfo;

constexpr uint32_t kTagMap5 = static_cast<uint32_t>(EMapFileTag::Map5);
constexpr uint32_t kTagMapC = static_cast<uint32_t>(EMapFileTag::MapC);

// Reads four bytes with the lowest first, whatever the host's byte order: 18 00 00 00 gives 24. A
// position past the end throws from at() instead of reading stray memory.
uint32_t U32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Header lists and cache files below the working folder and the writable root.
class OnlineCacheFileTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::FileLayerFixture::SetUp();
        // The header storage is shared by the whole process, so records from an earlier test would
        // otherwise still be found by their keys.
        COnlineHeaderStorage::Clear();
    }

    void TearDown() override
    {
        // The handles are closed while the base fixture is still set up, hence before its
        // TearDown.
        for (const COnlineMapCache::TOnlineFile& file : m_files)
            Library::Filesystem::FileClose(file.m_hFile);
        MorvaTest::FileLayerFixture::TearDown();
    }

    // Loads the list from a file; the result of LoadHeaders.
    bool Load(const Bytes& list)
    {
        WriteFile("info", std::string(list.begin(), list.end()));
        Library::CFile file;
        EXPECT_TRUE(file.Open("info", Library::CFile::EAccessMode::Read).IsSuccess());
        return COnlineHeaderStorage::LoadHeaders(file);
    }

    // A cache file created from a stored header; the record stays open until the end of the test.
    const COnlineMapCache::TOnlineFile& Create(const std::string& key, const Header& header)
    {
        // "c00.lv0" splits at its first dot into "c00" and "lv0", the two parts a list record
        // holds. The key must contain a dot.
        const std::string name = key.substr(0, key.find('.'));
        const std::string extension = key.substr(key.find('.') + 1);
        // The list has to be loaded first: CreateOnlineFile receives just the key and finds
        // lengths and block count in the header storage.
        EXPECT_TRUE(Load(MapWriter::BuildOnlineHeaderList(
            {OnlineHeaderRecord(name, extension, static_cast<EMapFileTag>(header.tag), header.length,
                                header.blockLength, header.blockCount)})));
        COnlineMapCache::TOnlineFile file;
        file.m_key = TOnlineMapFileKey(key.c_str());
        EXPECT_TRUE(CacheFile::CreateOnlineFile((key + ".online").c_str(), file.m_key, file));
        m_files.push_back(file);
        return m_files.back();
    }

    // Reads the file by its path while the record's own handle stays open.
    std::string Raw(const std::string& key) const { return ReadWritable(key + ".online"); }

    static Bytes Read(const COnlineMapCache::TOnlineFile& file, int32_t index, bool& custom, bool& found)
    {
        Bytes data;
        uint16_t size = 0;
        found = CacheFile::ReadChunk(custom, size, file, index, &data);
        // ReadChunk may leave the vector longer than the chunk, so size decides how many bytes
        // count; a failed read gives an empty result.
        data.resize(found ? size : 0);
        return data;
    }

    // A list, because tests keep the reference from Create while more records are added; in a
    // vector, growth could leave it dangling.
    std::list<COnlineMapCache::TOnlineFile> m_files;
};

TEST_F(OnlineCacheFileTest, HeaderListRecordsReplaceEarlierOnesOfTheirKey)
{
    // An empty list is a success that stores nothing.
    EXPECT_TRUE(Load(MapWriter::BuildOnlineHeaderList({})));
    Header header;
    EXPECT_FALSE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey("h00.lv0"), header));

    EXPECT_TRUE(Load(MapWriter::BuildOnlineHeaderList(
        {{"h00", "lv0", EMapFileTag::Map5, 100, 64, 2}, {"h01", "lv1", EMapFileTag::Map2, 10, 4, 3}})));
    // Loading adds to what is stored: h00 is replaced by this record, while h01 from the list
    // before keeps its 3 blocks.
    EXPECT_TRUE(Load(MapWriter::BuildOnlineHeaderList({{"h00", "lv0", EMapFileTag::Map3, 7, 8, 1}})));
    ASSERT_TRUE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey("h00.lv0"), header));
    EXPECT_EQ(header.tag, static_cast<uint32_t>(EMapFileTag::Map3));
    EXPECT_EQ(header.length, 7u);
    ASSERT_TRUE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey("h01.lv1"), header));
    EXPECT_EQ(header.blockCount, 3u);
    // Only three characters of each part count.
    EXPECT_TRUE(Load(MapWriter::BuildOnlineHeaderList({{"h02x", "lv0y", EMapFileTag::Map5, 1, 1, 1}})));
    EXPECT_TRUE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey("h02.lv0"), header));
}

TEST_F(OnlineCacheFileTest, HeaderListShorterThanItsCountKeepsTheWholeRecords)
{
    const std::vector<OnlineHeaderRecord> records = {{"h10", "lv0", EMapFileTag::Map5, 100, 64, 2},
                                                     {"h11", "lv0", EMapFileTag::Map5, 100, 64, 2}};
    // The count says 3 but two records follow. The load reports failure, yet both whole records
    // stay stored.
    EXPECT_FALSE(Load(MapWriter::BuildOnlineHeaderList(records, 3)));
    // A count the file could never hold ends at the file's end too.
    EXPECT_FALSE(Load(MapWriter::BuildOnlineHeaderList({{"h12", "lv0", EMapFileTag::Map5, 1, 1, 1}}, 0xFFFFFFFF)));
    Bytes cut = MapWriter::BuildOnlineHeaderList({{"h13", "lv0", EMapFileTag::Map5, 1, 1, 1}});
    // Two bytes are missing from the only record, so h13 must not be stored even in part.
    cut.resize(cut.size() - 2);
    EXPECT_FALSE(Load(cut));

    Header header;
    for (const char* key : {"h10.lv0", "h11.lv0", "h12.lv0"})
        EXPECT_TRUE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey(key), header)) << key;
    EXPECT_FALSE(COnlineHeaderStorage::GetHeader(TOnlineMapFileKey("h13.lv0"), header));
}

TEST_F(OnlineCacheFileTest, NewCacheFileHoldsHeaderChecksumAndAnEmptyTable)
{
    struct Case
    {
        const char* key;
        uint32_t length;
        uint32_t blockCount;
    };
    for (const Case& c : {Case{"c00.lv0", 10000, 3}, Case{"c01.lv0", 0, 0}})
    {
        SCOPED_TRACE(c.key);
        const COnlineMapCache::TOnlineFile& file = Create(c.key, {kTagMap5, c.length, 4096, c.blockCount});
        const std::string raw = Raw(c.key);
        // Three blocks give 28 + 12 = 40 bytes. No blocks give 28, where the table is empty and
        // its checksum word directly follows the header checksum.
        ASSERT_EQ(raw.size(), 28 + 4 * c.blockCount);
        EXPECT_EQ(U32(raw, 0), kTagMap5);
        EXPECT_EQ(U32(raw, 4), 24u);
        EXPECT_EQ(U32(raw, 8), c.length);
        EXPECT_EQ(U32(raw, 12), 4096u);
        EXPECT_EQ(U32(raw, 16), c.blockCount);
        // Covers the 20 header bytes before it and not itself.
        EXPECT_EQ(U32(raw, 20), Library::CCrc32::Compute(reinterpret_cast<const unsigned char*>(raw.data()), 20, 0));
        const std::string zeros(4 * c.blockCount, '\0');
        EXPECT_EQ(raw.substr(24, zeros.size()), zeros);
        // Computed over an all-zero table, which is what a new file holds; an entry of 0 means
        // that the block has no record.
        const uint32_t tableWord =
            Library::CCrc32::Compute(reinterpret_cast<const unsigned char*>(zeros.data()), 4 * c.blockCount, 0);
        EXPECT_EQ(U32(raw, 24 + zeros.size()), tableWord);

        EXPECT_EQ(file.m_nTag, kTagMap5);
        EXPECT_EQ(file.m_nHeaderLength, 20u);
        EXPECT_EQ(file.m_nTableOffset, 24u);
        EXPECT_EQ(file.m_nTableWordOffset, 24 + 4 * c.blockCount);
        EXPECT_EQ(file.m_nTableWord, tableWord);
        bool custom = false;
        uint16_t size = 0;
        // Runs from one below the table to one past it, so both ends outside and the unset entries
        // between must all fail. The cast keeps the comparison signed; against an unsigned count,
        // -1 would be the largest value and the loop would not run.
        for (int32_t index = -1; index <= static_cast<int32_t>(c.blockCount); ++index)
            EXPECT_FALSE(CacheFile::ReadChunk(custom, size, file, index, nullptr)) << index;
    }
}

TEST_F(OnlineCacheFileTest, HeadersThatNoReaderCouldOpenMakeNoFile)
{
    // In the third header 1000 bytes in blocks of 64 need 16 blocks, not 2. The last one has
    // blocks enough, but its table would take 4 * 0xFFFFFFFF bytes, more than 32 bits can count.
    const Header headers[] = {
        {0x12345678, 100, 64, 2},  // no container tag
        {kTagMap5, 100, 0, 2},     // no block length
        {kTagMap5, 1000, 64, 2},   // too few blocks for the stream
        {kTagMap5, 100, 1, 0xFFFFFFFF},
    };
    for (const Header& header : headers)
    {
        SCOPED_TRACE(header.blockCount);
        // The storage takes these headers without complaint; the refusal has to come from
        // CreateOnlineFile, which must leave no open handle.
        ASSERT_TRUE(Load(MapWriter::BuildOnlineHeaderList({{"bad", "lv0", static_cast<EMapFileTag>(header.tag),
                                                            header.length, header.blockLength, header.blockCount}})));
        COnlineMapCache::TOnlineFile file;
        EXPECT_FALSE(CacheFile::CreateOnlineFile("bad.lv0.online", TOnlineMapFileKey("bad.lv0"), file));
        EXPECT_EQ(file.m_hFile, Library::Filesystem::InvalidFileHandle());
    }
    // No header was ever stored for this key, so there is nothing to create a file from.
    COnlineMapCache::TOnlineFile file;
    EXPECT_FALSE(CacheFile::CreateOnlineFile("non.lv0.online", TOnlineMapFileKey("non.lv0"), file));
}

TEST_F(OnlineCacheFileTest, ChunksRoundTripAndReopen)
{
    const COnlineMapCache::TOnlineFile& file = Create("w00.lv0", {kTagMap5, 10000, 4096, 3});
    const Bytes first = MorvaTest::NoiseBytes(300, 1);
    // 65535 is the largest size that the 2-byte length can hold.
    const Bytes last = MorvaTest::NoiseBytes(65535, 2);
    // Block 2 goes in before block 0, so records lie in the order of writing and have to be found
    // through the table.
    EXPECT_TRUE(CacheFile::WriteChunk(file, 2, last.data(), static_cast<uint16_t>(last.size())));
    EXPECT_TRUE(CacheFile::WriteChunk(file, 0, first.data(), static_cast<uint16_t>(first.size())));
    // Outside the table nothing is written.
    EXPECT_FALSE(CacheFile::WriteChunk(file, 3, first.data(), 10));
    EXPECT_FALSE(CacheFile::WriteChunk(file, -1, first.data(), 10));
    // The 40 bytes of an empty file plus two records; the refused writes have added nothing.
    EXPECT_EQ(Raw("w00.lv0").size(), 40 + (2 + 65535 + 4) + (2 + 300 + 4));

    COnlineMapCache::TOnlineFile reopened;
    ASSERT_TRUE(CacheFile::OpenOnlineFile("w00.lv0.online", reopened));
    m_files.push_back(reopened);
    EXPECT_EQ(reopened.m_nTableWordOffset, file.m_nTableWordOffset);
    EXPECT_EQ(reopened.m_nTableWord, file.m_nTableWord);
    // The record that did the writing and the reopened one must see the same chunks.
    const COnlineMapCache::TOnlineFile* const records[] = {&file, &m_files.back()};
    for (const COnlineMapCache::TOnlineFile* record : records)
    {
        // Starts as true so that the check below proves ReadChunk has set it.
        bool custom = true;
        bool found = false;
        EXPECT_EQ(Read(*record, 0, custom, found), first);
        EXPECT_TRUE(found);
        EXPECT_FALSE(custom);
        EXPECT_EQ(Read(*record, 2, custom, found), last);
        // Block 1 was never written, so its entry is still 0.
        Read(*record, 1, custom, found);
        EXPECT_FALSE(found);
    }
    // A reading vector only grows.
    Bytes data(70000, 0xAB);
    bool custom = false;
    uint16_t size = 0;
    ASSERT_TRUE(CacheFile::ReadChunk(custom, size, file, 0, &data));
    EXPECT_EQ(size, 300u);
    EXPECT_EQ(data.size(), 70000u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), data.begin()));
}

TEST_F(OnlineCacheFileTest, EmptyChunkIsNeverStored)
{
    const COnlineMapCache::TOnlineFile& file = Create("e00.lv0", {kTagMap5, 100, 64, 2});
    const uint8_t byte = 1;
    EXPECT_FALSE(CacheFile::WriteChunk(file, 0, &byte, 0));
    bool custom = false;
    uint16_t size = 0;
    EXPECT_FALSE(CacheFile::ReadChunk(custom, size, file, 0, nullptr));
    // Still 28 + 2 * 4 bytes: the refused write appended no record.
    EXPECT_EQ(Raw("e00.lv0").size(), 36u);
}

TEST_F(OnlineCacheFileTest, MapcEntryBit31IsTheCustomDecoderFlag)
{
    const COnlineMapCache::TOnlineFile& file = Create("m00.lv0", {kTagMapC, 100, 64, 2});
    const Bytes chunk = MorvaTest::NoiseBytes(20, 3);
    ASSERT_TRUE(CacheFile::WriteChunk(file, 1, chunk.data(), 20));
    // The table starts at 24, so the entry of block 1 is at 28. Its value 36 is the first byte
    // after the table and its checksum word.
    const uint32_t entry = U32(Raw("m00.lv0"), 28);
    EXPECT_EQ(entry, 36u);
    const uint32_t flagged = entry | 0x80000000u;
    // Sets the flag in the file itself. The read has to take bit 31 off again to find the record
    // at 36, and report it through custom.
    Library::Filesystem::FileSetPointer(file.m_hFile, 28, 1);
    ASSERT_TRUE(Library::Filesystem::FileWrite(file.m_hFile, &flagged, 4, nullptr));

    bool custom = false;
    bool found = false;
    EXPECT_EQ(Read(file, 1, custom, found), chunk);
    EXPECT_TRUE(custom);
}

TEST_F(OnlineCacheFileTest, DamagedRecordIsReportedAndForgotten)
{
    const COnlineMapCache::TOnlineFile& file = Create("d00.lv0", {kTagMap5, 10000, 4096, 3});
    const Bytes chunk = MorvaTest::NoiseBytes(100, 4);
    ASSERT_TRUE(CacheFile::WriteChunk(file, 1, chunk.data(), 100));
    // One flipped data byte.
    const uint8_t flipped = chunk[50] ^ 0xFF;
    // The file's first record starts at 40 and its data at 42, so byte 50 of the chunk is at 92.
    // The length stays intact, which leaves the mismatch to be found by checking the data.
    Library::Filesystem::FileSetPointer(file.m_hFile, 40 + 2 + 50, 1);
    ASSERT_TRUE(Library::Filesystem::FileWrite(file.m_hFile, &flipped, 1, nullptr));

    // The probe reads the table only.
    bool custom = false;
    uint16_t size = 0;
    // The damage does not show yet, since without a buffer the record is not read.
    EXPECT_TRUE(CacheFile::ReadChunk(custom, size, file, 1, nullptr));
    CLogCapture log;
    bool found = true;
    Read(file, 1, custom, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Reloading corrupted chunk in d00.lv0 : 1"}));
    // The failed read has cleared the table entry, so now the probe misses as well and the caller
    // knows to fetch the block again.
    EXPECT_FALSE(CacheFile::ReadChunk(custom, size, file, 1, nullptr));

    // Downloaded again, the new record is appended and the old one stays unreferenced.
    ASSERT_TRUE(CacheFile::WriteChunk(file, 1, chunk.data(), 100));
    EXPECT_EQ(Read(file, 1, custom, found), chunk);
    const std::string raw = Raw("d00.lv0");
    // Both records of 2 + 100 + 4 = 106 bytes are in the file, and the entry points at the second
    // one, at 146.
    EXPECT_EQ(raw.size(), 40 + 2 * 106u);
    EXPECT_EQ(U32(raw, 28), 40u + 106u);
}

TEST_F(OnlineCacheFileTest, FileCutShortReadsBackUpToItsLastWholeRecord)
{
    // Block 0's record takes bytes 40 to 145 and block 2's the 206 bytes from 146 on. The cut at
    // 296 leaves 150 of those: the length, but not all of the data.
    const COnlineMapCache::TOnlineFile& file = Create("t00.lv0", {kTagMap5, 10000, 4096, 3});
    const Bytes chunks[] = {MorvaTest::NoiseBytes(100, 5), MorvaTest::NoiseBytes(200, 6)};
    ASSERT_TRUE(CacheFile::WriteChunk(file, 0, chunks[0].data(), 100));
    ASSERT_TRUE(CacheFile::WriteChunk(file, 2, chunks[1].data(), 200));
    // A crash in the middle of the last record's bytes.
    Library::Filesystem::FileSetSize(file.m_hFile, 40 + 106 + 150);

    bool custom = false;
    bool found = false;
    EXPECT_EQ(Read(file, 0, custom, found), chunks[0]);
    Read(file, 2, custom, found);
    EXPECT_FALSE(found);
    // A crash before the table entry of an append leaves garbage after the records; appends go on behind it.
    const Bytes cut(7, 0x55);
    Library::Filesystem::FileSetPointer(file.m_hFile, 0, 4);
    ASSERT_TRUE(Library::Filesystem::FileWrite(file.m_hFile, cut.data(), 7, nullptr));
    // The seven stray bytes end at 303, and the new record goes there. Block 2's entry then leads
    // past both the cut record and the garbage, and block 0 is unaffected.
    ASSERT_TRUE(CacheFile::WriteChunk(file, 2, chunks[1].data(), 200));
    EXPECT_EQ(Read(file, 2, custom, found), chunks[1]);
    EXPECT_EQ(Read(file, 0, custom, found), chunks[0]);
}

TEST_F(OnlineCacheFileTest, FilesWithoutAWholeHeaderAndTableDoNotOpen)
{
    Create("o00.lv0", {kTagMap5, 10000, 4096, 3});
    const std::string raw = Raw("o00.lv0");
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    std::string badChecksum = raw;
    // Turns the length 10000 into 10001, which still fits three blocks, so the checksum alone
    // gives the change away.
    badChecksum[8] ^= 1;
    // A cut at 30 ends inside the second table entry. A cut at 22 keeps the 20 header bytes but
    // only half of their checksum.
    const Case cases[] = {
        {"checksum", badChecksum}, {"table cut", raw.substr(0, 30)}, {"header cut", raw.substr(0, 22)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteWritable("o01.lv0.online", c.bytes);
        COnlineMapCache::TOnlineFile file;
        EXPECT_FALSE(CacheFile::OpenOnlineFile("o01.lv0.online", file));
        EXPECT_EQ(file.m_hFile, Library::Filesystem::InvalidFileHandle());
    }
    COnlineMapCache::TOnlineFile file;
    EXPECT_FALSE(CacheFile::OpenOnlineFile("missing.online", file));
}
}  // namespace
