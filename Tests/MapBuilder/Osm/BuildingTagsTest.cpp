/*
 * Feeds tables of tag lists to BuildingOf and checks the height, the reported problem and the type
 * it returns. Each row is traced by one of its tags, so a failure names the row. A bad height or
 * level count costs the building its height, not its existence; only the building tag decides
 * whether there is one.
 */
#include "MapBuilder/Osm/BuildingTags.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

// A level counts as 300 centimetres, so 2.5 levels give 750. A usable height wins over the levels:
// 30 with 4 levels gives 3000, not 1200. An unusable one falls back to them but is still reported:
// "tall" with 3 levels gives 900 and a problem.
TEST(BuildingTagsTest, HeightsFromTheHeightTagElseTheLevelsBadValuesRefusedWithTheirReason)
{
    const struct
    {
        Tags tags;
        std::optional<uint32_t> height;  // centimetres
        const char* problem;             // a part of the reason; empty for none
    } cases[] = {
        {{{"building", "yes"}, {"height", "12"}}, 1200, ""},
        {{{"building", "yes"}, {"height", "12 m"}}, 1200, ""},
        {{{"building", "yes"}, {"height", "12.5m"}}, 1250, ""},
        {{{"building", "yes"}, {"height", " 7.25 "}}, 725, ""},
        {{{"building", "yes"}, {"building:levels", "4"}}, 1200, ""},
        {{{"building", "yes"}, {"building:levels", "2.5"}}, 750, ""},
        {{{"building", "yes"}, {"height", "30"}, {"building:levels", "4"}}, 3000, ""},
        {{{"building", "yes"}}, std::nullopt, ""},
        {{{"building", "yes"}, {"height", "tall"}}, std::nullopt, "height \"tall\""},
        {{{"building", "yes"}, {"height", "40 ft"}}, std::nullopt, "height \"40 ft\""},
        {{{"building", "yes"}, {"height", "-3"}}, std::nullopt, "height \"-3\""},
        {{{"building", "yes"}, {"height", "0"}}, std::nullopt, "height \"0\""},
        {{{"building", "yes"}, {"height", "1e9"}}, std::nullopt, "height \"1e9\""},
        {{{"building", "yes"}, {"height", "nan"}}, std::nullopt, "height \"nan\""},
        {{{"building", "yes"}, {"height", ""}}, std::nullopt, "height \"\""},
        {{{"building", "yes"}, {"height", "12;15"}}, std::nullopt, "height \"12;15\""},
        {{{"building", "yes"}, {"height", "tall"}, {"building:levels", "3"}}, 900, "height \"tall\""},
        {{{"building", "yes"}, {"building:levels", "many"}}, std::nullopt, "building:levels \"many\""},
        {{{"building", "yes"}, {"building:levels", "0"}}, std::nullopt, "building:levels \"0\""},
        {{{"building", "yes"}, {"building:levels", "1000"}}, std::nullopt, "building:levels \"1000\""},
    };
    for (const auto& c : cases)
    {
        // The last tag is the one that differs between most rows; the first is the same
        // building=yes throughout.
        SCOPED_TRACE(std::string(c.tags.back().first) + "=" + std::string(c.tags.back().second));
        const std::optional<MapBuilder::BuildingTags> building = MapBuilder::BuildingOf(c.tags);
        // Must stop the test here, as the lines below dereference the result.
        ASSERT_TRUE(building.has_value());
        EXPECT_EQ(building->height, c.height);
        // An empty reason needs its own exact check, because find with an empty string succeeds in
        // any text and would let an unexpected problem pass.
        if (*c.problem == '\0')
        {
            EXPECT_EQ(building->problem, "");
        }
        else
        {
            EXPECT_NE(building->problem.find(c.problem), std::string::npos) << building->problem;
        }
    }
}

TEST(BuildingTagsTest, TypesFromTheBuildingValueAndNoBuildingForNoOrNone)
{
    const struct
    {
        Tags tags;
        // No value means that BuildingOf must return no building, which differs from type 0, given
        // for both "yes" and "house".
        std::optional<uint8_t> type;
    } cases[] = {
        {{{"building", "yes"}}, 0},
        {{{"building", "house"}}, 0},
        {{{"building", "hotel"}}, 9},
        {{{"building", "church"}}, 15},
        {{{"building", "school"}}, 18},
        {{{"building", "retail"}}, 4},
        {{{"building", "hospital"}}, 8},
        {{{"building", "garages"}}, 13},
        {{{"building", "train_station"}}, 17},
        {{{"building", "no"}}, std::nullopt},
        {{{"landuse", "residential"}}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.tags[0].first) + "=" + std::string(c.tags[0].second));
        const std::optional<MapBuilder::BuildingTags> building = MapBuilder::BuildingOf(c.tags);
        // Once both sides agree, a building implies an expected type, so *c.type below is only
        // read when it is set.
        ASSERT_EQ(building.has_value(), c.type.has_value());
        if (building)
        {
            EXPECT_EQ(building->type, *c.type);
        }
    }
}
}  // namespace
