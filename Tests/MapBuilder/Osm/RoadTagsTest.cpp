/*
 * Runs small tag lists through MapWayTags and BarrierStopsCars and compares the road attributes,
 * names, road numbers and skipped tags that come back. Most tests are tables: a loop names the row
 * with SCOPED_TRACE, puts its tags or value into a tag list and checks the result, so a new rule
 * usually needs just a new row. No state passes between rows or tests. Several tests check the
 * skipped list beside the value, because an unreadable limit leaves its attribute at zero and only
 * that list tells it from an untagged road.
 */
#include "MapBuilder/Osm/RoadTags.h"

#include "MapBuilder/Osm/BarrierTags.h"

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

// The oneway=no row puts oneway before highway and the oneway=-1 row puts it after, so the
// override has to hold in either order of the tags.
TEST(RoadTagsTest, TheTableGivesClassDirectionAndFlagsAndAnExplicitOneWayOverridesWhatTheClassImplies)
{
    struct Case
    {
        const char* what;
        Tags tags;
        // In these rows 0 is a motorway, 1 a primary link, 3 a tertiary road and 4 a residential
        // one; that a road is a link is told by the ramp flag.
        uint8_t roadClass;
        // Relative to the order of the way's points: oneway=-1 gives Backward, while a motorway or
        // a roundabout is Forward without any oneway tag.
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
        // The oneway and junction tags are used up by the mapping, so they must not turn up as
        // skipped either.
        EXPECT_TRUE(way.skipped.empty());
    }
}

TEST(RoadTagsTest, SpeedLimitsInKilometresOrMilesCapTheSpeedCategoryAndSignedValuesAreSkippedNotGuessed)
{
    // A secondary road is of speed category 4 (60 km/h); a limit slows it to the fastest category within it.
    const struct
    {
        std::string_view value;
        // Zero means that no limit was read. Miles are converted and cut to whole km/h: 30 mph is
        // 48.28 km/h and gives 48.
        uint16_t kmh;
        // A higher category is slower. A limit can only slow the road: 50 moves it from 4 to 5 and
        // 20 to 6, but 90 leaves it at 4, as does a value that is not read. The list "70;50" is
        // not settled in favour of either number.
        uint8_t speedCategory;
    } cases[] = {{"50", 50, 5},      {"30 mph", 48, 5}, {"90 km/h", 90, 4}, {"20", 20, 6},
                 {"FR:urban", 0, 4}, {"walk", 0, 4},    {"0", 0, 4},        {"70;50", 0, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "secondary"}, {"maxspeed", c.value}});
        EXPECT_EQ(way.attributes.speedLimit, c.kmh);
        EXPECT_EQ(way.attributes.speedCategory, c.speedCategory);
        // Holds in both directions: a limit that was read must not be reported, and one that was
        // not read must be.
        EXPECT_EQ(way.skipped.empty(), c.kmh != 0);
    }
}

TEST(RoadTagsTest, WeightLimitsInTonnesAreReadInKilogramsAndOtherUnitsAreSkipped)
{
    const struct
    {
        std::string_view value;
        // Tonnes times 1000, with or without the unit and a space before it: "7.5" gives 7500.
        // Zero stands for no limit, so a tagged "0" cannot be stored as a limit and is skipped
        // like "none".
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

TEST(RoadTagsTest, HeightLimitsInMetresAreReadInMillimetresAndOtherUnitsAreSkipped)
{
    const struct
    {
        std::string_view value;
        // Metres times 1000; "2.05" giving 2050 shows that the second decimal counts. Feet and
        // inches are not converted, unlike the miles of a speed limit.
        uint32_t mm;
    } cases[] = {{"4.2", 4200}, {"3.5 m", 3500}, {"4m", 4000}, {"2.05", 2050}, {"13'6\"", 0},
                 {"12 ft", 0},  {"default", 0},  {"none", 0}, {"0", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "tertiary"}, {"maxheight", c.value}});
        EXPECT_EQ(way.attributes.maxHeight, c.mm);
        EXPECT_EQ(way.skipped.empty(), c.mm != 0);
    }
}

