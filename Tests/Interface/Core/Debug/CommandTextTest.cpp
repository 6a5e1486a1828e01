// The remote command language's reading of a text against its reference, the ECMAScript patterns of the commands
// (std::regex, on texts short enough for its recursive matcher): each case's arguments as the reference gives them,
// and seeded texts of the characters that matter, on which both must agree.
#include "Core/Debug/RemoteCommands/CommandText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Morva::Debug::CommandForm;
using Morva::Debug::EArguments;
using Arguments = std::optional<std::vector<std::string>>;

// Matches the whole text, never a part of it, and returns the capture groups in order. No match is
// nullopt, while a match of a pattern without groups is an empty vector; the cases of GetMapGroups
// rely on that difference.
Arguments Reference(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_match(text, match, std::regex(pattern)))
        return std::nullopt;
    std::vector<std::string> groups;
    // Group 0 is the entire match, so the arguments start at 1.
    for (size_t i = 1; i < match.size(); ++i)
        groups.push_back(match[i].str());
    return groups;
}

// The list parser as its reference reads it: the brackets, the split at every comma, each piece's two forms.
std::vector<std::string> ReferenceList(const std::string& value)
{
    // Stays empty both for a text without brackets and for "[]", so callers can't tell the two
    // apart.
    std::vector<std::string> elements;
    // The dot matches no line terminator, so a newline or carriage return anywhere between the
    // brackets empties the whole list.
    const Arguments inside = Reference(value, R"(^\[(.*)\]$)");
    if (!inside)
        return elements;
    std::vector<std::string> pieces;
    std::string piece;
    // Quotes and braces don't shield a comma: [{lat:1, lng:2}] becomes the pieces "{lat:1" and "
    // lng:2}", and neither has a complete form.
    for (const char c : inside->front())
    {
        if (c != ',')
        {
            piece += c;
            continue;
        }
        pieces.push_back(piece);
        piece.clear();
    }
    // Empty pieces between two commas are kept here and fall out below, as neither form matches an
    // empty text.
    if (!piece.empty())
        pieces.push_back(piece);
    for (const std::string& each : pieces)
    {
        // Only word characters may stand before the first quote: id_1"mco" gives mco, but a blank
        // or a hyphen there drops the piece, which is why ["a", "b"] yields a alone. The group is
        // greedy and runs to the last quote, so "a"b"c" gives a"b"c.
        if (const Arguments quoted = Reference(each, R"re(\w*"(.*)")re"))
            elements.push_back(quoted->front());
        else if (const Arguments braced = Reference(each, R"((\{.*\}))"))
            elements.push_back(braced->front());
    }
    return elements;
}

// The key goes into the pattern unescaped, so it must hold no character special to a regular
// expression.
std::optional<std::string> ReferenceCoordinate(const std::string& element, const std::string& key)
{
    // The leading .* is greedy and backs up only as far as it must, so the last key with a number
    // after it wins: "lat:1 lat:2" gives 2, "lat:1 lat:x" gives 1. Unlike the dot, \s also takes a
    // newline, so "lat:\n7" gives 7 while "a\nlat:7" gives nothing.
    const Arguments found = Reference(element, ".*" + key + R"(\s*([+\-.0-9]+).*)");
    return found ? std::optional(found->front()) : std::nullopt;
}

// The form and the pattern must describe the same command, since both are held to the one expected
// result.
struct FormCase
{
    std::string text;
    CommandForm form;
    std::string pattern;
    Arguments expected;
};

