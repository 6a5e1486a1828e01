/*
 * Checks row by row that IsUrbanArea goes by the values of landuse and place.
 */
#include "MapBuilder/Osm/UrbanTags.h"

#include <gtest/gtest.h>

namespace
{
TEST(UrbanTagsTest, LandForLivingTradeOrIndustryAndSettlementsAreBuiltUpOtherAreasAreNot)
{
    const struct
    {
        MapBuilder::TagList tags;
        // One matching tag is enough, wherever it stands in the list, as place=suburb after
        // type=boundary shows. The word "residential" counts as a value of landuse, not as a key.
        bool urban;
    } cases[] = {
        {{{"landuse", "residential"}}, true},
        {{{"landuse", "retail"}, {"name", "Fontvieille"}}, true},
        {{{"landuse", "industrial"}}, true},
        {{{"landuse", "commercial"}}, true},
        {{{"place", "town"}}, true},
        {{{"type", "boundary"}, {"place", "suburb"}}, true},
        {{{"landuse", "forest"}}, false},
        {{{"place", "islet"}}, false},
        {{{"place", "locality"}}, false},
        {{{"residential", "urban"}}, false},
        {{}, false},
    };
    for (const auto& c : cases)
    {
        // The row without tags needs its own label, since tags[0] would read past the end of an
        // empty list.
        SCOPED_TRACE(c.tags.empty() ? "no tags" : std::string(c.tags[0].first) + "=" + std::string(c.tags[0].second));
        EXPECT_EQ(MapBuilder::IsUrbanArea(c.tags), c.urban);
    }
}
}  // namespace
