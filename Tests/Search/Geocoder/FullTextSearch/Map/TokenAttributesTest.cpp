/*
 * Checks the arithmetic and the filters that hits go through on their way to a rank. Hits on
 * different tokens are joined, a parent's hit is accumulated into its child's, lists are thinned
 * by token, by entry and by boundary, and CSearchRank turns the outcome into a number. The tests
 * build hits by hand with small masks and costs, so each expected value can be worked out from the
 * inputs.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchRank.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Search::CExtendedTokenAttributes;
using Search::CReducedTokenAttributes;
using Search::MultiTargetTokenAttributes;
namespace Type = Search::SearchData;

// The cost is stored as both the sum and the maximum, as fits a hit that has not been joined yet.
// The mask goes in through SetTokenNumberToData and is read back with GetTokenMask.
CReducedTokenAttributes ReducedHit(uint32_t target, uint32_t mask, float cost, uint8_t languageClass = 0,
                                   uint8_t variant = 0)
{
    CReducedTokenAttributes hit;
    hit.m_target = target;
    Search::SetTokenNumberToData(hit.m_tokenData, mask);
    hit.m_cost = cost;
    hit.m_maxTokenCost = cost;
    hit.m_languageClass = languageClass;
    hit.m_nameVariant = variant;
    return hit;
}

TEST(TokenAttributesTest, HitsJoinWithinTheCostSumOnDifferentTokens)
{
    // Sharing mask 8 forbids a join even at no cost. With separate masks the sum decides: 1.0 +
    // 1.5 = 2.5 is still allowed, 1.5 + 1.5 = 3.0 is not.
    EXPECT_FALSE(Search::CanJoinTokens(ReducedHit(1, 8, 0.0f), ReducedHit(1, 8, 0.0f)));
    EXPECT_TRUE(Search::CanJoinTokens(ReducedHit(1, 8, 1.0f), ReducedHit(1, 4, 1.5f)));
    EXPECT_FALSE(Search::CanJoinTokens(ReducedHit(1, 8, 1.5f), ReducedHit(1, 4, 1.5f)));
    EXPECT_TRUE(Search::CanJoinTokens(ReducedHit(1, 8, 1.0f), MultiTargetTokenAttributes{1, 1.5f, 1.5f}));

    CReducedTokenAttributes a = ReducedHit(1, 8, 0.5f);
    Search::SetPriorityToData(a.m_tokenData, 7);
    a.m_wordMask = 1;
    CReducedTokenAttributes b = ReducedHit(1, 4, 0.7f);
    b.m_wordMask = 2;
    const CReducedTokenAttributes joined = Search::JoinTokenResults(a, b);
    // Masks and word masks are united (8 | 4 = 12, 1 | 2 = 3) and costs are added, but the maximum
    // stays that of the dearer hit, 0.7.
    EXPECT_EQ(Search::GetTokenMask(joined), 12u);
    EXPECT_EQ(Search::GetPriorityFromData(joined.m_tokenData), 7u);
    EXPECT_FLOAT_EQ(joined.m_cost, 1.2f);
    EXPECT_FLOAT_EQ(joined.m_maxTokenCost, 0.7f);
    EXPECT_EQ(joined.m_wordMask, 3u);
}

TEST(TokenAttributesTest, AParentIsAccumulatedIntoItsChild)
{
    CExtendedTokenAttributes child(ReducedHit(3, 8, 0.4f, 2));
    child.m_worstLanguageClass = 2;
    child.m_coarsePosition = 0x00010001;
    CExtendedTokenAttributes parent(ReducedHit(5, 8, 0.5f, 2));
    parent.m_worstLanguageClass = 1;
    Search::SetPriorityToData(parent.m_tokenData, 9);
    parent.m_coarsePosition = 0x00020002;
    Search::SearchDataInfo info;
    info.m_reduceFlag = 0;
    std::vector<CExtendedTokenAttributes> out;
    Search::AccumulateTokenAttributes(child, parent, info, out);
    ASSERT_EQ(out.size(), 1u);
    // Language classes add up, 2 + 2 = 4, while the worst class is the larger of 2 and 1. The
    // chain costs start from the hits' own costs, so they sum to 0.4 + 0.5 = 0.9.
    EXPECT_EQ(out[0].m_languageClass, 4);
    EXPECT_EQ(out[0].m_worstLanguageClass, 2);
    EXPECT_FLOAT_EQ(out[0].m_chainCost, 0.9f);
    EXPECT_FLOAT_EQ(out[0].m_maxTokenCost, 0.5f);
    EXPECT_EQ(Search::GetPriorityFromData(out[0].m_tokenData), 9u);  // the child's type does not reduce
    EXPECT_EQ(out[0].m_coarsePosition, 0x00020002u);                 // nor store coarse positions
    EXPECT_EQ(out[0].m_target, 3u);
}

TEST(TokenAttributesTest, FiltersOfHitLists)
{
    std::vector<CReducedTokenAttributes> hits = {ReducedHit(1, 8, 0.0f), ReducedHit(2, 4, 0.0f), ReducedHit(3, 2, 0.0f),
                                                 ReducedHit(4, 0, 0.0f)};
    // The filters change the list in place, so each type gets its own copy. Of the masks 8, 4, 2
    // and 0, two hits remain for address points, the one with mask 8 for postal codes, and all
    // four for streets.
    auto addressPoints = hits;
    Search::FilterFirstToken(addressPoints, Type::AddressPoint);
    EXPECT_EQ(addressPoints.size(), 2u);
    auto postal = hits;
    Search::FilterFirstToken(postal, Type::Postal);
    ASSERT_EQ(postal.size(), 1u);
    EXPECT_EQ(postal[0].m_target, 1u);
    auto streets = hits;
    Search::FilterFirstToken(streets, Type::Street);
    EXPECT_EQ(streets.size(), 4u);

    // One hit per entry, name variant and mask: the cheapest, then the better language, then the wider mask.
    std::vector<CReducedTokenAttributes> groups = {ReducedHit(1, 8, 0.5f), ReducedHit(1, 8, 0.4f, 2),
                                                   ReducedHit(1, 8, 0.4f, 1), ReducedHit(2, 4, 0.0f),
                                                   ReducedHit(2, 8, 0.0f, 0, 1)};
    Search::FilterUniqueTargets(groups, /*byTarget=*/false);
    ASSERT_EQ(groups.size(), 3u);
    // The three hits on entry 1 share variant and mask: cost 0.5 loses to 0.4, and class 1 then
    // beats class 2.
    EXPECT_EQ(groups[0].m_languageClass, 1);
    // Works on the three hits left by the first call. Entry 2 still has two, equal in cost and
    // language class, so mask 8 wins over mask 4 although their variants differ.
    Search::FilterUniqueTargets(groups, /*byTarget=*/true);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Search::GetTokenMask(groups[1]), 8u);

    std::vector<CReducedTokenAttributes> none;
    Search::FilterUniqueTargets(none, true);
    Search::FilterBoundary(none, Library::LONGRECT(0, 100, 100, 0));
    EXPECT_TRUE(none.empty());
}