TEST(CommandTextTest, CommandsMatchTheirFormsAsTheirPatterns)
{
    const CommandForm zoom{"MapView", "SetZoom", EArguments::One};
    const CommandForm position{"MapView", "SetPosition", EArguments::Two};
    const CommandForm install{"MapLoader", "InstallMapPackage", EArguments::Quoted};
    const CommandForm groups{"MapLoader", "GetMapGroups", EArguments::None};
    // The dot between the names is unescaped and stands for any one character but a line
    // terminator: "MapView-SetZoom(14);" is taken, "MapView..SetZoom(14);" is not.
    const std::string zoomPattern = R"(^MapView.SetZoom\((.*)\);$)";
    // The first group is greedy, so the split is at the last comma: 1,2,3 gives "1,2" and "3".
    const std::string positionPattern = R"(^MapView.SetPosition\((.*),(.*)\);$)";
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would end a plain one.
    const std::string installPattern = R"re(^MapLoader.InstallMapPackage\("(.*)"\);$)re";
    const std::string groupsPattern = R"(^MapLoader.GetMapGroups\(\);$)";
    using V = std::vector<std::string>;
    const FormCase cases[] = {
        {"MapView.SetZoom(14);", zoom, zoomPattern, V{"14"}},
        {"MapView-SetZoom(14);", zoom, zoomPattern, V{"14"}},
        {"MapViewxSetZoom();", zoom, zoomPattern, V{""}},
        {"MapView.SetZoom(a);b);", zoom, zoomPattern, V{"a);b"}},
        {"MapView.SetZoom(14)", zoom, zoomPattern, std::nullopt},
        {"MapView.SetZoom(14); ", zoom, zoomPattern, std::nullopt},
        {" MapView.SetZoom(14);", zoom, zoomPattern, std::nullopt},
        {"MapView..SetZoom(14);", zoom, zoomPattern, std::nullopt},
        {"MapView\nSetZoom(14);", zoom, zoomPattern, std::nullopt},
        {"MapView.SetZoom(1\r4);", zoom, zoomPattern, std::nullopt},
        {"mapview.setzoom(14);", zoom, zoomPattern, std::nullopt},
        {"MapView.SetZoom(14;", zoom, zoomPattern, std::nullopt},
        {"MapView.SetPosition(43.7,7.4);", position, positionPattern, V{"43.7", "7.4"}},
        {"MapView.SetPosition(1,2,3);", position, positionPattern, V{"1,2", "3"}},
        {"MapView.SetPosition(,);", position, positionPattern, V{"", ""}},
        {"MapView.SetPosition(43.7);", position, positionPattern, std::nullopt},
        {R"(MapLoader.InstallMapPackage("mco");)", install, installPattern, V{"mco"}},
        {R"(MapLoader.InstallMapPackage("");)", install, installPattern, V{""}},
        {R"(MapLoader.InstallMapPackage(""");)", install, installPattern, V{"\""}},
        {R"(MapLoader.InstallMapPackage(");)", install, installPattern, std::nullopt},
        {R"(MapLoader.InstallMapPackage(mco);)", install, installPattern, std::nullopt},
        {"MapLoader.GetMapGroups();", groups, groupsPattern, V{}},
        {"MapLoader.GetMapGroups( );", groups, groupsPattern, std::nullopt},
    };
    for (const FormCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Morva::Debug::MatchCommand(c.text, c.form), c.expected);
        EXPECT_EQ(Reference(c.text, c.pattern), c.expected);
    }
}

TEST(CommandTextTest, ListsSplitAtEveryComma)
{
    using V = std::vector<std::string>;
    const std::pair<std::string, V> cases[] = {
        {R"(["a","b"])", V{"a", "b"}},
        {R"(["a", "b"])", V{"a"}},
        {R"([{lat:1 lng:2},{lat:3 lng:4}])", V{"{lat:1 lng:2}", "{lat:3 lng:4}"}},
        {R"([{lat:1, lng:2}])", V{}},
        {R"(["a"b"c"])", V{"a\"b\"c"}},
        {R"([id_1"mco"])", V{"mco"}},
        {R"([-"mco"])", V{}},
        {R"([""])", V{""}},
        {R"([","])", V{}},
        {R"(["a",,"b",])", V{"a", "b"}},
        {"[]", V{}},
        {R"("a","b")", V{}},
        {"[\"a\n\"]", V{}},
    };
    for (const auto& [value, expected] : cases)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(Morva::Debug::ListArgument(value), expected);
        EXPECT_EQ(ReferenceList(value), expected);
    }
}

