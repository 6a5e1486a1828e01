#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

namespace
{
using Search::CSearchTypesContinuousCombinator;
namespace Type = Search::SearchData;
using Assignment = CSearchTypesContinuousCombinator::Assignment;

// Words that reach the given types.
std::vector<Search::CTrieDataContainerUnion> Words(const std::vector<std::vector<Type::Type>>& reached)
{
    std::vector<Search::CTrieDataContainerUnion> words(reached.size());
    for (size_t word = 0; word < reached.size(); ++word)
    {
        for (const Type::Type type : reached[word])
            words[word][type].insert(0, 1);
    }
    return words;
}

// Country; City below Country; Street below City; Poi below City.
class CombinatorTest : public MorvaTest::SearchPackFixture
{
protected:
    void SetUp() override
    {
        MapWriter::SearchPackFile pack;
        pack.sections[MapWriter::kSearchHierarchySection] = {0, 255, 1, 0, 1, 2, 255, 255, 255, 255, 1, 2};
        m_pack = OpenPack(pack);
        m_hierarchy = std::make_unique<Search::SearchHierarchy>(*m_pack);
    }

    // Every assignment of every result type, in order.
    std::vector<Assignment> All(const std::vector<std::vector<Type::Type>>& reached,
                                std::bitset<9> allowed = std::bitset<9>().set())
    {
        CSearchTypesContinuousCombinator combinator;
        return All(combinator, reached, allowed);
    }

    // The same from a combinator that may have combined other words before.
    std::vector<Assignment> All(CSearchTypesContinuousCombinator& combinator,
                                const std::vector<std::vector<Type::Type>>& reached,
                                std::bitset<9> allowed = std::bitset<9>().set())
    {
        std::vector<Assignment> all;
        for (bool more = combinator.resetCombination(Words(reached), *m_hierarchy, allowed, m_cancel); more;
             more = combinator.hasNextType(m_cancel))
        {
            do
                all.push_back(combinator.get());
            while (combinator.nextCombination(*m_hierarchy, m_cancel));
        }
        return all;
    }

    std::atomic<bool> m_cancel{false};
    std::unique_ptr<Search::CSearchPack> m_pack;
    std::unique_ptr<Search::SearchHierarchy> m_hierarchy;
};

TEST_F(CombinatorTest, WordsOfOneTypeFormOneRun)
{
    EXPECT_EQ(All({{Type::City}, {Type::City}}), (std::vector<Assignment>{{Type::City, Type::City}}));
}

TEST_F(CombinatorTest, AHigherTypeExtendsItsDirectParentInAnyWordOrder)
{
    EXPECT_EQ(All({{Type::City}, {Type::Country}}), (std::vector<Assignment>{{Type::City, Type::Country}}));
    EXPECT_EQ(All({{Type::Country}, {Type::City}}), (std::vector<Assignment>{{Type::Country, Type::City}}));
}

TEST_F(CombinatorTest, TypesFollowEachOtherOnlyAlongTheHierarchy)
{
    EXPECT_TRUE(All({{Type::Poi}, {Type::Country}}).empty());
    EXPECT_EQ(All({{Type::Poi}, {Type::City}, {Type::Country}}),
              (std::vector<Assignment>{{Type::Poi, Type::City, Type::Country}}));
}

TEST_F(CombinatorTest, AResultTypeThatIsNotAllowedIsSkipped)
{
    std::bitset<9> allowed;
    allowed.set().reset(Type::Street);
    EXPECT_TRUE(All({{Type::Street}}, allowed).empty());
    EXPECT_EQ(All({{Type::Street, Type::City}}, allowed), (std::vector<Assignment>{{Type::City}}));
    EXPECT_EQ(All({{Type::Street, Type::City}}), (std::vector<Assignment>{{Type::City}, {Type::Street}}));
}

TEST_F(CombinatorTest, LongRequestsAreCutBeforeTheyAreCombined)
{
    // Forty words that each reach every type: without the cut, 32 words shifted a 32-bit mask past its width and
    // the assignments grew as 2^n.
    std::vector<std::vector<Type::Type>> reached(40, {Type::Country, Type::City, Type::Street, Type::Poi});
    const std::vector<Assignment> all = All(reached);
    ASSERT_FALSE(all.empty());
    for (const Assignment& assignment : all)
        EXPECT_EQ(assignment.size(), CSearchTypesContinuousCombinator::kMaxWords);
    EXPECT_LE(all.size(), 4 * CSearchTypesContinuousCombinator::kMaxAssignments);
}

// Four words that each reach three types make dozens of assignments of a type, not in mask order: sorted, each
// mask's still come in the order they were made, as the joins try them. The digits are the words' types.
TEST_F(CombinatorTest, AssignmentsOfOneMaskKeepTheOrderTheyWereMadeIn)
{
    std::vector<std::string> written;
    for (const Assignment& assignment :
         All(std::vector<std::vector<Type::Type>>(4, {Type::Country, Type::City, Type::Street})))
    {
        std::string& digits = written.emplace_back();
        for (const Type::Type type : assignment)
            digits += static_cast<char>('0' + type);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"0000", "2000", "2200", "2220", "2222", "0200", "0220", "0222", "0020",
                                                 "0022", "0002", "3200", "3220", "3222", "3020", "3022", "3002", "3320",
                                                 "3322", "3302", "3332", "3333", "2300", "0320", "0322", "0302", "2330",
                                                 "0332", "2333", "2030", "2230", "0230", "0032", "2033", "2233", "0233",
                                                 "2003", "2203", "2223", "0203", "0223", "0023"}));
}

// A reset combinator answers as a fresh one, also after more assignments than it holds in its own bytes.
TEST_F(CombinatorTest, AResetForgetsTheAssignmentsBefore)
{
    const std::vector<std::vector<Type::Type>> few{{Type::Street}, {Type::City}};
    const std::vector<std::vector<Type::Type>> many(6, {Type::Country, Type::City, Type::Street, Type::Poi});
    CSearchTypesContinuousCombinator combinator;
    EXPECT_EQ(All(combinator, few), All(few));
    EXPECT_EQ(All(combinator, many), All(many));
    EXPECT_EQ(All(combinator, few), (std::vector<Assignment>{{Type::Street, Type::City}}));
}

TEST_F(CombinatorTest, NoWordsNoAssignment)
{
    EXPECT_TRUE(All({}).empty());
    CSearchTypesContinuousCombinator combinator;
    EXPECT_FALSE(combinator.resetCombination({}, *m_hierarchy, std::bitset<9>().set(), m_cancel));
    EXPECT_EQ(combinator.getCombinationMask(Type::City), 0u);
    EXPECT_EQ(combinator.getTypeCount(Type::City), 0u);
}
}  // namespace