TEST(RoadTagsTest, TimedWeightLimitsOfOneTimeOfDayAreReadAndOtherConditionsAreSkipped)
{
    const struct
    {
        std::string_view value;
        // Kilograms, then the first and last minute counted from midnight: 22:30 is 22 * 60 + 30 =
        // 1350 and 06:00 is 360, so an end below the start runs over midnight. 24:00 is taken as
        // an end (1440) but not as a start, and a span of no length is refused. The brackets may
        // be left out. An empty value marks a row that must be skipped.
        MapBuilder::TimedWeight timed;
    } cases[] = {{"7.5 @ (08:00-10:00)", {7500, 480, 600}},
                 {"3.5 t @ (22:30-06:00)", {3500, 1350, 360}},
                 {"12 @ 00:00-24:00", {12000, 0, 1440}},
                 {"7.5 @ (Mo-Fr 08:00-10:00)", {}},
                 {"7.5 @ (wet)", {}},
                 {"7.5 @ (08:00-08:00)", {}},
                 {"7.5 @ (24:00-02:00)", {}},
                 {"12000 lbs @ (08:00-10:00)", {}},
                 {"7.5", {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "tertiary"}, {"maxweight:conditional", c.value}});
        EXPECT_EQ(way.attributes.timedMaxWeight, c.timed);
        // A limit for part of the day must not leak into the one that holds at all hours, or the
        // road would be barred to heavy vehicles all day.
        EXPECT_EQ(way.attributes.maxWeight, 0u);
        EXPECT_EQ(way.skipped.empty(), c.timed.kilograms != 0);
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
    // The tags come as Italian, plain, English, so the expected order shows sorting: the plain
    // name first under "und", then the rest by three-letter code.
    EXPECT_EQ(way.names, (std::vector<MapBuilder::Name>{{"und", "Rue"}, {"eng", "Street"}, {"ita", "Via"}}));
    // Skipped tags keep the order of the input. An unknown key is listed alone ("lanes"), while a
    // name in an unknown language or an unknown value of bridge is listed with its value.
    EXPECT_EQ(way.skipped, (std::vector<std::string>{"name:xx=Unknown language", "lanes", "bridge=cantilever"}));

    // A highway key alone does not make a road: its value has to be one that stands for a usable
    // road.
    const MapBuilder::MappedWay building = MapWayTags({{"building", "yes"}, {"highway", "proposed"}});
    EXPECT_FALSE(building.road);
}


