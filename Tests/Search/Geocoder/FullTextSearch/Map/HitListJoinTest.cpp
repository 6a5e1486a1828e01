/*
 * Checks how the hits of several search words are joined into the entries that all of them reach.
 * A word brings plain hits, each with a word mask, and multi-target lists, one per language;
 * joining adds the costs, unites the masks and drops entries without a partner. The tests go from
 * the single joins of hits and lists up to MergeTokenDataCache, which applies them to a word's
 * whole cache. Hits and lists are written in ascending order of target.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/HitListJoin.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenHitLoading.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Search::CReducedTokenAttributes;
using Search::MultiTargetTokenAttributes;
using Multi = std::vector<MultiTargetTokenAttributes>;
// The target that stands for every entry. As the largest uint32_t it comes last in an ascending
// list.
constexpr uint32_t kEvery = 0xFFFFFFFF;

// Each word has its own bit in the mask, so a joined hit shows which words it covers: 8 and 4 give
// 12.
CReducedTokenAttributes Hit(uint32_t target, uint32_t mask, float cost, uint8_t variant = 0, uint8_t languageClass = 0)
{
    CReducedTokenAttributes hit;
    hit.m_target = target;
    Search::SetTokenNumberToData(hit.m_tokenData, mask);
    hit.m_cost = cost;
    hit.m_nameVariant = variant;
    hit.m_languageClass = languageClass;
    return hit;
}

// The entries, masks and costs of a hit list.
std::vector<std::tuple<uint32_t, uint32_t, float>> Summary(const std::vector<CReducedTokenAttributes>& hits)
{
    // Costs are compared exactly, so an expected literal must equal the float sum itself, not
    // merely come near it.
    std::vector<std::tuple<uint32_t, uint32_t, float>> summary;
    for (const CReducedTokenAttributes& hit : hits)
        summary.emplace_back(hit.m_target, Search::GetTokenMask(hit), hit.m_cost);
    return summary;
}

std::vector<std::pair<uint32_t, float>> Summary(const Multi& list)
{
    // The third value of an element is left out and so not checked by these tests.
    std::vector<std::pair<uint32_t, float>> summary;
    for (const MultiTargetTokenAttributes& element : list)
        summary.emplace_back(element.m_target, element.m_cost);
    return summary;
}

TEST(HitListJoinTest, TwoWordsOfOneNameJoinOnTheSameVariant)
{
    // "main street": both words reach street 4 through variant 0, and street 6 through different variants.
    std::vector<CReducedTokenAttributes> main = {Hit(4, 8, 0.0f), Hit(6, 8, 0.0f, 0)};
    const std::vector<CReducedTokenAttributes> street = {Hit(4, 4, 0.4f), Hit(6, 4, 0.0f, 1)};
    EXPECT_TRUE(Search::JoinTokenResults(main, street, {}, {}));
    // Entry 4 unites 8 and 4 to 12 and adds 0.0 and 0.4; entry 6 is gone, as its variants 0 and 1
    // differ. The result replaces the first word's hits in place.
    EXPECT_EQ(Summary(main), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{4, 12, 0.4f}}));

    // Joining with nothing leaves nothing.
    EXPECT_FALSE(Search::JoinTokenResults(main, {}, {}, {}));
    EXPECT_TRUE(main.empty());
}

TEST(HitListJoinTest, OfTheJoinsOfOneEntryTheBestOfEachMaskStays)
{
    const std::vector<CReducedTokenAttributes> first = {Hit(1, 8, 0.0f, 0, 1), Hit(1, 4, 0.0f, 0, 0)};
    const std::vector<CReducedTokenAttributes> second = {Hit(1, 2, 0.3f, 0, 0)};
    std::vector<CReducedTokenAttributes> joined;
    Search::JoinTokenRange(first.data(), first.data() + 2, second.data(), second.data() + 1, joined);
    // Masks 8 and 4 each unite with 2, giving 10 and 6. They cover different words, so neither
    // replaces the other, though entry and cost are the same.
    EXPECT_EQ(Summary(joined), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{1, 10, 0.3f}, {1, 6, 0.3f}}));

    // Two joins of the same mask: the better language class stays.
    const std::vector<CReducedTokenAttributes> a = {Hit(1, 8, 0.0f, 0, 2), Hit(1, 8, 0.1f, 0, 0)};
    const std::vector<CReducedTokenAttributes> b = {Hit(1, 4, 0.0f)};
    joined.clear();
    Search::JoinTokenRange(a.data(), a.data() + 2, b.data(), b.data() + 1, joined);
    // Both joins have mask 12. The one through class 2 costs 0.0 and the one through class 0 costs
    // 0.1, yet class 0 stays: the class outweighs the cost here.
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].m_languageClass, 0);
}

TEST(HitListJoinTest, PlainHitsJoinTheOtherWordsMultiTargets)
{
    // The other word reaches streets 2 and 5 through a multi-parent list, in language 0.
    std::vector<CReducedTokenAttributes> plain = {Hit(2, 8, 0.0f), Hit(3, 8, 0.0f), Hit(5, 8, 0.5f)};
    // The fourth argument holds the other word's lists. Entry 2 costs 0.0 + 0.4, entry 5 costs 0.5
    // + 0.0, and entry 3 is dropped for want of a partner. The mask stays 8, as a list element
    // brings none.
    EXPECT_TRUE(Search::JoinTokenResults(plain, {}, {}, {Multi{{2, 0.4f, 0.4f}, {5, 0.0f, 0.0f}}}));
    EXPECT_EQ(Summary(plain), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{2, 8, 0.4f}, {5, 8, 0.5f}}));

    // An every-entry element of low enough cost keeps all of them.
    plain = {Hit(2, 8, 0.0f), Hit(3, 8, 2.4f)};
    EXPECT_TRUE(Search::JoinTokenResults(plain, {}, {}, {Multi{{kEvery, 0.2f, 0.2f}}}));
    // Entry 2 comes to 0.2 and stays; entry 3 would come to 2.4 + 0.2 = 2.6 and is dropped for its
    // cost, although the element matches it.
    EXPECT_EQ(Summary(plain), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{2, 8, 0.2f}}));
}

TEST(HitListJoinTest, MultiTargetListsJoin)
{
    const Multi list = {{1, 0.0f, 0.0f}, {3, 1.0f, 1.0f}, {7, 0.2f, 0.2f}};
    Multi joined = list;
    // An every-entry element of cost 0 changes nothing; one of 0.4, below, adds 0.4 to each
    // element.
    EXPECT_TRUE(Search::JoinMultiTargets(joined, {{kEvery, 0.0f, 0.0f}}));
    EXPECT_EQ(Summary(joined), Summary(list));
    joined = list;
    EXPECT_TRUE(Search::JoinMultiTargets(joined, {{kEvery, 0.4f, 0.4f}}));
    EXPECT_EQ(Summary(joined), (std::vector<std::pair<uint32_t, float>>{{1, 0.4f}, {3, 1.4f}, {7, 0.6f}}));
    joined = {{kEvery, 0.0f, 0.0f}};
    EXPECT_TRUE(Search::JoinMultiTargets(joined, list));
    EXPECT_EQ(Summary(joined), Summary(list));
    joined = list;
    // An empty list matches nothing, the opposite of an every-entry element: the result is false
    // and the list is emptied.
    EXPECT_FALSE(Search::JoinMultiTargets(joined, {}));
    EXPECT_TRUE(joined.empty());
    joined = {{1, 1.0f, 1.0f}, {2, 0.0f, 0.0f}, {kEvery, 2.0f, 2.0f}};
    EXPECT_TRUE(Search::JoinMultiTargets(joined, {{1, 1.0f, 1.0f}, {3, 0.1f, 0.1f}, {kEvery, 0.3f, 0.3f}}));
    // An element's own partner goes before the other list's every-entry element, even if dearer:
    // entry 1 costs 1.0 + 1.0 = 2.0, not 1.0 + 0.3. Entry 2 has no partner and takes the other's
    // 0.3, entry 3 takes this list's 2.0 + 0.1 = 2.1, and the two every-entry elements add up to
    // 2.3.
    EXPECT_EQ(Summary(joined),
              (std::vector<std::pair<uint32_t, float>>{{1, 2.0f}, {2, 0.3f}, {3, 2.1f}, {kEvery, 2.3f}}));
}

TEST(HitListJoinTest, EntriesReachedAgainKeepTheirLowerCost)
{
    Multi list = {{2, 0.4f, 0.4f}, {5, 0.0f, 0.0f}, {kEvery, 1.0f, 1.0f}};
    // A union, not a join: entries 1 and 9 are inserted at 0.2 in target order, entry 2 falls from
    // 0.4 to 0.2, and entry 5 keeps its 0.0. The every-entry element stays last at its own cost.
    Search::MergeMultiTargets(list, {1, 2, 5, 9}, 0.2f);
    EXPECT_EQ(Summary(list),
              (std::vector<std::pair<uint32_t, float>>{{1, 0.2f}, {2, 0.2f}, {5, 0.0f}, {9, 0.2f}, {kEvery, 1.0f}}));
}

TEST(HitListJoinTest, AFreshEntryTakesACopyOfTheFirstWord)
{
    Search::CMergedTokenParentsCache into;
    Search::CMergedTokenParentsCache word;
    word.m_tokens = {Hit(4, 8, 0.0f)};
    word.m_multiTargets = {Multi{{7, 0.0f, 0.0f}}};
    EXPECT_TRUE(Search::MergeTokenDataCache(into, word));
    EXPECT_EQ(Summary(into.m_tokens), Summary(word.m_tokens));
    Search::CMergedTokenParentsCache second;
    second.m_tokens = {Hit(4, 4, 0.0f)};
    second.m_multiTargets = {Multi{}};
    EXPECT_TRUE(Search::MergeTokenDataCache(into, second));
    EXPECT_EQ(Summary(into.m_tokens), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{4, 12, 0.0f}}));
    // Target 7 finds no partner in the second word's hits or in its empty list, so the list stays
    // in place but loses its element.
    EXPECT_TRUE(into.m_multiTargets[0].empty());
}

TEST(HitListJoinTest, AFirstWordWithoutHitsLeavesNothingToJoin)
{
    // Its languages, their lists empty or not made, still mark the entry as joined: the next word finds nothing
    // to join.
    Search::CMergedTokenParentsCache word;
    word.m_tokens = {Hit(4, 8, 0.0f)};
    word.m_languageCount = 2;
    for (const bool listsMade : {true, false})
    {
        Search::CMergedTokenParentsCache into;
        Search::CMergedTokenParentsCache none;
        // The language count alone, without any hit, marks this word as one that was looked up.
        none.m_languageCount = 2;
        if (listsMade)
            none.m_multiTargets = {Multi{}, Multi{}};
        EXPECT_TRUE(Search::MergeTokenDataCache(into, none));
        // Were the entry still taken for fresh, this word would be copied in as the first one and
        // its hit on 4 would wrongly survive.
        EXPECT_FALSE(Search::MergeTokenDataCache(into, word)) << listsMade;
        EXPECT_TRUE(into.m_tokens.empty());
    }
    // A first word of plain hits joins the next one as a copy of it would.
    Search::CMergedTokenParentsCache plain;
    EXPECT_TRUE(Search::MergeTokenDataCache(plain, word));
    Search::CMergedTokenParentsCache second;
    second.m_tokens = {Hit(4, 4, 0.2f), Hit(5, 4, 0.0f)};
    second.m_multiTargets = {Multi{}, Multi{{5, 0.0f, 0.0f}}};
    EXPECT_TRUE(Search::MergeTokenDataCache(plain, second));
    // Entry 4 joins hit with hit, at 0.0 + 0.2. The second word's entry 5, both as a hit and as a
    // list target, has no partner in the first.
    EXPECT_EQ(Summary(plain.m_tokens), (std::vector<std::tuple<uint32_t, uint32_t, float>>{{4, 12, 0.2f}}));
}

// Joined from a first word in place, an entry is what joining a copy of the first word would make of it.
TEST(HitListJoinTest, AJoinFromTheFirstWordIsTheJoinOfItsCopy)
{
    // The two words cross over: both hit entry 4 plainly, while 5 is a list target here and a
    // plain hit in the other, and 6 the reverse. One join thus takes hits with hits and hits with
    // lists, in either order of the words.
    Search::CMergedTokenParentsCache lists;
    lists.m_tokens = {Hit(4, 8, 0.0f), Hit(6, 8, 0.1f)};
    lists.m_multiTargets = {Multi{{5, 0.0f, 0.0f}}, Multi{{kEvery, 0.2f, 0.2f}}};
    Search::CMergedTokenParentsCache plain;
    plain.m_tokens = {Hit(4, 4, 0.2f), Hit(5, 4, 0.0f)};
    plain.m_multiTargets = {Multi{}, Multi{{6, 0.0f, 0.0f}}};
    Search::CMergedTokenParentsCache none;
    none.m_languageCount = 2;
    // Neither hits nor languages, unlike the word above, whose two languages count as looked up.
    const Search::CMergedTokenParentsCache fresh;
    const std::vector<std::pair<const Search::CMergedTokenParentsCache*, const Search::CMergedTokenParentsCache*>>
        cases{{&lists, &plain}, {&plain, &lists}, {&none, &plain}, {&plain, &none}, {&fresh, &lists}};
    for (const auto& [first, second] : cases)
    {
        Search::CMergedTokenParentsCache copied;
        // The result of this first step is ignored; only what is left after the second word is
        // compared.
        Search::MergeTokenDataCache(copied, *first);
        const bool copiedLeft = Search::MergeTokenDataCache(copied, *second);
        Search::CMergedTokenParentsCache joined;
        // The three-argument form reads the first word through a const reference, so the shared
        // words stay unchanged for the later cases.
        EXPECT_EQ(Search::MergeTokenDataCache(joined, *first, *second), copiedLeft);
        EXPECT_EQ(Summary(joined.m_tokens), Summary(copied.m_tokens));
        // Must hold before the loop, which indexes both vectors by the same language.
        ASSERT_EQ(joined.m_multiTargets.size(), copied.m_multiTargets.size());
        for (size_t language = 0; language < joined.m_multiTargets.size(); ++language)
            EXPECT_EQ(Summary(joined.m_multiTargets[language]), Summary(copied.m_multiTargets[language]));
        // Compared on its own, since a word can have a language count without lists made for it.
        EXPECT_EQ(joined.LanguageCount(), copied.LanguageCount());
    }
}
}  // namespace
