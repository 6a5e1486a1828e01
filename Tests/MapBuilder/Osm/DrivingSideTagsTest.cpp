/*
 * Checks how a map gets its driving side, from single tags up to the whole extract. A boundary's
 * tags give a country with its side, a table of country codes answers where no side is tagged, and
 * the last step weighs countries, road tags, addresses and the map's own code against each other.
 * That last step also returns a reason in words, which shows which source decided.
 */
#include "MapBuilder/Osm/DrivingSideTags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace
{
using MapBuilder::CountrySide;
using MapBuilder::DrivingSides;
using MapBuilder::TagList;

TEST(DrivingSideTagsTest, ACountryBoundaryDrivesOnItsTaggedSideElseOnTheTablesSide)
{
    // A row needs an administrative boundary of admin_level 2 and a usable code to be a country:
    // level 4 with the code GB gives none, and neither does "G8". The code comes back in upper
    // case, so "ad" gives "AD". The row for FR shows that the tagged side beats the table, which
    // has France on the right.
    const struct
    {
        const char* what;
        TagList tags;
        std::optional<std::string> country;  // none: no country boundary
        bool leftHand;
    } cases[] = {
        {"Great Britain by the table",
         {{"type", "boundary"}, {"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1", "GB"}}, "GB", true},
        {"Monaco by the table",
         {{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1:alpha2", "MC"}}, "MC", false},
        {"Andorra, its code in lower case", {{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1", "ad"}},
         "AD", false},
        {"the boundary's own tag wins",
         {{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1", "FR"}, {"driving_side", "left"}}, "FR",
         true},
        {"a region is no country", {{"boundary", "administrative"}, {"admin_level", "4"}, {"ISO3166-1", "GB"}},
         std::nullopt, false},
        {"a country without its code", {{"boundary", "administrative"}, {"admin_level", "2"}, {"name", "Utopia"}},
         std::nullopt, false},
        {"a code that is none", {{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1", "G8"}},
         std::nullopt, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<CountrySide> country = MapBuilder::CountryOfBoundary(c.tags);
        // Stops this test on a mismatch, so that neither optional below is dereferenced while
        // empty.
        ASSERT_EQ(country.has_value(), c.country.has_value());
        if (country)
        {
            EXPECT_EQ(country->alpha2, *c.country);
            EXPECT_EQ(country->leftHand, c.leftHand);
        }
    }
}

TEST(DrivingSideTagsTest, TheTableKnowsLeftHandCountriesByEitherCode)
{
    for (const std::string_view code : {"GB", "gbr", "jp", "JPN", "ie", "AUS", "NZ", "in", "ZAF", "CY", "MT", "HK"})
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(MapBuilder::IsLeftHandCountry(code));
    }
    // The empty code and "osm" name no country and count as right-hand. "xgb" holds "gb" within
    // it, so a search for part of a code would fail here.
    for (const std::string_view code : {"MC", "mco", "AD", "aut", "deu", "FR", "US", "osm", "", "xgb"})
    {
        SCOPED_TRACE(code);
        EXPECT_FALSE(MapBuilder::IsLeftHandCountry(code));
    }
    EXPECT_EQ(MapBuilder::LeftHandByTag({{"driving_side", "left"}}), true);
    EXPECT_EQ(MapBuilder::LeftHandByTag({{"driving_side", "right"}}), false);
    // An unknown value gives no answer rather than the right-hand side, so the caller can still
    // turn to another source.
    EXPECT_EQ(MapBuilder::LeftHandByTag({{"driving_side", "middle"}}), std::nullopt);
    EXPECT_EQ(MapBuilder::LeftHandByTag({{"highway", "primary"}}), std::nullopt);
}

TEST(DrivingSideTagsTest, AMapDrivesOnTheSideOfItsCountryElseOfAllItsCountriesElseOfItsTaggedRoadsElseOfItsAddresses)
{
    // GB has no alpha-3 code of its own here, so the map code "gbr" can find it through the table
    // alone; IE carries "IRL" and is found by its tag.
    const CountrySide gb{"GB", "", true, false};
    const CountrySide ie{"IE", "IRL", true, false};
    const CountrySide fr{"FR", "FRA", false, false};
    const CountrySide mc{"MC", "MCO", false, false};
    const struct
    {
        const char* what;
        // Holds the countries, then the number of roads tagged left and right, then the addresses
        // counted by country. {{}, 3, 1} is thus no country, three roads left and one right: left
        // wins, with 4 roads in the reason.
        DrivingSides sides;
        const char* code;
        bool leftHand;
        const char* reason;
    } cases[] = {
        {"the code's country, by its alpha-3 tag", {{fr, ie}}, "irl", true, "from the boundary of IE"},
        {"the code's country, by the table's alpha-3", {{fr, gb}}, "gbr", true, "from the boundary of GB"},
        {"a right-hand code's country among left-hand ones", {{gb, mc, ie}}, "mco", false, "from the boundary of MC"},
        {"the side all countries share", {{fr, mc}}, "osm", false, "from the boundaries of its 2 countries"},
        {"countries that differ, and a code of none of them: the code", {{fr, gb}}, "ita", false,
         "by the map's code ita"},
        {"no boundary, roads tagged left", {{}, 3, 1}, "osm", true, "from the driving_side tags of 4 roads"},
        {"no boundary, roads that tie: the code", {{}, 2, 2}, "jpn", true, "by the map's code jpn"},
        {"no boundary, addresses mostly in Singapore", {{}, 0, 0, {{"SG", 14}, {"MY", 2}}}, "osm", true,
         "by the country SG of 14 of its 16 addresses"},
        {"no boundary, addresses of no country more than half", {{}, 0, 0, {{"SG", 2}, {"MY", 2}}}, "osm", false,
         "by the map's code osm"},
        {"no boundary, roads tagged before addresses", {{}, 0, 1, {{"SG", 14}}}, "osm", false,
         "from the driving_side tags of 1 roads"},
        {"nothing in the extract: the code", {}, "nzl", true, "by the map's code nzl"},
        {"nothing in the extract, a right-hand code", {}, "aut", false, "by the map's code aut"},
    };
    // The rows follow the order of precedence. A tie passes the decision on, as with 2 roads
    // against 2, and so do addresses without a country above half: SG has 14 of 16 and decides,
    // but 2 of 4 leaves it to the map's code.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MapBuilder::MapSide side = MapBuilder::MapDrivingSide(c.sides, c.code);
        EXPECT_EQ(side.leftHand, c.leftHand);
        EXPECT_EQ(side.reason, c.reason);
    }
}
}  // namespace
