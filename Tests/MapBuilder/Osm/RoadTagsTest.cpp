#include "MapBuilder/Osm/RoadTags.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
using MapBuilder::EDirection;
using MapBuilder::MapWayTags;
using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

TEST(RoadTagsTest, TheTableGivesClassDirectionAndFlagsAndAnExplicitOneWayOverridesWhatTheClassImplies)
{
    struct Case
    {
        const char* what;
        Tags tags;
        uint8_t roadClass;
        EDirection direction;
        bool ramp;
        bool controlledAccess;
    };
    const Case cases[] = {
        {"motorway", {{"highway", "motorway"}}, 0, EDirection::Forward, false, true},
        {"motorway, oneway=no", {{"oneway", "no"}, {"highway", "motorway"}}, 0, EDirection::Both, false, true},
        {"primary link", {{"highway", "primary_link"}}, 1, EDirection::Both, true, false},
        {"residential, oneway=-1",
         {{"highway", "residential"}, {"oneway", "-1"}},
         4,
         EDirection::Backward,
         false,
         false},
        {"roundabout", {{"highway", "tertiary"}, {"junction", "roundabout"}}, 3, EDirection::Forward, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MapBuilder::MappedWay way = MapWayTags(c.tags);
        EXPECT_TRUE(way.road);
        EXPECT_EQ(way.attributes.roadClass, c.roadClass);
        EXPECT_EQ(way.attributes.direction, c.direction);
        EXPECT_EQ(way.attributes.ramp, c.ramp);
        EXPECT_EQ(way.attributes.controlledAccess, c.controlledAccess);
        EXPECT_TRUE(way.skipped.empty());
    }
}

TEST(RoadTagsTest, SpeedLimitsInKilometresOrMilesAreReadAndSignedValuesAreSkippedNotGuessed)
{
    const struct
    {
        std::string_view value;
        uint16_t kmh;
    } cases[] = {{"50", 50}, {"30 mph", 48}, {"90 km/h", 90}, {"FR:urban", 0}, {"walk", 0}, {"0", 0}, {"70;50", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "secondary"}, {"maxspeed", c.value}});
        EXPECT_EQ(way.attributes.speedLimit, c.kmh);
        EXPECT_EQ(way.skipped.empty(), c.kmh != 0);
    }
}

TEST(RoadTagsTest, WeightLimitsInTonnesAreReadInKilogramsAndOtherUnitsAreSkipped)
{
    const struct
    {
        std::string_view value;
        uint32_t kg;
    } cases[] = {{"7.5", 7500}, {"3.5 t", 3500}, {"12t", 12000}, {"12000 lbs", 0}, {"none", 0}, {"0", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "tertiary"}, {"maxweight", c.value}});
        EXPECT_EQ(way.attributes.maxWeight, c.kg);
        EXPECT_EQ(way.skipped.empty(), c.kg != 0);
    }
}

TEST(RoadTagsTest, NamesComePlainFirstThenByLanguageAndUnknownTagsAreCountedByKeyOrValue)
{
    const MapBuilder::MappedWay way = MapWayTags({{"name:it", "Via"},
                                                  {"highway", "living_street"},
                                                  {"name", "Rue"},
                                                  {"name:en", "Street"},
                                                  {"name:xx", "Unknown language"},
                                                  {"lanes", "2"},
                                                  {"bridge", "cantilever"}});
    EXPECT_EQ(way.names, (std::vector<MapBuilder::Name>{{"und", "Rue"}, {"eng", "Street"}, {"ita", "Via"}}));
    EXPECT_EQ(way.skipped, (std::vector<std::string>{"name:xx=Unknown language", "lanes", "bridge=cantilever"}));

    const MapBuilder::MappedWay building = MapWayTags({{"building", "yes"}, {"highway", "proposed"}});
    EXPECT_FALSE(building.road);
}
}  // namespace
