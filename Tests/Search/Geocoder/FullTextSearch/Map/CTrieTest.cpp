/*
 * Writes small tries from words and their record ranges, opens them as packs and walks them
 * character by character from the root. Most checks run on both the client and the server format
 * through one parameterized fixture, since the two readers must give the same answers; separate
 * fixtures cover what only one format can get wrong. Nodes are asked with the pack as an argument,
 * so the pack has to stay open as long as the walk goes on. Damaged or unloaded data must give
 * empty answers instead of failures.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieClient.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieServer.h"

#include "MapWriter/Search/SearchTrie.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapWriter::ESearchTrieFormat;
using MapWriter::SearchTrieWord;
using MorvaTest::StreetWord;
namespace Type = Search::SearchData;

// The version word handed to CreateTrieRoot where a test wants the server format whatever the pack
// itself says.
constexpr uint32_t kServer11 = 0x1000000B;

// The second number is a count and not the last record: 100 and 50 stand for records 100 to 149.
std::pair<uint32_t, uint32_t> StreetRange(const Search::CTrieDataContainer& data)
{
    return {data.m_ranges[Type::Street].first, data.m_ranges[Type::Street].count};
}

class CTrieTest : public MorvaTest::SearchPackFixture, public ::testing::WithParamInterface<ESearchTrieFormat>
{
protected:
    // The pack is kept in the fixture because the nodes go on reading from it after this returns.
    // The options are taken by value, as the format in them is replaced by the test's parameter
    // and callers can pass empty ones.
    std::unique_ptr<Search::CTrie> Root(const std::vector<SearchTrieWord>& words, MapWriter::SearchTrieOptions options)
    {
        options.format = GetParam();
        m_pack = OpenPack(MorvaTest::TriePack(words, options));
        return Search::CreateTrieRoot(*m_pack, m_pack->GetVersion());
    }

    std::unique_ptr<Search::CSearchPack> m_pack;
};

TEST_P(CTrieTest, ExactAndPrefixDataOfANode)
{
    // AB owns street records 100 to 119, its child ABC 120 to 149.
    auto root =
        Root({StreetWord(U"AB", 100, 20), StreetWord(U"ABC", 120, 30)}, MorvaTest::TrieOptions(GetParam(), false));
    // Labels are switched off for this trie; with them the root could take in the common start AB
    // and would have no child A.
    Search::CTrie* a = root->getChild(U'A', *m_pack);
    ASSERT_NE(a, nullptr);
    a->read(*m_pack);
    Search::CTrie* ab = a->getChild(U'B', *m_pack);
    ASSERT_NE(ab, nullptr);
    ab->read(*m_pack);
    // True asks for the node's own word, false for everything that starts with it. The second
    // gives 20 + 30 = 50 records from 100, one range only because the child's records follow
    // directly on the node's own.
    EXPECT_EQ(StreetRange(ab->getData(*m_pack, true)), std::make_pair(100u, 20u));
    EXPECT_EQ(StreetRange(ab->getData(*m_pack, false)), std::make_pair(100u, 50u));
    EXPECT_EQ(ab->getDataCount(), 50u);
    EXPECT_EQ(ab->getChildrenCount(*m_pack), 1);
    Search::CTrie* abc = ab->getChild(U'C', *m_pack);
    ASSERT_NE(abc, nullptr);
    abc->read(*m_pack);
    // A node without children has nothing beyond its own word, so both questions get the same
    // range.
    EXPECT_EQ(StreetRange(abc->getData(*m_pack, true)), StreetRange(abc->getData(*m_pack, false)));
    EXPECT_EQ(abc->getChild(U'D', *m_pack), nullptr);
    EXPECT_TRUE(abc->getWildChildren(*m_pack).empty());
}

TEST_P(CTrieTest, ANodeWithoutRecordsOfItsOwnHasNoExactData)
{
    auto root = Root({StreetWord(U"XY", 100, 10)}, MorvaTest::TrieOptions(GetParam(), false));
    Search::CTrie* x = root->getChild(U'X', *m_pack);
    ASSERT_NE(x, nullptr);
    x->read(*m_pack);
    // No word ends at X, so there is no exact range, although the records of XY below it still
    // count for the prefix.
    EXPECT_FALSE(x->getData(*m_pack, true).m_ranges[Type::Street].IsRange());
    EXPECT_EQ(StreetRange(x->getData(*m_pack, false)), std::make_pair(100u, 10u));
}

TEST_P(CTrieTest, WildChildrenAreFoundByClassAndOnlyTheirOwnCharacterByEquality)
{
    // Trie characters 3 (sharp s) and 4 (a umlaut), a letter S, and a character beyond 16 bits.
    auto root = Root(
        {StreetWord(U"\x03", 0, 1), StreetWord(U"\x04", 1, 1), StreetWord(U"S", 2, 1), StreetWord(U"\U0001F600", 3, 1)},
        {});
    // The character beyond 16 bits counts like the others, so a child list must be able to hold
    // wider characters.
    EXPECT_EQ(root->getChildrenCount(*m_pack), 4);
    const auto wild = root->getWildChildren(*m_pack);
    // Only 3 and 4 are wild, and they come in the order of their characters; the letter S and the
    // wide character are left out.
    ASSERT_EQ(wild.size(), 2u);
    EXPECT_EQ(wild[0].first, char32_t(3));
    EXPECT_EQ(wild[1].first, char32_t(4));
    // Asking for 3 finds the child stored under 3 and not the S, although sharp s is related to
    // it. Matching such variants is left to the caller, by way of the wild children.
    Search::CTrie* sharp = root->getChild(3, *m_pack);
    Search::CTrie* letter = root->getChild(U'S', *m_pack);
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(letter, nullptr);
    EXPECT_NE(sharp, letter);
    EXPECT_NE(root->getChild(U'\U0001F600', *m_pack), nullptr);
}

TEST_P(CTrieTest, LabelsCarryTheCharactersEveryWordBelowContinuesWith)
{
    auto root = Root({StreetWord(U"BOULEVARD", 0, 2), StreetWord(U"BOULOGNE", 2, 1)}, {});
    // The root takes "BOUL" into its label: no word ends before it.
    ASSERT_NE(root->getLabel(), nullptr);
    EXPECT_EQ(*root->getLabel(), "BOUL");
    Search::CTrie* e = root->getChild(U'E', *m_pack);
    ASSERT_NE(e, nullptr);
    e->read(*m_pack);
    ASSERT_NE(e->getLabel(), nullptr);
    // The E that chose this child is not repeated in its label: BOULEVARD is BOUL, then E, then
    // VARD.
    EXPECT_EQ(*e->getLabel(), "VARD");
}

TEST_P(CTrieTest, AnUnloadedPackReadsNothing)
{
    m_pack = OpenPack(MorvaTest::TriePack({StreetWord(U"AB", 0, 1)}, MorvaTest::TrieOptions(GetParam())));
    // Unloaded before the root is made, so creating a root must also work without data. The
    // questions after it then give 0 or null.
    m_pack->Unload();
    auto root = Search::CreateTrieRoot(*m_pack, m_pack->GetVersion());
    EXPECT_EQ(root->getChildrenCount(*m_pack), 0);
    EXPECT_EQ(root->getChild(U'A', *m_pack), nullptr);
    EXPECT_EQ(root->getDataCount(), 0u);
}

// The parameterized tests have no cases without this; it runs each of them once per format.
INSTANTIATE_TEST_SUITE_P(BothFormats, CTrieTest, MorvaTest::kBothTrieFormats, MorvaTest::TrieFormatName);

class CTrieServerTest : public MorvaTest::SearchPackFixture
{
protected:
    std::unique_ptr<Search::CTrie> Root(const MapWriter::SearchTrieOptions& options)
    {
        m_pack = OpenPack(MorvaTest::TriePack({StreetWord(U"AB", 0, 1), StreetWord(U"AC", 1, 1)}, options));
        return Search::CreateTrieRoot(*m_pack, kServer11);
    }

    std::unique_ptr<Search::CSearchPack> m_pack;
};

TEST_F(CTrieServerTest, AChildWithoutARecordIsNeverRead)
{
    MapWriter::SearchTrieOptions options = MorvaTest::TrieOptions(ESearchTrieFormat::Server, /*labels=*/false);
    // A still lists B as a child, but with a record of size 0. The node therefore exists, and
    // reading it leaves it without data and without children.
    options.recordSize[U"AB"] = 0;
    auto root = Root(options);
    Search::CTrie* a = root->getChild(U'A', *m_pack);
    ASSERT_NE(a, nullptr);
    // A is asked for its child without a call to read before, and the child is still expected.
    Search::CTrie* ab = a->getChild(U'B', *m_pack);
    ASSERT_NE(ab, nullptr);
    ab->read(*m_pack);
    EXPECT_FALSE(ab->getData(*m_pack, true).m_ranges[Type::Street].IsRange());
    EXPECT_EQ(ab->getChildrenCount(*m_pack), 0);
}