TEST(RoadTagsTest, RoadNumbersAreJoinedByBarsTrimmedAndAnEmptyOrOverlongRefIsSkipped)
{
    const struct
    {
        std::string_view ref;
        // Parts are split at semicolons, trimmed at their ends only ("D 6007" keeps its inner
        // space), dropped when empty and joined by bars. "Place Commandant Raynal" has 23
        // characters and is dropped; the Cyrillic row has exactly 20 code points in 24 bytes, so a
        // limit counted in bytes would wrongly drop it.
        std::string numbers;
    } cases[] = {
        {"D6007", "D6007"},
        {"D 6007; E 80", "D 6007|E 80"},
        {"A8;;E80;", "A8|E80"},
        // 20 code points fit a shield, Cyrillic ones of two bytes each too; a name put in "ref" does not.
        {"MKAD;Place Commandant Raynal", "MKAD"},
        {"\u041c\u041a\u0410\u0414 123456789012345", "\u041c\u041a\u0410\u0414 123456789012345"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.ref));
        const MapBuilder::MappedWay way = MapWayTags({{"highway", "primary"}, {"ref", c.ref}});
        EXPECT_EQ(way.roadNumbers, c.numbers);
        // A dropped part is not reported as long as another part of the same ref was kept.
        EXPECT_TRUE(way.skipped.empty());
    }
    // With no part left after trimming, the whole tag is reported, its value unchanged.
    const MapBuilder::MappedWay blank = MapWayTags({{"highway", "primary"}, {"ref", " ; "}});
    EXPECT_EQ(blank.roadNumbers, "");
    EXPECT_EQ(blank.skipped, (std::vector<std::string>{"ref= ; "}));
}
// The more specific key decides: motorcar over motor_vehicle over vehicle over access for cars, foot over access
// for walkers; a value the table does not know is skipped.
TEST(RoadTagsTest, AccessTagsCloseARoadOrKeepItForItsDestinationsForCarsAndWalkersApart)
{
    using MapBuilder::EAccess;
    const struct
    {
        const char* what;
        Tags tags;
        // In a list of values the most open known one wins: "no; destination" gives Destination
        // and "yes;no" gives Open. Private counts as Destination, not Closed.
        EAccess car;
        EAccess walker;
        // True only where no value of the tag is known: "agricultural;unknown" still closes the
        // road without being reported, while foot=use_sidepath is reported and leaves walkers at
        // Open.
        bool skipped;
    } cases[] = {
        {"none", {}, EAccess::Open, EAccess::Open, false},
        {"access=no", {{"access", "no"}}, EAccess::Closed, EAccess::Closed, false},
        {"access=no, foot=yes", {{"access", "no"}, {"foot", "yes"}}, EAccess::Closed, EAccess::Open, false},
        {"access=private", {{"access", "private"}}, EAccess::Destination, EAccess::Destination, false},
        {"motor_vehicle=destination", {{"motor_vehicle", "destination"}}, EAccess::Destination, EAccess::Open, false},
        {"vehicle=no, motorcar=yes", {{"vehicle", "no"}, {"motorcar", "yes"}}, EAccess::Open, EAccess::Open, false},
        {"access=agricultural", {{"access", "agricultural"}}, EAccess::Closed, EAccess::Closed, false},
        {"vehicle=agricultural;forestry", {{"vehicle", "agricultural;forestry"}}, EAccess::Closed, EAccess::Open,
         false},
        {"access=no; destination", {{"access", "no; destination"}}, EAccess::Destination, EAccess::Destination,
         false},
        {"vehicle=no, motorcar=yes;no", {{"vehicle", "no"}, {"motorcar", "yes;no"}}, EAccess::Open, EAccess::Open,
         false},
        {"access=agricultural;unknown", {{"access", "agricultural;unknown"}}, EAccess::Closed, EAccess::Closed, false},
        {"foot=no", {{"foot", "no"}}, EAccess::Open, EAccess::Closed, false},
        {"foot=use_sidepath", {{"foot", "use_sidepath"}}, EAccess::Open, EAccess::Open, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Tags tags = c.tags;
        // The highway goes in last, so the access tags have to work without the road's class being
        // seen first.
        tags.emplace_back("highway", "track");
        const MapBuilder::MappedWay way = MapWayTags(tags);
        EXPECT_EQ(way.attributes.carAccess, c.car);
        EXPECT_EQ(way.attributes.walkerAccess, c.walker);
        EXPECT_EQ(way.skipped.empty(), !c.skipped);
    }
}

// Walkers keep off motorways and their links whatever "access" says, unless "foot" lets them on; a trunk road is
// theirs unless its tags say otherwise.
TEST(RoadTagsTest, WalkersKeepOffMotorwaysUnlessTheirFootTagLetsThemOn)
{
    using MapBuilder::EAccess;
    const struct
    {
        Tags tags;
        EAccess walker;
    } cases[] = {
        {{{"highway", "motorway"}}, EAccess::Closed},
        {{{"highway", "motorway_link"}}, EAccess::Closed},
        {{{"highway", "motorway"}, {"access", "yes"}}, EAccess::Closed},
        {{{"highway", "motorway"}, {"foot", "yes"}}, EAccess::Open},
        {{{"highway", "motorway_link"}, {"foot", "permissive"}}, EAccess::Open},
        {{{"highway", "trunk"}}, EAccess::Open},
        {{{"highway", "trunk"}, {"foot", "no"}}, EAccess::Closed},
    };
    for (const auto& c : cases)
    {
        // Labels the row by the highway's value and the next key, such as "motorway foot". This
        // needs the highway first in each row, and front() needs a row to have at least one tag.
        SCOPED_TRACE(std::string(c.tags.front().second) + (c.tags.size() > 1 ? " " + std::string(c.tags[1].first) : ""));
        EXPECT_EQ(MapWayTags(c.tags).attributes.walkerAccess, c.walker);
    }
}

// A ferry carries walkers; cars only where its tags say so.
TEST(RoadTagsTest, AFerryCarriesCarsOnlyWhereItsTagsSaySo)
{
    using MapBuilder::EAccess;
    // There is no highway tag here: route=ferry is enough to make the way a road.
    const MapBuilder::MappedWay passengers = MapWayTags({{"route", "ferry"}});
    EXPECT_TRUE(passengers.road && passengers.attributes.ferry);
    EXPECT_EQ(passengers.attributes.carAccess, EAccess::Closed);
    EXPECT_EQ(passengers.attributes.walkerAccess, EAccess::Open);
    EXPECT_EQ(MapWayTags({{"route", "ferry"}, {"motorcar", "yes"}}).attributes.carAccess, EAccess::Open);
    EXPECT_EQ(MapWayTags({{"route", "ferry"}, {"motor_vehicle", "yes"}}).attributes.carAccess, EAccess::Open);
}

TEST(RoadTagsTest, BollardsStopCarsUnlessTheyLetThemPassAndGatesOnlyWhenClosedToThem)
{
    const struct
    {
        const char* what;
        Tags tags;
        // Whether cars are stopped. A bollard stops them by default and a gate does not; tags for
        // cars turn either round, but foot=yes does not open a lift gate to them. Private access
        // stops cars at a gate, although on a road it only means Destination. Without a barrier
        // tag nothing is stopped, even with access=no.
        bool stops;
    } cases[] = {
        {"bollard", {{"barrier", "bollard"}}, true},
        {"bollard, motorcar=yes", {{"barrier", "bollard"}, {"motorcar", "yes"}}, false},
        {"gate", {{"barrier", "gate"}}, false},
        {"gate, access=private", {{"barrier", "gate"}, {"access", "private"}}, true},
        {"lift gate, access=no, foot=yes", {{"barrier", "lift_gate"}, {"access", "no"}, {"foot", "yes"}}, true},
        {"toll booth", {{"barrier", "toll_booth"}}, false},
        {"no barrier", {{"access", "no"}}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MapBuilder::BarrierStopsCars(c.tags), c.stops);
    }
}
}  // namespace
