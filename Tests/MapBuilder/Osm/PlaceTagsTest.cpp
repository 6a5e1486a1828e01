/*
 * Checks how a place value and its capital tag together give a kind of place, or none for an
 * unlisted value.
 */
#include "MapBuilder/Osm/PlaceTags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace
{
using MapBuilder::EPlace;

TEST(PlaceTagsTest, PlaceValuesGiveTheirKindACapitalCityOrTownIsACapitalAndOtherValuesNone)
{
    // Capital "yes" or "2" lifts a city or town, while "4" leaves a town as it is and a village
    // stays a village.
    const struct
    {
        std::string_view place;
        std::string_view capital;
        std::optional<EPlace> kind;
    } cases[] = {
        {"city", "", EPlace::City},          {"city", "yes", EPlace::Capital},
        {"town", "2", EPlace::Capital},      {"town", "4", EPlace::Town},
        {"village", "yes", EPlace::Village}, {"neighbourhood", "", EPlace::Quarter},
        {"island", "", std::nullopt},        {"", "", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.place) + " " + std::string(c.capital));
        EXPECT_EQ(MapBuilder::PlaceOf(c.place, c.capital), c.kind);
    }
}
}  // namespace
