#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/HouseNumberDistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(HouseNumberDistanceTest, EarlierTokensWeighFarMoreThanLaterOnes)
{
    const struct
    {
        const char* name;
        std::vector<Root::CString> words;
        uint64_t distance;
    } cases[] = {
        {"12a", {"12a"}, 0},
        {"12", {"12a"}, 99 * 10000},  // the letter left unpaired
        {"14", {"12"}, 2 * 1000000},
        {"12b", {"12a"}, 1 * 10000},
        {"112", {"12"}, 99 * 1000000},  // capped
        {"12", {}, 0},
        {"", {"12"}, Search::kUnalignedDistance},
        {"MAIN", {"MAIN"}, 0},
        {"12-14", {"12 14"}, 0},
        {"12 14", {"12", "14"}, 0},
        {"Rue 7b", {"7b"}, 0},  // name tokens before the first paired one are free
        // Left out after it, each costs 1: the typed number is not its lettered sibling, but nearer than 13.
        {"12a", {"12"}, 1},
        {"12 b 3", {"12", "3"}, 1},
        {"12-14", {"12"}, 1},
        {"1 2 3 4 5 6 7 8", {"1 2 3 4 5 6 7 8 9"}, 0},  // the ninth query token is dropped
        {"7", {"7", "A"}, 99 * 10000},
        // Numbers alone: wrapped past the 32 bits and capped past the signed ones as their tokens are.
        {"9", {"12"}, 3 * 1000000},
        {"007", {"7"}, 0},
        {"4294967297", {"1"}, 0},
        {"3000000000", {"2147483646"}, 1 * 1000000},
        {"12", {"A"}, 99 * 1000000},
        {"12", {"12", "14"}, Search::kUnalignedDistance},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search::ComputeNameDistance(Root::CString(c.name), c.words), c.distance);
        // The words' tokens made once give the same distances.
        EXPECT_EQ(Search::ComputeNameDistance(Root::CString(c.name), Search::tokenizeWords(c.words)), c.distance);
    }
    // A missing letter costs its weighted edit cost, scaled to at most half the cap, in the first token.
    const uint64_t missing = Search::ComputeNameDistance("MAIN", {"MAI"});
    EXPECT_GT(missing, 0u);
    EXPECT_LE(missing, 49u * 1000000);
    EXPECT_EQ(missing % 1000000, 0u);
}

TEST(HouseNumberDistanceTest, TextsSplitIntoNumbersAndUpperCaseWords)
{
    const struct
    {
        const char* text;
        std::vector<Search::AddressToken> tokens;
    } cases[] = {
        {"12a", {{12, ""}, {-1, "A"}}},
        {"12-14", {{12, ""}, {14, ""}}},
        {"Rue 7b", {{-1, "RUE"}, {7, ""}, {-1, "B"}}},
        {"7 L'A", {{7, ""}, {-1, "L"}, {-1, "A"}}},
        {"", {}},
        // Past the 32 bits a number wraps, and past the signed ones it is capped.
        {"4294967297 3000000000", {{1, ""}, {2147483647, ""}}},
        // Text with other characters than ASCII, a no-break space and an accented letter among them.
        {"12\xC2\xA0x", {{12, ""}, {-1, "X"}}},
        {"7\xC3\xA9t", {{7, ""}, {-1, "\xC3\x89T"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<Search::AddressToken> tokens;
        Search::tokenizeAddress(Root::CString(c.text), tokens);
        EXPECT_EQ(tokens, c.tokens);
    }
}
}  // namespace
