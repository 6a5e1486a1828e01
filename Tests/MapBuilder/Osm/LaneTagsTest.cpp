/*
 * Checks how the lane tags of a way become its lanes, and which keys count as lane tags. Tags list
 * lanes from left to right, but the result holds them rightmost first, so expected values read in
 * reverse of their tags. The direction passed along decides whether plain tags describe lanes
 * along the way's points, against them or both. Tags without a usable count give no lanes.
 */
#include "MapBuilder/Osm/LaneTags.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapBuilder::EDirection;
using MapBuilder::ELaneDivider;
using MapBuilder::TaggedLane;
using MapBuilder::WayLanes;

constexpr uint16_t kAll = MapBuilder::kLaneMotorVehicles;

// Defaults to a plain lane: no arrows, no line, open to the full set of motor vehicles and not
// ending. Rows thus spell out just what their tags change.
TaggedLane Lane(uint16_t arrows, ELaneDivider divider = ELaneDivider::None, uint16_t vehicles = kAll,
                bool ending = false)
{
    return {arrows, divider, vehicles, ending};
}

struct LaneCase
{
    std::string name;
    MapBuilder::TagList tags;
    EDirection direction;
    // Lists the lanes along the way's points, the shared ones, those against its points, and a
    // flag that is true when the lanes rest on counts alone. A turn, change or access list that is
    // used makes it false; one of the wrong length is dropped and leaves it true.
    std::optional<WayLanes> expected;
};

TEST(LaneTags, WaysGiveTheirLanesRightmostFirst)
{
    using namespace MapBuilder;
    // For a two-way way the count is halved and an odd lane is shared: 3 gives one forward, one
    // shared, one backward. With lanes:forward=2 of 3, the remaining one is backward. A lane's
    // divider is the line on its left, so the leftmost lane has none. In a list an empty entry
    // keeps the default. 16 lanes are too many, also as 8 and 8, and 18446744073709551615 plus 1
    // would wrap to 0 in 64 bits, so a check of the sum alone would miss it.
    const LaneCase cases[] = {
        {"a count on a one-way way is derived", {{"lanes", "2"}}, EDirection::Forward,
         WayLanes{{Lane(0), Lane(0)}, {}, {}, true}},
        {"against its points, on oneway=-1", {{"lanes", "2"}}, EDirection::Backward,
         WayLanes{{}, {}, {Lane(0), Lane(0)}, true}},
        {"an even count of a two-way way is split", {{"lanes", "4"}}, EDirection::Both,
         WayLanes{{Lane(0), Lane(0)}, {}, {Lane(0), Lane(0)}, true}},
        {"an odd count shares its middle lane", {{"lanes", "3"}}, EDirection::Both,
         WayLanes{{Lane(0)}, {Lane(0)}, {Lane(0)}, true}},
        {"one lane of a two-way way is shared", {{"lanes", "1"}}, EDirection::Both,
         WayLanes{{}, {Lane(0)}, {}, true}},
        {"a forward count leaves the rest backward", {{"lanes", "3"}, {"lanes:forward", "2"}}, EDirection::Both,
         WayLanes{{Lane(0), Lane(0)}, {}, {Lane(0)}, true}},
        {"arrows, left to right as tagged", {{"lanes", "3"}, {"turn:lanes", "left|through|through;slight_right"}},
         EDirection::Forward,
         WayLanes{{Lane(kArrowThrough | kArrowSlightRight), Lane(kArrowThrough), Lane(kArrowLeft)}, {}, {}, false}},
        {"the count of the arrows without lanes", {{"turn:lanes", "reverse;left|sharp_right"}}, EDirection::Forward,
         WayLanes{{Lane(kArrowSharpRight), Lane(kArrowReverse | kArrowLeft)}, {}, {}, false}},
        {"per direction on a two-way way",
         {{"lanes", "3"}, {"lanes:forward", "2"}, {"turn:lanes:forward", "left|right"},
          {"turn:lanes:backward", "sharp_left"}},
         EDirection::Both, WayLanes{{Lane(kArrowRight), Lane(kArrowLeft)}, {}, {Lane(kArrowSharpLeft)}, false}},
        {"a merging lane ends", {{"turn:lanes", "through|merge_to_left"}}, EDirection::Forward,
         WayLanes{{Lane(0, ELaneDivider::None, kAll, true), Lane(kArrowThrough)}, {}, {}, false}},
        {"changes between lanes give the lines between them",
         {{"lanes", "4"}, {"change:lanes", "no|yes|not_right|no"}}, EDirection::Forward,
         // Left to right a | b | c | d. Between d and c neither crosses; c may go left to b and b right to c; b
         // may go left to a but a not right to b.
         WayLanes{{Lane(0, ELaneDivider::SingleSolid), Lane(0, ELaneDivider::LongDashed),
                   Lane(0, ELaneDivider::LeftwardOnly), Lane(0)},
                  {},
                  {},
                  false}},
        {"bus lanes are the buses' alone", {{"lanes", "2"}, {"bus:lanes", "|designated"}}, EDirection::Forward,
         WayLanes{{Lane(0, ELaneDivider::None, kLaneBus), Lane(0)}, {}, {}, false}},
        {"a lane for buses and taxis, another closed",
         {{"lanes", "3"}, {"psv:lanes", "||designated"}, {"access:lanes", "no|yes|"}}, EDirection::Forward,
         WayLanes{{Lane(0, ELaneDivider::None, kLaneBus | kLaneTaxi), Lane(0), Lane(0, ELaneDivider::None, 0)},
                  {},
                  {},
                  false}},
        {"a list of another count is left out", {{"lanes", "2"}, {"turn:lanes", "left|through|right"}},
         EDirection::Forward, WayLanes{{Lane(0), Lane(0)}, {}, {}, true}},
        {"no lanes", {{"highway", "primary"}}, EDirection::Both, std::nullopt},
        {"a count that is no number", {{"lanes", "2;3"}}, EDirection::Forward, std::nullopt},
        {"more lanes than a record numbers", {{"lanes", "16"}}, EDirection::Forward, std::nullopt},
        {"more lanes than a record numbers, both ways", {{"lanes:forward", "8"}, {"lanes:backward", "8"}},
         EDirection::Both, std::nullopt},
        {"counts that would wrap their sum", {{"lanes:forward", "18446744073709551615"}, {"lanes:backward", "1"}},
         EDirection::Both, std::nullopt},
    };
    for (const LaneCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Compares whole results, so lanes in a wrong group or order fail as well as wrong arrows.
        EXPECT_EQ(MapBuilder::MapWayLaneTags(test.tags, test.direction), test.expected);
    }
}

TEST(LaneTags, TheLaneKeysAreLeftToTheLanes)
{
    for (const char* key : {"lanes", "lanes:forward", "lanes:both_ways", "turn:lanes:backward", "change:lanes",
                            "bus:lanes", "psv:lanes:forward", "access:lanes"})
        EXPECT_TRUE(MapBuilder::IsLaneKey(key)) << key;
    // These look alike but are no lane keys: "destination:lanes" ends like one and "lanes:psv"
    // begins like one, so matching by prefix or suffix alone would be wrong.
    for (const char* key : {"lane_markings", "turn", "destination:lanes", "lanes:psv"})
        EXPECT_FALSE(MapBuilder::IsLaneKey(key)) << key;
}
}  // namespace
