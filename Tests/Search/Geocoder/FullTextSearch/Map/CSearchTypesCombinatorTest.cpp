/*
 * Runs CSearchTypesCombinator over words whose reachable types are known and checks the
 * assignments of one type to each word that it yields. Words builds the input, All drives
 * resetCombination and nextCombination to the end, and Current turns the masks per type back into
 * a type per word. Small cases fix the order by hand, and random ones are compared with
 * EveryAssignment, a plain product of the words' types. The rest covers the cancel flag and more
 * words than a mask has bits.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <vector>

namespace
{
using Search::CSearchTypesCombinator;
namespace Type = Search::SearchData;
// Per word: its type.
using Assignment = std::vector<uint32_t>;

// One inserted entry is enough to mark a type as reached. A word with an empty list keeps an empty
// container and reaches nothing.
std::vector<Search::CTrieDataContainerUnion> Words(const std::vector<std::vector<uint32_t>>& reached)
{
    std::vector<Search::CTrieDataContainerUnion> words(reached.size());
    for (size_t word = 0; word < reached.size(); ++word)
    {
        for (const uint32_t type : reached[word])
            words[word][type].insert(0, 1);
    }
    return words;
}

Assignment Current(const CSearchTypesCombinator& combinator, size_t words)
{
    // kTypeCount stands for a word that is in no mask, so a word left out can't pass for Country,
    // which is 0.
    Assignment assignment(words, Type::kTypeCount);
    for (uint32_t type = 0; type < Type::kTypeCount; ++type)
    {
        const Search::TokenMask mask = combinator.getCombinationMask(static_cast<Type::Type>(type));
        for (size_t word = 0; word < words; ++word)
        {
            if ((mask >> word) & 1u)
                assignment[word] = type;
        }
    }
    return assignment;
}

std::vector<Assignment> All(const std::vector<std::vector<uint32_t>>& reached)
{
    const std::atomic<bool> cancel{false};
    CSearchTypesCombinator combinator;
    std::vector<Assignment> all;
    // The reset already stands on the first assignment, so it is read before the first call of
    // nextCombination.
    for (bool more = combinator.resetCombination(Words(reached), cancel); more;
         more = combinator.nextCombination(cancel))
        all.push_back(Current(combinator, reached.size()));
    EXPECT_FALSE(combinator.hasNextType(cancel));
    return all;
}

// The words per type of an assignment, from Country to Poi.
std::vector<size_t> CountsOf(const Assignment& assignment)
{
    std::vector<size_t> counts(Type::kTypeCount, 0);
    for (const uint32_t type : assignment)
        ++counts[type];
    return counts;
}

// Every way of giving each word one of the types it reaches, in no particular order.
std::set<Assignment> EveryAssignment(const std::vector<std::vector<uint32_t>>& reached)
{
    // Starts from one empty assignment, which each word multiplies by its types: two words of two
    // types give 4. A word without types leaves the set empty.
    std::set<Assignment> all{Assignment()};
    for (const std::vector<uint32_t>& types : reached)
    {
        std::set<Assignment> longer;
        for (const Assignment& shorter : all)
        {
            for (const uint32_t type : types)
            {
                Assignment next = shorter;
                next.push_back(type);
                longer.insert(next);
            }
        }
        all = longer;
    }
    // Without words the loop would leave the one empty assignment, but the combinator gives none
    // then.
    return reached.empty() ? std::set<Assignment>() : all;
}

TEST(CSearchTypesCombinatorTest, WordsThatAllReachCountryAreFirstAllCountries)
{
    const std::vector<Assignment> all = All({{Type::Country, Type::City}, {Type::Country, Type::Street}});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front(), (Assignment{Type::Country, Type::Country}));
    // Then a word moves up: the first word's City before the second's Street, the higher type taking the later.
    EXPECT_EQ(all[1], (Assignment{Type::City, Type::Country}));
    EXPECT_EQ(all.back(), (Assignment{Type::City, Type::Street}));
}

TEST(CSearchTypesCombinatorTest, AWordOfNoTypeOrNoWordsGiveNoAssignment)
{
    EXPECT_TRUE(All({}).empty());
    EXPECT_TRUE(All({{Type::City}, {}}).empty());
    const std::vector<Assignment> one = All({{Type::Poi}});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], Assignment{Type::Poi});
}

// Against every assignment made by brute force on seeded random words: each exactly once, the distributions of
// counts from those that give the lower types most to those that give them least.
TEST(CSearchTypesCombinatorTest, EveryAssignmentComesOnceWithTheLowerTypesFilledFirst)
{
    // The seed is fixed and the standard defines the numbers of mt19937, so a failing round can be
    // repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round)
    {
        std::vector<std::vector<uint32_t>> reached(1 + random() % 5);
        for (std::vector<uint32_t>& types : reached)
        {
            // Each type is reached with a chance of one in three, so a word may reach none; both
            // sides must then be empty.
            for (uint32_t type = 0; type < Type::kTypeCount; ++type)
            {
                if (random() % 3 == 0)
                    types.push_back(type);
            }
        }
        SCOPED_TRACE(round);
        const std::vector<Assignment> all = All(reached);
        // A set drops repeats, so equal sizes mean that no assignment came twice.
        EXPECT_EQ(std::set<Assignment>(all.begin(), all.end()).size(), all.size());
        EXPECT_EQ(std::set<Assignment>(all.begin(), all.end()), EveryAssignment(reached));
        // Counts compare from Country upwards. Equal neighbours are allowed, because City, Country
        // and Country, City have the same counts.
        for (size_t i = 1; i < all.size(); ++i)
            EXPECT_GE(CountsOf(all[i - 1]), CountsOf(all[i]));
    }
}

TEST(CSearchTypesCombinatorTest, TheCancelFlagEndsTheEnumeration)
{
    std::atomic<bool> cancel{false};
    CSearchTypesCombinator combinator;
    // Four words of three types make 81 assignments, so the flag is raised long before the end.
    const std::vector<std::vector<uint32_t>> reached(4, {Type::City, Type::Street, Type::Poi});
    ASSERT_TRUE(combinator.resetCombination(Words(reached), cancel));
    EXPECT_EQ(combinator.getCurrentType(), Type::City);
    ASSERT_TRUE(combinator.nextCombination(cancel));
    cancel = true;
    EXPECT_FALSE(combinator.nextCombination(cancel));
    EXPECT_FALSE(combinator.hasNextType(cancel));
    // Cancelling also clears the masks, so no half-made assignment is left to read.
    EXPECT_EQ(combinator.getCombinationMask(Type::City), 0u);
    EXPECT_FALSE(combinator.resetCombination(Words(reached), cancel));
}

TEST(CSearchTypesCombinatorTest, ThirtyTwoWordsHaveAFullWordMask)
{
    const std::atomic<bool> cancel{false};
    CSearchTypesCombinator combinator;
    // A mask has 32 bits, so the 33rd word is left out. With one type for each word there is a
    // single assignment.
    ASSERT_TRUE(combinator.resetCombination(Words(std::vector<std::vector<uint32_t>>(33, {Type::Street})), cancel));
    EXPECT_EQ(combinator.getCombinationMask(Type::Street), 0xFFFFFFFFu);
    EXPECT_FALSE(combinator.nextCombination(cancel));
}
}  // namespace