TEST_F(CTrieServerTest, ARecordWhoseFieldsRunPastItsSizeIsNotRead)
{
    // A's record claims 7 bytes: its children's entries and data do not fit.
    MapWriter::SearchTrieOptions options = MorvaTest::TrieOptions(ESearchTrieFormat::Server, /*labels=*/false);
    options.recordSize[U"A"] = 7;
    auto root = Root(options);
    Search::CTrie* a = root->getChild(U'A', *m_pack);
    // A itself is found, since its entry belongs to the root's record. Only its own content is
    // dropped, and as a whole: children and data both come to 0.
    ASSERT_NE(a, nullptr);
    a->read(*m_pack);
    EXPECT_EQ(a->getChildrenCount(*m_pack), 0);
    EXPECT_EQ(a->getDataCount(), 0u);
}

class CTrieClientTest : public MorvaTest::SearchPackFixture
{
};

TEST_F(CTrieClientTest, ACountWithBit15HasFourByteCharacters)
{
    MapWriter::SearchPackFile pack;
    const MapWriter::WrittenSearchTrie trie = MapWriter::EncodeSearchTrie(
        {StreetWord(U"\U00010000", 0, 1), StreetWord(U"\U00010001", 1, 1), StreetWord(U"\U00010002", 2, 1)}, {});
    // The count is little-endian at bytes 4 and 5: 0x8003 is bit 15 plus 3 children. Checking it
    // first makes sure that the trie really has the wide form; the reader must mask the bit off to
    // arrive at 3.
    EXPECT_EQ(trie.bytes[4] | (trie.bytes[5] << 8), 0x8003);
    pack.sections[MapWriter::kSearchTrieSection] = trie.bytes;
    auto opened = OpenPack(pack);
    Search::CTrieClient root(*opened);
    EXPECT_EQ(root.getChildrenCount(*opened), 3);
    EXPECT_NE(root.getChild(U'\U00010002', *opened), nullptr);
}

TEST_F(CTrieClientTest, ChildrenThatPointOutsideTheTrieAreNotKept)
{
    MapWriter::SearchPackFile pack;
    MapWriter::SearchTrieOptions options = MorvaTest::TrieOptions(ESearchTrieFormat::Client, /*labels=*/false);
    // This sends A's children far past the end of a trie of two nodes below the root. A is still
    // found through the root, but its child B must come back as null.
    options.firstChild[U"A"] = 0x7FFFFFF0;
    pack.sections[MapWriter::kSearchTrieSection] =
        MapWriter::EncodeSearchTrie({StreetWord(U"AB", 0, 1)}, options).bytes;
    auto opened = OpenPack(pack);
    Search::CTrieClient root(*opened);
    Search::CTrie* a = root.getChild(U'A', *opened);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getChild(U'B', *opened), nullptr);
    // Without its children the node's own records are unknown: nothing rather than too much.
    EXPECT_FALSE(a->getData(*opened, true).m_ranges[Type::Street].IsRange());
}
}  // namespace