TEST(TokenAttributesTest, TheBoundaryKeepsHitsWithinItAndHitsOfManyEntries)
{
    CReducedTokenAttributes inside = ReducedHit(1, 8, 0.0f);
    inside.m_coarsePosition = 0x016A0857;  // 362 and 2135 in units of 2048: about 741376, 4372480
    CReducedTokenAttributes outside = ReducedHit(2, 8, 0.0f);
    outside.m_coarsePosition = 0x00010001;
    CReducedTokenAttributes nowhere = ReducedHit(3, 8, 0.0f);
    // The last two targets have their top bit set and stay without a position, while entry 3,
    // equally without one, is dropped. The survivors keep their order.
    std::vector<CReducedTokenAttributes> hits = {inside, outside, nowhere, ReducedHit(0xFFFFFFFF, 8, 0.0f),
                                                 ReducedHit(0x80000004, 8, 0.0f)};
    Search::FilterBoundary(hits, Library::LONGRECT(740000, 4376000, 745000, 4371000));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].m_target, 1u);
    EXPECT_EQ(hits[1].m_target, 0xFFFFFFFFu);
    EXPECT_EQ(hits[2].m_target, 0x80000004u);
}

TEST(CSearchRankTest, TheWorkedRanks)
{
    const Search::CSearchRank rank;
    CExtendedTokenAttributes city(ReducedHit(0, 8, 0.0f));
    Search::SetPriorityToData(city.m_tokenData, 10);
    city.m_distance = 0;
    // The steps below change this one hit in turn, so each expected value builds on the fields set
    // before it. Distance is worth 100 at 0, 50 at 25000 and nothing at 50000; -1 ranks like
    // 50000.
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 344.0f);
    city.m_distance = 50000;
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 244.0f);
    city.m_distance = -1;
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 244.0f);
    city.m_distance = 25000;
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 294.0f);
    // The loss grows exponentially with the last argument n and fits 5 * (e^n - 1): about 8.59 for
    // 1 and 31.95 for 2.
    EXPECT_NEAR(rank.Compute(Type::City, city, 1) - rank.Compute(Type::City, city, 0), -8.5914f, 1e-3f);
    EXPECT_NEAR(rank.Compute(Type::City, city, 2) - rank.Compute(Type::City, city, 0), -31.945f, 1e-3f);
    Search::SetTokenNumberToData(city.m_tokenData, 12);
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 294.0f + 12.0f);
    city.m_chainCost = 0.4f;
    // A chain cost of 0.4 takes off 112, which is 280 per unit of cost.
    EXPECT_FLOAT_EQ(rank.Compute(Type::City, city, 0), 294.0f + 12.0f - 112.0f);

    CExtendedTokenAttributes other(ReducedHit(0, 0, 0.0f, 2));
    EXPECT_FLOAT_EQ(rank.Compute(Type::Poi, other, 0), 10.0f);
    EXPECT_FLOAT_EQ(rank.Compute(Type::PoiCategory, other, 0), 50.0f - 80.0f);
    EXPECT_FLOAT_EQ(rank.Compute(Type::Street, 0.4f, -5.0f, 3.0f), 3.0f - 112.0f + 40.0f);
    // Without a type, zero cost and zero distance add the full 100 to the given 3.
    EXPECT_FLOAT_EQ(rank.Compute(0.0f, 0.0f, 3.0f), 103.0f);
}
}  // namespace
