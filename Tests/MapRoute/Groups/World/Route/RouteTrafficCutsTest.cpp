/*
 * Checks how overlapping traffic stretches of a route become an ordered list of cuts. Each table
 * row builds its stretches with TrafficStretch, passes them to ComputeTrafficCuts and compares the
 * whole result, so order and duplicates count as well as values.
 */
#include "Map/Source/Map/Groups/World/Route/RouteTrafficCuts.h"
#include "MapRoute/Groups/World/Route/TrafficStretch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Map::RouteTrafficCut;
using MapTest::TrafficStretch;

// A cut holds a distance and the jam that applies from there to the next cut; in the rows with
// traffic the last cut returns to 0.
struct CutsCase
{
    std::string name;
    std::vector<CTrafficRouteData> stretches;
    std::vector<RouteTrafficCut> cuts;
};

// Jam 0 free flow, 1 light, 2 hard, 3 closed, -1 unknown (drawn as hard).
TEST(RouteTrafficCutsTest, BoundariesCarryTheWorstJamOfTheStretchesCoveringThem)
{
    // In the overlap row, both stretches cover 1500, where unknown counts as 2 and beats light. At
    // 2000 the light one ends but 2 remains, and the cut is still listed although the jam does not
    // change.
    const std::vector<CutsCase> cases = {
        {"no traffic", {}, {}},
        {"one light stretch ends in free flow", {TrafficStretch(300, 800, 1)}, {{300, 1}, {800, 0}}},
        {"overlap of light and unknown",
         {TrafficStretch(1000, 2000, 1), TrafficStretch(1500, 2500, -1)},
         {{1000, 1}, {1500, 2}, {2000, 2}, {2500, 0}}},
        {"closed inside light, given out of order",
         {TrafficStretch(400, 600, 3), TrafficStretch(0, 1000, 1)},
         {{0, 1}, {400, 3}, {600, 1}, {1000, 0}}},
        {"touching stretches share their boundary",
         {TrafficStretch(0, 500, 2), TrafficStretch(500, 900, 1)},
         {{0, 2}, {500, 1}, {900, 0}}},
        {"the same stretch twice is cut once", {TrafficStretch(50, 70, 1), TrafficStretch(50, 70, 1)}, {{50, 1}, {70, 0}}},
    };
    for (const CutsCase& c : cases)
    {
        EXPECT_EQ(Map::ComputeTrafficCuts(c.stretches), c.cuts) << c.name;
    }
}
}  // namespace
