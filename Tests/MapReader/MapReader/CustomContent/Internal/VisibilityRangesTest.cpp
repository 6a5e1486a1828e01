/*
 * Runs a table of visibility texts through ParseVisibility and compares the result, spelled out
 * level by level by Levels(), with the expected spelling or with a refusal.
 */
#include "MapReader/Source/MapReader/CustomContent/Internal/VisibilityRanges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using MapReader::CustomSparsePoi::CVisibilityRanges;
using MapReader::CustomSparsePoi::ParseVisibility;

// The levels 0 to 3 a text shows at, as "0123" with "-" for a hidden level; nullopt for a corrupted text.
std::optional<std::string> Levels(const char* text)
{
    const std::optional<CVisibilityRanges> ranges = ParseVisibility(text);
    if (!ranges)
        return std::nullopt;
    std::string levels;
    for (int level = 0; level <= 3; ++level)
        levels += ranges->Contains(level) ? char('0' + level) : '-';
    return levels;
}

TEST(VisibilityRangesTest, RangesAndSingleLevelsShowTheirLevelsAndBrokenTextsAreRefused)
{
    // An empty {} stands for nullopt, so the text must be refused. That differs from "----": "3-1"
    // parses, but its ends are reversed and no level lies between them.
    const struct
    {
        const char* text;
        std::optional<std::string> levels;
    } cases[] = {
        {"", "0123"},    {"0-2", "012-"}, {"-1", "01--"}, {"2-", "--23"}, {"1,3", "-1-3"},
        {"3-1", "----"}, {"0x2", "--2-"}, {"-", "0123"},  {"1-2-3", {}},  {"1,,2", {}},
        {"a", {}},       {",", {}},       {"1-b", {}},    {"1,", {}},
    };
    for (const auto& [text, levels] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Levels(text), levels);
    }
}
}  // namespace
