/*
 * Checks how ComputeHighlights turns the highlighted lanes of two consecutive bones into pairs of
 * entry and exit lanes. Roads in the lane notation go through LaneAssistRoute and GenerateBone,
 * and only the resulting pairs are compared. The table covers shifting, clamping, junctions and
 * unmapped entries from an empty starting list; the second test covers a list that already holds a
 * pair. A bone keeps the address of its settings, so the settings object in each test must outlive
 * the bones.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Map::LaneAssistSimple
{
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// HighlightInfo; otherwise a failed comparison would print raw bytes instead of lane numbers.
void PrintTo(const HighlightInfo& pair, std::ostream* out)
{
    *out << "(" << pair.m_nEntryLane << ", " << pair.m_nExitLane << ")";
}
}  // namespace Map::LaneAssistSimple

namespace
{
using Map::LaneAssistSimple::ComputeHighlights;
using Map::LaneAssistSimple::HighlightInfo;
using Map::LaneAssistSimple::SkeletBone;

//   from ==========> to      lanes in the road notation, from the left; pairs are (entry, exit) lane indices of the
//                            bone that holds them, 0 the rightmost lane
TEST(LaneHighlightsTest, HighlightedLanesPairUpFromOneBoneIntoTheNext)
{
    const struct
    {
        const char* name;
        std::string fromLanes, toLanes;
        // Subtracted from the entry lane, and the result is held in to's range: lane 3 with offset
        // 1 gives 2, which becomes 1 when to has two lanes, and lane 0 with offset 3 gives -3,
        // which becomes 0.
        int32_t toOffset;
        // With both flags set the entries come from to's highlighted lanes less the offset: lanes
        // 1 and 2 with offset 1 enter at 0 and 1, although from highlights only lane 0. Without
        // mapping neither offset nor clamping applies, so lane 2 stays 2 even when to has just two
        // lanes.
        bool fromJunction, mapIntoTo;
        std::vector<HighlightInfo> expected;
    } cases[] = {
        {"two highlighted lanes into one: the exit repeats",
         "through:false|through:true|through:true|through:false",
         "through:false|through:false|through:true",
         0,
         false,
         true,
         {{1, 0}, {2, 0}}},
        {"one lane into two, shifted by the offset and held in to's lanes",
         "through:true|through:false|through:false|through:false",
         "through:true|through:true",
         1,
         false,
         true,
         {{1, 0}, {1, 1}}},
        {"an offset beyond the entry lane enters at lane 0",
         "through:false|through:true",
         "through:true|through:false",
         3,
         false,
         true,
         {{0, 1}}},
        {"without mapping the entries stay from's lanes",
         "through:true|through:false|through:false",
         "through:true|through:false",
         1,
         false,
         false,
         {{2, 1}}},
        {"a junction enters on to's own marks",
         "through:false|through:false|through:true",
         "through:true|through:true|through:false",
         1,
         true,
         true,
         {{0, 1}, {1, 2}}},
        {"a junction without mapping still reads from's marks",
         "through:false|through:false|through:true",
         "through:true|through:false",
         0,
         true,
         false,
         {{0, 1}}},
        {"nothing highlighted in from", "through:false|through:false", "through:true", 0, false, true, {}},
        {"nothing highlighted in to", "through:true", "through:false|through:false", 0, false, true, {}},
    };
    const Map::LaneAssistGeneratorSettings settings;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto roads = MorvaTest::LaneAssistRoute(
            {{1, {{0, 0}, {100, 0}}, c.fromLanes}, {2, {{100, 0}, {200, 0}}, c.toLanes, c.toOffset}});
        SkeletBone from = Map::LaneAssistSimple::GenerateBone(settings, roads[0]);
        from.m_bJunction = c.fromJunction;
        const SkeletBone to = Map::LaneAssistSimple::GenerateBone(settings, roads[1]);
        // Comparing whole vectors makes the order of the pairs part of the check: entries 1 and 2
        // into exit 0 must come out in ascending order.
        EXPECT_EQ(ComputeHighlights(from, to, {}, c.mapIntoTo), c.expected);
    }
}

TEST(LaneHighlightsTest, NewPairsFollowThePairsGiven)
{
    const Map::LaneAssistGeneratorSettings settings;
    const auto roads = MorvaTest::LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "through:true|through:false"},
                                                   {2, {{100, 0}, {200, 0}}, "through:false|through:true"}});
    const SkeletBone from = Map::LaneAssistSimple::GenerateBone(settings, roads[0]);
    const SkeletBone to = Map::LaneAssistSimple::GenerateBone(settings, roads[1]);
    const SkeletBone dark = Map::LaneAssistSimple::GenerateBone(
        settings, MorvaTest::LaneAssistRoute({{3, {{0, 0}, {100, 0}}, "through:false"}})[0]);

    // The given pair stays in front unchanged although neither bone has a lane 4, so given pairs
    // are not held to the bones' lanes.
    EXPECT_EQ(ComputeHighlights(from, to, {{4, 4}}, true), (std::vector<HighlightInfo>{{4, 4}, {1, 0}}));
    EXPECT_EQ(ComputeHighlights(dark, to, {{4, 4}}, true), (std::vector<HighlightInfo>{{4, 4}}));
}
}  // namespace
