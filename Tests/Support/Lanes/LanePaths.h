#pragma once

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include <cstddef>
#include <vector>

// The route highlight found by trying every lane path: one lane per route road, each lane connected to the next,
// from a lane of the first road that runs in the route's direction to such a lane of the last. The cheapest paths
// between each pair of end lanes whose cost is at most halfway between the cheapest and the dearest pair are the
// highlighted ones. Where two paths of a pair cost the same the search may take either, so the answer gives bounds.
//
//   const MorvaTest::LanePathHighlight expected = MorvaTest::EnumerateLanePaths(roads, /*relaxed=*/false);
//   EXPECT_TRUE(expected.Admits(highlightedRoads));
namespace MorvaTest
{
struct LanePathHighlight
{
    // Per road and lane: on every cheapest path of some highlighted pair (must), on any of them (may).
    std::vector<std::vector<bool>> must;
    std::vector<std::vector<bool>> may;
    size_t paths = 0;         // the lane paths tried
    bool firstKnown = true;   // the first road's bounds hold after its correction

    // Whether the highlighted lanes of the roads lie between the bounds. The first road's lanes are left out when
    // the bounds of the first two roads differ, since its correction depends on which paths were taken.
    bool Admits(const std::vector<Navigation::CRouteRoadData>& roads) const;
};

// roads as the computation prepared them, nothing highlighted yet. Enumerates every path: keep lane counts small.
LanePathHighlight EnumerateLanePaths(const std::vector<Navigation::CRouteRoadData>& roads, bool relaxed);
}  // namespace MorvaTest
