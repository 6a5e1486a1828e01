/*
 * Checks how the tags of a point of interest become its category, names, brand and details. The
 * first test covers the category and the list of tags left unmapped; the second passes one mixed
 * tag list and compares the order and content of the texts. Both go through the same mapping call.
 */
#include "MapBuilder/Osm/PoiTags.h"

#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "MapReader/Source/PoiTypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
using MapReader::EPoiAttribute;
using MapReader::EPoiType;
using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

// Details carry their attribute as a plain byte, so the enum is cast to compare with them.
constexpr uint8_t Attribute(EPoiAttribute attribute)
{
    return static_cast<uint8_t>(attribute);
}

TEST(PoiTagsTest, TagsGiveTheirCategoryAndUnmappedValuesOfPoiKeysAreSkipped)
{
    // Unmapped tags are reported just when no category was found: amenity=bench is listed beside
    // shop=kiosk, but not beside shop=bakery, which gives one. The tag that decides need not come
    // first, as the museum after a name shows.
    const struct
    {
        Tags tags;
        std::optional<EPoiType> category;
        std::vector<std::string> skipped;
    } cases[] = {
        {{{"amenity", "pharmacy"}}, EPoiType::Pharmacy, {}},
        {{{"name", "X"}, {"tourism", "museum"}}, EPoiType::Museum, {}},
        {{{"shop", "bakery"}, {"amenity", "bench"}}, EPoiType::Pastry_and_Sweets, {}},
        {{{"highway", "bus_stop"}}, EPoiType::Public_Transport_Stop, {}},
        {{{"highway", "rest_area"}, {"name", "Aire de Beausoleil"}}, EPoiType::Rest_Area, {}},
        {{{"highway", "services"}}, EPoiType::Rest_Area, {}},
        {{{"amenity", "bench"}, {"shop", "kiosk"}}, std::nullopt, {"amenity=bench", "shop=kiosk"}},
        // Keys that mostly tag what is no POI are not counted.
        {{{"highway", "crossing"}, {"natural", "tree"}}, std::nullopt, {}},
        {{}, std::nullopt, {}},
    };
    for (const auto& c : cases)
    {
        // front() on an empty list is undefined, and one row has no tags.
        SCOPED_TRACE(c.tags.empty() ? std::string("no tags") : std::string(c.tags.front().second));
        const MapBuilder::MappedPoi poi = MapBuilder::MapPoiTags(c.tags);
        // The mapping returns the category as a number, so the expected enum is converted, and an
        // absent one stays absent.
        EXPECT_EQ(poi.category,
                  c.category ? std::optional<uint16_t>(static_cast<uint16_t>(*c.category)) : std::nullopt);
        EXPECT_EQ(poi.skipped, c.skipped);
    }
}

TEST(PoiTagsTest, NamesComePlainFirstThenByLanguageWithBrandAndDetails)
{
    // The tags are deliberately out of order, so the results below can't simply follow the input.
    const MapBuilder::MappedPoi poi = MapBuilder::MapPoiTags({{"name:it", "Museo"},
                                                              {"opening_hours", "Mo-Su 10:00-18:00"},
                                                              {"amenity", "restaurant"},
                                                              {"name:en", "Museum"},
                                                              {"name", "Musée"},
                                                              {"name:xx", "unknown language"},
                                                              {"name:de", ""},
                                                              {"brand", "Chain"},
                                                              {"phone", "+377 93 15 36 00"},
                                                              {"website", "https://example.mc"},
                                                              {"addr:street", "Avenue"}});
    // The plain name gets the code "und" and comes first though it is tagged after two others;
    // "en" and "it" become three-letter codes. The unknown language "xx" and the empty German name
    // are dropped.
    EXPECT_EQ(poi.names, (std::vector<MapBuilder::Name>{{"und", "Musée"}, {"eng", "Museum"}, {"ita", "Museo"}}));
    EXPECT_EQ(poi.brand, "Chain");
    // The details have an order of their own: the opening hours are tagged first but come last.
    // The street is not among them.
    EXPECT_EQ(poi.details, (std::vector<std::pair<uint8_t, std::string>>{
                               {Attribute(EPoiAttribute::Phone), "+377 93 15 36 00"},
                               {Attribute(EPoiAttribute::Url), "https://example.mc"},
                               {Attribute(EPoiAttribute::OpenHours), "Mo-Su 10:00-18:00"}}));
}
}  // namespace