TEST(CommandTextTest, ACoordinateIsTheNumberAfterTheLastKey)
{
    // The number is a run of signs, dots and digits, not a checked value: "1.2.3x" gives 1.2.3,
    // and "-1.5e3" stops before the e.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"lat:43.7384 lng:7.4246", "43.7384"},
        {"lat: \t-1.5e3", "-1.5"},
        {"lat:1 lat:2", "2"},
        {"lat:1 lat:x", "1"},
        {"lat:1.2.3x", "1.2.3"},
        {"{lat:+5}", "+5"},
        {"lat:", std::nullopt},
        {"latitude:5", std::nullopt},
        {"lat:\n7", "7"},
        {"a\nlat:7", std::nullopt},
        {"lat:7\n", std::nullopt},
        {"lat:1 lat:2\n", std::nullopt},
    };
    for (const auto& [element, expected] : cases)
    {
        SCOPED_TRACE(element);
        EXPECT_EQ(Morva::Debug::CoordinateAfter(element, "lat:"), expected);
        EXPECT_EQ(ReferenceCoordinate(element, "lat:"), expected);
    }
}

// Texts of the characters the forms turn on, at random: the reading and the patterns agree on every one.
TEST(CommandTextTest, SeededTextsReadAsThePatternsReadThem)
{
    // A fixed seed, so with a given standard library a failing text comes up again on the next
    // run.
    std::mt19937 random(20260103);
    // Holds the letters and the colon of "lng:", so the key of the coordinate check can arise by
    // chance.
    const std::string alphabet = "[]{}\",;()._a1 \n\r:+-latng";
    const auto text = [&](size_t longest)
    {
        std::string made;
        for (size_t n = std::uniform_int_distribution<size_t>(0, longest)(random); n > 0; --n)
            made += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        return made;
    };
    // Purely random texts would hardly ever form a command; these ends make near misses and full
    // matches common.
    const std::string fronts[] = {"", "MapView.SetPosition(", "MapView_SetPosition(", "MapView.SetPosition", "["};
    const std::string backs[] = {"", ");", ")", "]", ";"};
    const CommandForm position{"MapView", "SetPosition", EArguments::Two};
    for (int run = 0; run < 2000; ++run)
    {
        // Run modulo 5 picks the front and run / 5 the back, so the 25 pairs come up 80 times each
        // in 2000 runs. Run 19 takes front 4 and back 3, a text in square brackets for the list
        // check.
        const std::string command = fronts[run % 5] + text(10) + backs[(run / 5) % 5];
        // Printed escaped, so that line breaks in the text show up in the trace.
        SCOPED_TRACE(testing::PrintToString(command));
        ASSERT_EQ(Morva::Debug::MatchCommand(command, position),
                  Reference(command, R"(^MapView.SetPosition\((.*),(.*)\);$)"));
        ASSERT_EQ(Morva::Debug::ListArgument(command), ReferenceList(command));
        const std::string element = text(14);
        ASSERT_EQ(Morva::Debug::CoordinateAfter(element, "lng:"), ReferenceCoordinate(element, "lng:"));
    }
}

TEST(CommandTextTest, NumbersAreTheDecimalNumberATextBeginsWith)
{
    // The longest valid beginning counts: "1e" is 1 and "0x10" is 0, as hexadecimal isn't read.
    // The words inf and nan are refused, and so is 1e999, which doesn't become an infinity.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"14", 14.0},          {" \t14.5km", 14.5},   {"-0.25", -0.25},
        {"+3", 3.0},           {".5", 0.5},           {"5.", 5.0},
        {"1e3", 1000.0},       {"1e", 1.0},           {"2E-2x", 0.02},
        {"0x10", 0.0},         {"", std::nullopt},    {"abc", std::nullopt},
        {"-", std::nullopt},   {".", std::nullopt},   {"+-1", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Morva::Debug::DoubleArgument(text), expected);
        // Within a float's range the single reading must equal the double rounded to float, and it
        // must fail wherever the double does.
        const std::optional<float> single = Morva::Debug::SingleArgument(text);
        EXPECT_EQ(single, expected ? std::optional(static_cast<float>(*expected)) : std::nullopt);
    }
    // Beyond a float's range, not a double's.
    EXPECT_EQ(Morva::Debug::SingleArgument("1e300"), std::nullopt);
    EXPECT_EQ(Morva::Debug::DoubleArgument("1e300"), 1e300);
}
}  // namespace
