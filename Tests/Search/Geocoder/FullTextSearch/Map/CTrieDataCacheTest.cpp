/*
 * Checks how token records are parsed and how CTrieDataCache reads records and multi-parent lists
 * out of a search pack. The first tests work on bytes in memory: a SearchDataInfo tells which
 * fields a record has, and the parser or a CTokenRecordLayout built from it reads them. The
 * fixture then writes a pack with postal codes, tokens and lists and opens it through a file that
 * notes its reads. So the tests can also tell that a refused or plain word costs no large read, or
 * none at all.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieDataCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributesData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

#include "MapWriter/Search/SearchMultiparent.h"
#include "MapWriter/Search/SearchRecords.h"
#include "MapWriter/Search/SearchTokens.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace
{
using Search::CTrieDataCache;
using Search::TokenAttributesData;
using WordIds = std::vector<uint32_t>;
namespace Type = Search::SearchData;

TEST(TokenAttributesDataTest, ARecordHoldsOnlyTheFieldsItsTypeAnnounces)
{
    Search::SearchDataInfo info;
    // Three bytes of target and one of token data fill the record of 4; the fifth byte below
    // belongs to no record.
    info.m_tokenDataSize = 4;
    info.m_targetSize = 3;
    info.m_hasTokenData = 1;
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x45, 0xEE};
    Search::StreamUtils::CByteCursor cursor(bytes, bytes + sizeof(bytes));
    TokenAttributesData attributes;
    ASSERT_TRUE(TokenAttributesData::parse(cursor, attributes, info));
    // The lowest byte comes first: 01 02 03 is 0x030201.
    EXPECT_EQ(attributes.m_target, 0x030201u);
    EXPECT_EQ(attributes.m_tokenData, 0x45);
    // The token data holds two numbers: 0x45 has the token number 5 in its low half and the
    // priority 4 in its high half.
    EXPECT_EQ(Search::GetTokenNumberFromData(attributes.m_tokenData), 5u);
    EXPECT_EQ(Search::GetPriorityFromData(attributes.m_tokenData), 4u);
    // Fields that the type doesn't announce get their defaults: 0 here, and all bits set for the
    // coarse position.
    EXPECT_EQ(attributes.m_nameVariant, 0);
    EXPECT_EQ(attributes.m_language, 0);
    EXPECT_EQ(attributes.m_coarsePosition, 0xFFFFFFFFu);
    EXPECT_EQ(cursor.Remaining(), 1u);
    // A record cut short is no record.
    EXPECT_FALSE(TokenAttributesData::parse(cursor, attributes, info));
}

TEST(TokenAttributesDataTest, WriterAndReaderAgreeOnEveryField)
{
    Search::SearchDataInfo info;
    info.m_tokenDataSize = 16;
    info.m_targetSize = 2;
    // Filled by hand to match the writer's SearchTypeInfo below. The two are separate types, so a
    // change of one layout alone shows up here.
    info.m_hasTokenData = info.m_hasLanguage = info.m_hasCoarsePosition = info.m_hasParentIndex = 1;
    const MapWriter::SearchTypeInfo written{16, 2, 1, 1, 1, 1, 1, 3, 1};
    const MapWriter::Bytes bytes = MapWriter::EncodeSearchTokens(written, {{0x1234, 0x21, 1, 2, 0x00050006, 99}});
    ASSERT_EQ(bytes.size(), 16u);
    Search::StreamUtils::CByteCursor cursor(bytes.data(), bytes.data() + bytes.size());
    TokenAttributesData attributes;
    ASSERT_TRUE(TokenAttributesData::parse(cursor, attributes, info));
    EXPECT_EQ(attributes.m_target, 0x1234u);
    EXPECT_EQ(attributes.m_tokenData, 0x21);
    EXPECT_EQ(attributes.m_nameVariant, 1);
    EXPECT_EQ(attributes.m_language, 2);
    EXPECT_EQ(attributes.m_coarsePosition, 0x00050006u);
    EXPECT_EQ(attributes.m_parentIndex, 99u);
}

// A layout is worked out once for a block: a target width outside 1-4 or fields past the record read nothing.
TEST(TokenAttributesDataTest, ALayoutReadsOnlyRecordsThatHoldTheirFields)
{
    // With a coarse position of 4 bytes, a target of 4 needs 8 bytes: records of 9 and 8 hold it,
    // one of 7 doesn't. Widths 0 and 5 fail although the record would have room.
    const struct
    {
        uint8_t recordSize;
        uint8_t targetSize;
        bool readable;
    } cases[] = {{9, 4, true}, {9, 1, true}, {9, 0, false}, {9, 5, false}, {8, 4, true}, {7, 4, false}};
    for (const auto& c : cases)
    {
        Search::SearchDataInfo info;
        info.m_tokenDataSize = c.recordSize;
        info.m_targetSize = c.targetSize;
        info.m_hasCoarsePosition = 1;
        // The sizes are printed as int because a uint8_t would come out as a character.
        EXPECT_EQ(Search::CTokenRecordLayout(info).Readable(), c.readable) << int(c.recordSize) << int(c.targetSize);
    }
    Search::SearchDataInfo info;
    info.m_tokenDataSize = 9;
    info.m_targetSize = 4;
    info.m_hasCoarsePosition = 1;
    const uint8_t record[] = {0x01, 0x02, 0x03, 0x84, 0x05, 0x06, 0x07, 0x08, 0xEE};
    TokenAttributesData attributes;
    // Set beforehand to show that Read resets fields the record lacks, so one object can serve for
    // many records.
    attributes.m_nameVariant = 3;
    Search::CTokenRecordLayout(info).Read(record, attributes);
    EXPECT_EQ(attributes.m_target, 0x84030201u);
    EXPECT_EQ(attributes.m_coarsePosition, 0x08070605u);
    EXPECT_EQ(attributes.m_nameVariant, 0);
    EXPECT_EQ(attributes.m_parentIndex, 0xFFFFFFFFu);
}

// A target is read from its own bytes only, and never past a record shorter than a 32-bit word.
TEST(TokenAttributesDataTest, ATargetOfEveryWidthIsReadFromItsOwnBytes)
{
    // In the records of 2 and 3 bytes a 32-bit load would run past the end. In the fourth case it
    // would fit, but must not let 0x45 and 0xEE into the target.
    const struct
    {
        uint8_t targetSize;
        std::vector<uint8_t> record;  // the target, then the token data
        uint32_t target;
    } cases[] = {{1, {0x07, 0x45}, 0x07u},
                 {2, {0x34, 0x12, 0x45}, 0x1234u},
                 {3, {0x01, 0x02, 0x83, 0x45}, 0x830201u},
                 {1, {0x07, 0x45, 0xEE, 0xEE}, 0x07u},
                 {4, {0x01, 0x02, 0x03, 0x84, 0x45}, 0x84030201u}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.targetSize));
        Search::SearchDataInfo info;
        info.m_tokenDataSize = static_cast<uint8_t>(c.record.size());
        info.m_targetSize = c.targetSize;
        info.m_hasTokenData = 1;
        const Search::CTokenRecordLayout layout(info);
        ASSERT_TRUE(layout.Readable());
        const std::vector<uint8_t> record = c.record;  // on the heap, exactly as long as the record
        EXPECT_EQ(layout.ReadTarget(record.data()), c.target);
        TokenAttributesData attributes;
        layout.Read(record.data(), attributes);
        EXPECT_EQ(attributes.m_target, c.target);
        EXPECT_EQ(attributes.m_tokenData, 0x45);
    }
}

TEST(CTrieDataCacheTest, IntervalsOfAMultiParentListAreExpanded)
{
    // The top bit marks the start of an interval, and the next word is its length, not a parent.
    const uint32_t interval = 0x80000000u;
    // For example 20 with the mark and then 3 becomes 20, 21, 22. An interval has to end within
    // the type's 100 entries: 90 and 20 would reach 110. A list that is refused stays as it was
    // stored.
    const struct
    {
        WordIds stored;
        bool read;
        WordIds expanded;
    } cases[] = {
        {{10, interval | 20, 3, 40}, true, {10, 20, 21, 22, 40}},
        {{interval | 7, 2}, true, {7, 8}},
        {{interval | 7, 1}, true, {7}},
        {{5, 6}, true, {5, 6}},
        {{interval | 7}, false, {interval | 7}},            // an interval start without its length
        {{interval | 90, 20}, false, {interval | 90, 20}},  // past the 100 entries of the type
        {{interval | 0x7FFFFFF0, 0x80000020},
         false,
         {interval | 0x7FFFFFF0, 0x80000020}},  // the 32-bit sum wraps to 16
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        // The expansion works in place, so each case gets a copy.
        WordIds list = c.stored;
        EXPECT_EQ(CTrieDataCache::expandMultiparentIntervals(list, 100), c.read);
        EXPECT_EQ(list, c.expanded);
    }
}

// 10 postal codes (version 11: 16 bytes each), token records of 5 bytes, and multi-parent lists.
class CTrieDataCacheReadTest : public MorvaTest::SearchPackFixture
{
protected:
    void SetUp() override
    {
        MapWriter::SearchMultiparent lists;
        // The group 2, 3 is an interval from 2 of length 3, so the list is stored as four words:
        // 10, 0x80000002, 3 and 7.
        m_list = lists.Add({{10}, {2, 3}, {7}});
        // Holds one word but announces a million.
        m_lyingCount = lists.Add({{1}}, 1000000);
        MapWriter::SearchPackFile pack;
        for (uint32_t i = 0; i < 10; ++i)
        {
            MapWriter::SearchRecord postal;
            // The name is the record's own index, so a test can tell which record it got.
            postal.name = i;
            MapWriter::AppendBytes(pack.sections[Type::Postal],
                                   MapWriter::EncodeSearchRecord(MapWriter::ESearchRecordLayout::PostalV1, postal));
        }
        // Five bytes for a token record: 4 of target and 1 of token data.
        pack.typeInfos[Type::Postal] = {5, 4, 0, 1};
        pack.sections[MapWriter::SearchTokenSection(Type::Postal)] =
            MapWriter::EncodeSearchTokens(pack.typeInfos[Type::Postal], {{4, 0x10}, {5, 0x20}, {6, 0x30}});
        pack.sections[MapWriter::kSearchMultiparentSection] = lists.GetBytes();
        m_file = WritePack<MorvaTest::ReadCountingFile>(pack);
        m_pack = Search::CSearchPack::Open(m_file, Library::CIso("mco"));
        m_cache = std::make_unique<CTrieDataCache>(*m_pack);
        // Drops the reads made while opening, so that the tests see only those of the cache.
        m_file->TakeReads();
    }

    uint32_t m_list = 0;
    uint32_t m_lyingCount = 0;
    std::shared_ptr<MorvaTest::ReadCountingFile> m_file;
    std::unique_ptr<Search::CSearchPack> m_pack;
    // Declared after the pack it reads from, and so destroyed before it.
    std::unique_ptr<CTrieDataCache> m_cache;
};

TEST_F(CTrieDataCacheReadTest, PlainWordsStandForThemselves)
{
    // 0xFFFFFFFF has its top bit set like the offset of a list, but must still be taken as a plain
    // word.
    for (const uint32_t word : {5u, 0xFFFFFFFFu})
    {
        WordIds list;
        EXPECT_TRUE(m_cache->getMultiparents(word, list, Type::Postal));
        EXPECT_EQ(list, WordIds{word});
        // The index 3 plays no part for a plain word, which is given back whatever is asked.
        EXPECT_EQ(m_cache->getMultiparentIdx(word, 3), word);
    }
    EXPECT_TRUE(m_file->TakeReads().empty());
}

TEST_F(CTrieDataCacheReadTest, MultiParentListsAndTheirStoredWords)
{
    WordIds list;
    EXPECT_TRUE(m_cache->getMultiparents(MapWriter::MultiparentOffset(m_list), list, Type::Postal));
    EXPECT_EQ(list, (WordIds{10, 2, 3, 4, 7}));
    // The n-th stored word, intervals not expanded.
    EXPECT_EQ(m_cache->getMultiparentIdx(MapWriter::MultiparentOffset(m_list), 1), 0x80000002u);
    // Index 3 counts stored words, so the interval takes two of them, its start and its length,
    // and 7 comes fourth.
    EXPECT_EQ(m_cache->getMultiparentIdx(MapWriter::MultiparentOffset(m_list), 3), 7u);
    EXPECT_EQ(m_cache->getMultiparentIdx(MapWriter::MultiparentOffset(m_list), 4), 0xFFFFFFFFu);  // past the list
}

TEST_F(CTrieDataCacheReadTest, ACountThatLiesSizesNothingAndReadsNothing)
{
    // Starts with an entry to show that a refused list leaves the caller's untouched.
    WordIds list{1};
    EXPECT_FALSE(m_cache->getMultiparents(MapWriter::MultiparentOffset(m_lyingCount), list, Type::Postal));
    EXPECT_EQ(list, WordIds{1});
    EXPECT_FALSE(m_cache->getMultiparents(MapWriter::MultiparentOffset(0x7FFFFFF), list, Type::Postal));
    // Reads of at most 4 bytes show that the false count was turned down before any words were
    // fetched for it.
    for (const auto& [position, size] : m_file->TakeReads())
        EXPECT_LE(size, 4u);
}

TEST_F(CTrieDataCacheReadTest, BlocksOfRecordsStayInsideTheirSections)
{
    std::vector<uint8_t> block;
    EXPECT_TRUE(m_cache->getSearchTypeByteBlock(Type::Postal, 8, 2, block));
    EXPECT_EQ(block.size(), 32u);
    // Records 9 and 10 are asked for, but the last is 9.
    EXPECT_FALSE(m_cache->getSearchTypeByteBlock(Type::Postal, 9, 2, block));
    // 0x20000000 records of 16 bytes wrap a 32-bit product to 0: the block must still be refused.
    EXPECT_FALSE(m_cache->getSearchTypeByteBlock(Type::Postal, 0x20000000, 1, block));
    // Here the count wraps: 0x10000000 records of 16 bytes are 2^32 bytes, which is 0 in 32 bits.
    EXPECT_FALSE(m_cache->getSearchTypeByteBlock(Type::Postal, 0, 0x10000000, block));
    EXPECT_TRUE(m_cache->getTokenAttributesByteBlock(Type::Postal, 1, 2, block));
    // Tokens 1 and 2: each has its target in 4 bytes, lowest first, and then its token data.
    EXPECT_EQ(block, (std::vector<uint8_t>{5, 0, 0, 0, 0x20, 6, 0, 0, 0, 0x30}));
    EXPECT_FALSE(m_cache->getTokenAttributesByteBlock(Type::Postal, 2, 2, block));
    EXPECT_EQ(m_cache->getEntryCount(Type::Postal), 10u);
    EXPECT_EQ(m_cache->getTokenCount(Type::Postal), 3u);
    EXPECT_EQ(m_cache->getSearchType(Type::Postal, 9)->getMultilangOffset(), 9u);
    EXPECT_EQ(m_cache->getSearchType(Type::Postal, 10), nullptr);
}

TEST_F(CTrieDataCacheReadTest, RecordsReadInPlaceAreTheBlocksRecords)
{
    std::vector<uint8_t> block;
    ASSERT_TRUE(m_cache->getSearchTypeByteBlock(Type::Postal, 8, 2, block));
    // The caller owns the memory here, and its size has to cover the records: 2 of 16 bytes are
    // 32.
    std::array<uint8_t, 32> entries{};
    EXPECT_TRUE(m_cache->readSearchTypeRecords(Type::Postal, 8, 2, entries));
    EXPECT_TRUE(std::equal(entries.begin(), entries.end(), block.begin(), block.end()));
    std::array<uint8_t, 10> tokens{};
    EXPECT_TRUE(m_cache->readTokenRecords(Type::Postal, 1, 2, tokens));
    EXPECT_EQ(tokens, (std::array<uint8_t, 10>{5, 0, 0, 0, 0x20, 6, 0, 0, 0, 0x30}));
    // A destination a byte short, records past the section (also by a wrapped product) and a type of 9 or more.
    EXPECT_FALSE(m_cache->readSearchTypeRecords(Type::Postal, 8, 2, std::span(entries).first(31)));
    // Two token records need 10 bytes, so 9 are refused rather than filled in part.
    EXPECT_FALSE(m_cache->readTokenRecords(Type::Postal, 1, 2, std::span(tokens).first(9)));
    EXPECT_FALSE(m_cache->readSearchTypeRecords(Type::Postal, 9, 2, entries));
    EXPECT_FALSE(m_cache->readSearchTypeRecords(Type::Postal, 0x20000000, 1, entries));
    EXPECT_FALSE(m_cache->readTokenRecords(Type::Postal, 2, 2, tokens));
    // kTypeCount is the first value past the types and has no section to read from.
    EXPECT_FALSE(m_cache->readTokenRecords(static_cast<Type::Type>(Type::kTypeCount), 0, 1, tokens));
}

TEST_F(CTrieDataCacheReadTest, AnUnloadedPackReadsNothing)
{
    // The cache was made while the pack was loaded, so each call has to notice the unload for
    // itself.
    m_pack->Unload();
    WordIds list{3};
    EXPECT_FALSE(m_cache->getMultiparents(MapWriter::MultiparentOffset(m_list), list, Type::Postal));
    EXPECT_EQ(list, WordIds{3});
    EXPECT_EQ(m_cache->getSearchType(Type::Postal, 1), nullptr);
    // The same value as for an index past the list, so a caller can't tell the two apart.
    EXPECT_EQ(m_cache->getMultiparentIdx(MapWriter::MultiparentOffset(m_list), 0), 0xFFFFFFFFu);
    std::vector<uint8_t> block;
    EXPECT_FALSE(m_cache->getSearchTypeByteBlock(Type::Postal, 0, 1, block));
    // SetUp emptied the record of reads, so this covers all the calls above: none reached the
    // file.
    EXPECT_TRUE(m_file->TakeReads().empty());
}
}  // namespace
