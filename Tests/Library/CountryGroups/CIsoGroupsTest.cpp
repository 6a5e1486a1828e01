/*
 * Pins the table that ties country codes to named groups, from both directions: the groups of a
 * code, and the codes of a group. The region tests for America, Europe and Australia are checked
 * beside the group lists, since they follow narrower rules than the group names suggest. Totals
 * over the whole table make an unintended change show up even in groups that no case names.
 */
#include "Library/Source/CountryGroups/CIsoGroups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Library::CIso;
using Library::CIsoGroups;

namespace
{
// Copies the names into std::string, which the test framework can compare and print. The order is
// kept, so the comparison below also fixes the order in which IsoToGroup lists the groups.
std::vector<std::string> GroupsOf(const char* code)
{
    std::vector<std::string> names;
    for (const Root::CString& name : CIsoGroups::IsoToGroup(CIso(code)))
        names.emplace_back(name.GetBuffer());
    return names;
}
}  // namespace

TEST(CIsoGroups, GroupsOfACodeAndRegionTests)
{
    struct Case
    {
        const char* code;
        std::vector<std::string> groups;
        bool america;
        bool europe;
        bool australia;
    };
    // Expected groups stand in alphabetical order. In these rows the America flag goes with the
    // USA group, not with AMERICA: "mex" is in AMERICA and still false, while "cot" is only in USA
    // and true. Europe goes with EASTEUR, EXTEUR or WESTEUR. A code without an entry, such as
    // "xyz", has no groups and fails all three region tests.
    const Case cases[] = {
        {"uga", {"AMERICA", "NAMERICA", "USA", "WORLD"}, true, false, false},
        {"umi", {"AMERICA", "NAMERICA", "USA", "WORLD"}, true, false, false},
        {"uvi", {"AMERICA", "NAMERICA", "USA", "WORLD"}, true, false, false},
        {"upr", {"AMERICA", "NAMERICA", "USA"}, true, false, false},
        {"usa", {"NAMERICA", "USA", "WORLD"}, true, false, false},
        {"cot", {"USA"}, true, false, false},
        {"cyt", {"USA"}, true, false, false},
        {"can", {"AMERICA", "USA", "WORLD"}, true, false, false},
        {"mex", {"AMERICA", "SAMERICA", "WORLD"}, false, false, false},
        {"bra", {"AMERICA", "SAMERICA", "WORLD"}, false, false, false},
        {"arg", {"AMERICA", "SAMERICA", "WORLD"}, false, false, false},
        {"rus", {"ASIA", "EASIA", "EASTEUR", "RUSSIA", "WORLD"}, false, true, false},
        {"tur", {"ASIA", "EASTEUR", "EXTEUR", "TURKEY", "WORLD"}, false, true, false},
        {"isl", {"EXTEUR", "WORLD"}, false, true, false},
        {"mlt", {"EXTEUR", "ITALY", "WESTEUR", "WORLD"}, false, true, false},
        {"deu", {"EXTEUR", "GERMANY", "WESTEUR", "WORLD"}, false, true, false},
        {"svn", {"ALPENCOUNTRIES", "EASTEUR", "EXTEUR", "WORLD"}, false, true, false},
        {"nzl", {"APAC", "AUSTRALIA", "WORLD"}, false, false, true},
        {"aus", {"AUSTRALIA", "WORLD"}, false, false, true},
        {"ind", {"ASIA", "WORLD"}, false, false, false},
        {"i05", {"INDIA"}, false, false, false},
        {"tib", {"WORLD"}, false, false, false},
        {"gse", {"WORLD"}, false, false, false},
        {"ant", {"WORLD"}, false, false, false},
        {"cam", {"SEA"}, false, false, false},
        {"mya", {"SEA"}, false, false, false},
        {"are", {"ASIA", "MIDLEEAST", "WORLD"}, false, false, false},
        {"xyz", {}, false, false, false},
        {"usa01", {}, false, false, false},  // a subdivision number makes another code
        {"deu05", {}, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GroupsOf(c.code), c.groups);
        EXPECT_EQ(CIsoGroups::IsMapAmerica(CIso(c.code)), c.america);
        EXPECT_EQ(CIsoGroups::IsMapEurope(CIso(c.code)), c.europe);
        EXPECT_EQ(CIsoGroups::IsMapAustralia(CIso(c.code)), c.australia);
    }
}

TEST(CIsoGroups, MembershipAndLists)
{
    EXPECT_TRUE(CIsoGroups::IsPartOfGroup("WORLD", CIso("isl")));
    EXPECT_TRUE(CIsoGroups::IsPartOfGroup("ITALY", CIso("mlt")));
    // The country code is not a member of the group of that name; "i05" in the table above is.
    EXPECT_FALSE(CIsoGroups::IsPartOfGroup("INDIA", CIso("ind")));
    EXPECT_FALSE(CIsoGroups::IsPartOfGroup("WORLD", CIso("usa01")));
    // Group names are matched with their case.
    EXPECT_FALSE(CIsoGroups::IsPartOfGroup("world", CIso("isl")));

    // These sizes change with any edit of the table and have to be updated along with it, as does
    // the sum below.
    EXPECT_EQ(CIsoGroups::GetIsoList("WORLD").size(), 251u);
    EXPECT_EQ(CIsoGroups::GetIsoList("USA").size(), 68u);
    // Vectors compare in order, so this also pins the sequence bel, nld, lux, which is not
    // alphabetical.
    const std::vector<CIso> benelux{CIso("bel"), CIso("nld"), CIso("lux")};
    EXPECT_EQ(CIsoGroups::GetIsoList("BENELUX"), benelux);

    // The group is known under this spelling only; callers have to use it as it stands.
    EXPECT_TRUE(CIsoGroups::IsGroup("MIDLEEAST"));
    EXPECT_FALSE(CIsoGroups::IsGroup("MIDDLEEAST"));
    EXPECT_FALSE(CIsoGroups::IsGroup("exteur"));

    // The entry put in beforehand shows that the list is replaced: appending would give 35 names.
    std::vector<Root::CString> names{"left over"};
    CIsoGroups::GetGroupsList(names);
    EXPECT_EQ(names.size(), 34u);
    // A set drops duplicates, so an equal size means that no name is listed twice.
    EXPECT_EQ(std::set<Root::CString>(names.begin(), names.end()).size(), 34u);
    size_t listed = 0;
    for (const Root::CString& name : names)
        listed += CIsoGroups::GetIsoList(name).size();
    // A code counts once for each list it appears in, so the sum is far above the 251 of WORLD.
    EXPECT_EQ(listed, 752u);
}

// The queries run before the names are counted on purpose. A lookup that creates missing entries,
// as operator[] of std::map does, would leave a 35th group behind.
TEST(CIsoGroups, AskingForAnUnknownGroupChangesNothing)
{
    EXPECT_TRUE(CIsoGroups::GetIsoList("NOSUCHGROUP").empty());
    EXPECT_FALSE(CIsoGroups::IsGroup("NOSUCHGROUP"));
    EXPECT_FALSE(CIsoGroups::IsPartOfGroup("NOSUCHGROUP", CIso("usa")));
    std::vector<Root::CString> names;
    CIsoGroups::GetGroupsList(names);
    EXPECT_EQ(names.size(), 34u);
}
