#pragma once

#include "Map/Source/Map/Groups/World/Route/RouteTrafficCuts.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include <cstdint>
#include <vector>

namespace Map
{
// How a route part is drawn at one level of detail (0 the flat map, 1 to 3 the globe views).
struct RouteLevelOfDetail
{
    float tolerance;            // of the simplification, in map units
    double shortestTrafficRun;  // metres; a shorter traffic run is drawn with the run before it
    double longestSegment;      // metres of one ribbon at most
};

inline constexpr int kRouteLevelsOfDetail = 4;
inline constexpr RouteLevelOfDetail kRouteLevelOfDetail[kRouteLevelsOfDetail] = {
    {0.1f, 0.0, 5000.0}, {35.0f, 200.0, 100000.0}, {650.0f, 1000.0, 500000.0}, {2500.0f, 50000.0, 2000000.0}};

// One drawable ribbon of a route part: a run of its points with the real neighbouring points, with one jam.
struct RouteSegment
{
    CPathGeometryInput input;
    int32_t jam;
};

// The segments of a part's points at a level of detail (0 .. 3): the points simplified (on the flat map also cut
// at the terrain grid), split at the traffic cuts whose run is longer than the level's shortest one (the points
// before the first cut in free flow), and each run split evenly into pieces no longer than the level's longest
// segment. Consecutive segments share their end points; only the part's ends are round. Throws
// std::out_of_range for a level outside 0 .. 3.
std::vector<RouteSegment> GenerateRouteSegments(int lod, const std::vector<CPathPoint>& points,
                                                const std::vector<RouteTrafficCut>& cuts);
}  // namespace Map
