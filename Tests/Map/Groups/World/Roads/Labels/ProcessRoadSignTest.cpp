/*
 * Checks how a road's number string becomes shield records. ProcessRoadSign splits the string at
 * the bars, looks each token up in the caller's vector by number and country, appends a record
 * when there is none, and returns one index per token. The vector is the state shared between
 * calls, so indices returned earlier must stay valid as it grows. The last test leaves the
 * splitting aside and follows the type, positions and area of a single record as positions are
 * added and another record is merged in.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesSplitting.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Map::CRoadType;

// official is the start a number must have for the rule to apply, and prefix is what the shield
// shows in its place: with "" and "N", N7 shows as 7. PostDeserialize comes after the fields are
// filled, as it would after loading.
CRoadSignRule Rule(const char* prefix, const char* official)
{
    CRoadSignRule rule;
    rule.m_prefix = Root::CString(prefix);
    rule.m_official = Root::CString(official);
    rule.PostDeserialize();
    return rule;
}

// France's motorways "A…" keep their number, its national roads "N…" show it without the letter; Germany's "B…"
// keep theirs; no default rule.
CRoadSignSettings::Ptr Settings()
{
    // Both containers are cleared first, so that the tests depend on these rules alone, whatever a
    // new object starts with.
    auto settings = std::make_shared<CRoadSignSettings>();
    settings->m_defaultRules.clear();
    settings->m_rules.clear();
    settings->m_rules[Library::CIso("fra")] = {Rule("A", "A"), Rule("", "N")};
    settings->m_rules[Library::CIso("deu")] = {Rule("B", "B")};
    settings->PostDeserialize();
    return settings;
}

// The parts of a record the tests compare: the text shown, the key it is found by (number followed
// by country) and whether a rule applied.
struct Shield
{
    std::string text;
    std::string key;
    bool ruled;
};

std::vector<Shield> Shields(const std::vector<Map::CRoadSignData>& signs)
{
    std::vector<Shield> shields;
    for (const Map::CRoadSignData& sign : signs)
        shields.push_back({sign.GetText().GetText().GetBuffer(), sign.GetKey().GetText().GetBuffer(),
                           sign.GetRule() != nullptr});
    return shields;
}

// Lets EXPECT_EQ compare whole vectors of shields.
bool operator==(const Shield& a, const Shield& b)
{
    return a.text == b.text && a.key == b.key && a.ruled == b.ruled;
}

// GoogleTest finds this by argument-dependent lookup and prints readable shields on a failure
// instead of raw bytes.
void PrintTo(const Shield& shield, std::ostream* out)
{
    *out << "{" << shield.text << ", " << shield.key << ", " << shield.ruled << "}";
}

TEST(ProcessRoadSignTest, TokensNameTheirRecordsInOrderAndMakeTheMissingOnesWithTheirCountrysRule)
{
    // A number without a rule still gets a record, with an empty text, and logs nothing. Under
    // "wcl" each token carries its own country: deu-B7 becomes B7 with key B7deu, while a
    // malformed token is kept whole under wcl without a rule and logged. Two failures produce
    // neither record nor index: a string that is not UTF-8 (0xFF never occurs in it) and a shield
    // text over 20 characters.
    const struct Case
    {
        const char* what;
        const char* iso;
        const char* numbers;
        std::vector<std::ptrdiff_t> positions;
        std::vector<Shield> shields;
        std::string logged;  // a part of the one line logged, or none
    } cases[] = {
        {"one ruled number", "fra", "A8", {0}, {{"A8", "A8fra", true}}, ""},
        {"a number no rule takes", "fra", "D6007", {0}, {{"", "D6007fra", false}}, ""},
        {"the same number twice", "fra", "A8|A8", {0, 0}, {{"A8", "A8fra", true}}, ""},
        {"a trailing bar makes an empty token", "fra", "A8|", {0, 1},
         {{"A8", "A8fra", true}, {"", "fra", false}}, ""},
        {"no numbers", "fra", "", {}, {}, ""},
        {"wcl: each number in its country", "wcl", "deu-B7|fra-A8", {0, 1},
         {{"B7", "B7deu", true}, {"A8", "A8fra", true}}, ""},
        {"wcl: four characters", "wcl", "deu-", {0}, {{"", "deu-wcl", false}}, "Expected ISO-NAME"},
        {"wcl: no dash", "wcl", "deuXB7", {0}, {{"", "deuXB7wcl", false}}, "Expected ISO-NAME"},
        {"wcl: no country", "wcl", "d!u-B7", {0}, {{"", "d!u-B7wcl", false}}, "Expected ISO-NAME"},
        {"not UTF-8", "fra", "A\xff", {}, {}, "Invalid road sign string"},
        {"a shield of 20 characters", "fra", "A1234567890123456789", {0},
         {{"A1234567890123456789", "A1234567890123456789fra", true}}, ""},
        {"a shield of 21 characters", "fra", "A12345678901234567890", {}, {},
         "No road sign rule defined for: \"A12345678901234567890\""},
    };
    const CRoadSignSettings::Ptr settings = Settings();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the lines of earlier cases out of the count.
        CLogCapture log;
        std::vector<Map::CRoadSignData> signs;
        EXPECT_EQ(Map::ProcessRoadSign(signs, CRoadType::RtMajor, Root::CString(c.numbers), Library::CIso(c.iso),
                                       settings),
                  c.positions);
        EXPECT_EQ(Shields(signs), c.shields);
        if (c.logged.empty())
            EXPECT_TRUE(log.Lines().empty());
        else
            EXPECT_EQ(log.CountContaining(c.logged), 1u);
    }
}

// A record is found again by its number in its country, whatever text its rule made: a second D1 (no rule) is the
// first one's, and a road "7" is not the shield "7" that N7 shows.
TEST(ProcessRoadSignTest, ARecordIsFoundAgainByItsNumberAndCountry)
{
    const CRoadSignSettings::Ptr settings = Settings();
    std::vector<Map::CRoadSignData> signs;
    EXPECT_EQ(Map::ProcessRoadSign(signs, CRoadType::RtMajor, Root::CString("N7|D1"), Library::CIso("fra"), settings),
              (std::vector<std::ptrdiff_t>{0, 1}));
    // The road type differs from the first call, yet D1 and N7 are found again: the type is no
    // part of a record's identity. Only 7 is new and is appended at index 2.
    EXPECT_EQ(Map::ProcessRoadSign(signs, CRoadType::RtLocal, Root::CString("7|D1|N7"), Library::CIso("fra"), settings),
              (std::vector<std::ptrdiff_t>{2, 1, 0}));
    EXPECT_EQ(Shields(signs), (std::vector<Shield>{{"7", "N7fra", true}, {"", "D1fra", false}, {"", "7fra", false}}));
    // The same number in another country is another record, D1 with deu instead of fra.
    EXPECT_EQ(Map::ProcessRoadSign(signs, CRoadType::RtLocal, Root::CString("D1"), Library::CIso("deu"), settings),
              std::vector<std::ptrdiff_t>{3});
}

TEST(RoadSignDataTest, TheLeastImportantTypeAndEveryPositionAreKept)
{
    // A larger enum value is a less important type, and the largest one seen wins: the motorway
    // leaves RtLocal in place, RtOther replaces it and RtRailway replaces that. The area is
    // invalid until the first position arrives.
    Map::CRoadSignData sign(Root::CString("A8"), Root::CStringHashKey("A8"), CRoadType::RtLocal, nullptr,
                            Library::CIso("fra"));
    EXPECT_FALSE(sign.GetArea().IsValid());
    sign.AddPositions(CRoadType::RtMotorway, {{10, 20}, {30, 5}});
    EXPECT_EQ(sign.GetType(), CRoadType::RtLocal);
    sign.AddPositions(CRoadType::RtOther, {{15, 40}});
    EXPECT_EQ(sign.GetType(), CRoadType::RtOther);
    // The rectangle is left, top, right, bottom with the top as the largest y: x runs from 10 to
    // 30 and y from 5 to 40.
    EXPECT_EQ(sign.GetArea(), Library::LONGRECT(10, 40, 30, 5));

    Map::CRoadSignData other(Root::CString("A8"), Root::CStringHashKey("A8"), CRoadType::RtRailway, nullptr,
                             Library::CIso("fra"));
    other.AddPositions(CRoadType::RtMotorway, {{50, 0}});
    // The merged record's positions go behind the existing three, so its point is at index 3, and
    // (50, 0) stretches the area to the right and down. The moved-from record is not read again.
    sign.Merge(std::move(other));
    EXPECT_EQ(sign.GetType(), CRoadType::RtRailway);
    ASSERT_EQ(sign.GetPositions().size(), 4u);
    EXPECT_EQ(sign.GetPositions()[3].GetPosition(), Library::LONGPOSITION(50, 0));
    EXPECT_EQ(sign.GetArea(), Library::LONGRECT(10, 40, 50, 0));
}
}  // namespace
