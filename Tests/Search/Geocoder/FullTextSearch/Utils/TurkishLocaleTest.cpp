#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Support/Environment/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <vector>

namespace
{
namespace StringUtils = Search::StringUtils;

// Under a Turkish locale the C library upper-cases i to a dotted capital I; the search folds with its own tables.
TEST(TurkishLocaleTest, FoldingAndSplittingIgnoreTheLocale)
{
    const MorvaTest::ScopedLocale turkish("tr_TR.UTF-8");
    EXPECT_EQ(std::towupper(L'i'), 0x0130);
    EXPECT_EQ(StringUtils::toUpperAscii("istanbul"), "ISTANBUL");
    EXPECT_EQ(StringUtils::toTrieIndex("Grimaldi"), "GRIMALDI");
    std::vector<Root::CString> tokens;
    StringUtils::getTokens("Rue\xC2\xA0Grimaldi", tokens, StringUtils::TOKEN_DELIMITERS_CSTRING);
    EXPECT_EQ(tokens, (std::vector<Root::CString>{"Rue", "Grimaldi"}));
    std::vector<bool> matched(1, false);
    EXPECT_EQ(StringUtils::ComputeHighlights("Via Grimaldi", {"GRIMALDI"}, matched, 2.0f),
              (std::vector<std::pair<int, int>>{{4, 8}}));
}
}  // namespace
