/*
 * Writes road sign rules to roadsigns.xml in the skin folder, makes a CRoadSignSettings and checks
 * which rule a country code and road number get and what label comes out. Rule builds the input,
 * Ship puts it on disk, and Label reduces a match to a string that can be compared. A test that
 * needs rules calls Ship before it makes its settings object.
 */
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapWriter/Settings/RoadSignsXml.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapWriter::RoadSignRule;

RoadSignRule Rule(const std::string& official, const std::string& prefix, const std::string& shape = "WhiteRect")
{
    // The prefix comes first in RoadSignRule but second in this helper. Both are strings, so
    // swapping them would still compile and turn the rules round.
    return {prefix, official, "Black", {}, shape};
}

class RoadSignSettingsTest : public MorvaTest::FileLayerFixture
{
protected:
    // Writes "roadsigns.xml" where the settings look for it.
    void Ship(const MapWriter::RoadSigns& signs) const
    {
        const Root::CFilePath path =
            Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSkin, Root::CFilePath("roadsigns.xml"));
        WriteWritable(static_cast<const Root::CString&>(path).GetBuffer(), MapWriter::BuildRoadSignsXml(signs));
    }

    // The label of number in the country ("": the empty code), "-" when no rule matches.
    static std::string Label(const CRoadSignSettings& settings, const char* iso, const char* number)
    {
        const Library::CIso code = *iso ? Library::CIso(iso) : Library::CIso();
        const RoadSignMatchResult result = settings.Match(code, Root::CString(number));
        // The returned string copies the label's characters before result goes out of scope.
        return result.m_pRule ? result.m_label.GetBuffer() : "-";
    }
};

// The examples of the shield rules, one rule at a time as the default rule.
TEST_F(RoadSignSettingsTest, RulesRewriteThePrefixOfTheNumbersTheyTake)
{
    struct Case
    {
        const char* official;
        const char* prefix;
        const char* number;
        const char* label;
    };
    // "A|B|C" with "X|Y" has more alternatives than prefixes: C is the third, and C7 takes the
    // last prefix, giving Y7. "NONE" as prefix drops the letters, so E45 becomes 45. An empty
    // alternative, as in "A|", takes Q9, while a wholly empty pattern takes nothing.
    const Case cases[] = {
        {"A", "A", "A1", "A1"},    {"A", "A", "B1", "-"},       {"NONE", "NONE", "M25", "M25"},
        {"E", "NONE", "E45", "45"}, {"??", "??", "SS36", "SS36"}, {"A1|B", "X|Y", "AX5", "-"},
        {"A|B|C", "X|Y", "C7", "Y7"}, {"AB", "AB", "A", "-"},      {"A|", "", "Q9", "Q9"},
        {"", "", "K1", "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.official) + " / " + c.prefix + ": " + c.number);
        // The rule goes into the default list and the country list stays empty, so "gbr" can only
        // be served by the default.
        Ship({{Rule(c.official, c.prefix)}, {}});
        EXPECT_EQ(Label(CRoadSignSettings(), "gbr", c.number), c.label);
    }
}

// The code's own rules, then its country's, then the default ones; in the USA and Canada the label loses its
// trailing letters.
TEST_F(RoadSignSettingsTest, CodeThenCountryThenDefaultRules)
{
    MapWriter::RoadSigns signs;
    signs.defaultRules = {Rule("NONE", "NONE")};
    signs.rules["usa"] = {Rule("I", "I", "USAShield"), Rule("US", "US")};
    signs.rules["uca"] = {Rule("CA", "", "GreenERect")};
    signs.rules["deu"] = {{"A", "A", "White", {{"RECT", "Blue"}, {"ring", "Red"}}, "BlueRect"}};
    Ship(signs);
    const CRoadSignSettings settings;
    EXPECT_EQ(Label(settings, "usa", "I95E"), "I95");
    EXPECT_EQ(Label(settings, "usa", "95 N"), "95");
    // The empty prefix removes "CA" and the trailing " N" is cut, which leaves "1".
    EXPECT_EQ(Label(settings, "uca", "CA1 N"), "1");
    EXPECT_EQ(Label(settings, "uca", "I5 S"), "I5");
    // Outside the USA and Canada the ending stays. No "A" rule fits B95, so the default one takes
    // it.
    EXPECT_EQ(Label(settings, "deu", "B95 N"), "B95 N");

    const RoadSignMatchResult autobahn = settings.Match(Library::CIso("deu"), Root::CString("A1"));
    ASSERT_TRUE(autobahn.m_pRule);
    EXPECT_EQ(autobahn.m_pRule->m_shape, CRoadSignRule::ENumberShape::BlueRect);
    EXPECT_EQ(autobahn.m_pRule->m_eTextColor, ESignColor::White);
    ASSERT_EQ(autobahn.m_pRule->m_shapes.size(), 2u);
    EXPECT_TRUE(autobahn.m_pRule->m_shapes[0].IsRect());
    EXPECT_EQ(autobahn.m_pRule->m_shapes[0].GetIconColor(), ESignColor::Blue);
    // Shapes keep the order of the file; a name other than RECT is kept as the hash of its icon
    // name.
    EXPECT_FALSE(autobahn.m_pRule->m_shapes[1].IsRect());
    EXPECT_EQ(autobahn.m_pRule->m_shapes[1].GetIconHash(), Root::CString("ring").GetIntHash());
    EXPECT_EQ(settings.Match(Library::CIso("usa"), Root::CString("I5")).m_pRule->m_shape,
              CRoadSignRule::ENumberShape::USAShield);

    CLogCapture log;
    EXPECT_EQ(Label(settings, "", "A1"), "A1");
    EXPECT_EQ(log.Count("E Singpost iso code is empty - loading default rule !!"), 1u);
}

TEST_F(RoadSignSettingsTest, MissingOrUnreadableFileLeavesNoRules)
{
    // Nothing is shipped yet, so the first lookup runs without a file. The capture spans both
    // halves, which look for different messages.
    CLogCapture log;
    EXPECT_EQ(Label(CRoadSignSettings(), "deu", "A1"), "-");
    EXPECT_EQ(log.CountContaining("roadsigns.xml' file"), 1u);

    MapWriter::RoadSigns signs;
    signs.defaultRules = {Rule("NONE", "NONE")};
    // Another root element makes the file unreadable as settings. Its NONE rule would take A1, so
    // "-" shows that nothing was loaded from it.
    signs.element = "signs";
    Ship(signs);
    EXPECT_EQ(Label(CRoadSignSettings(), "deu", "A1"), "-");
    EXPECT_EQ(log.CountContaining("E Unable to read '"), 1u);
}
}  // namespace
