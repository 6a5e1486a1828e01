#pragma once

#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <vector>

namespace Map
{
// A run of about 5 km of a route part, as the smart labels place their labels along it.
struct RouteRegion
{
    std::vector<Library::LONGPOSITION> points;
    Library::LONGRECT rect;
    // Set by the route layer when the rectangle meets a region of another part.
    bool overlaps = false;
};

// The regions of a part's points: one per completed run of more than 5000 m. A part no longer than that has one
// region with all its points; on a longer part the points after the last completed run belong to no region.
std::vector<RouteRegion> ComputeRouteRegions(const std::vector<CPathPoint>& points);
}  // namespace Map
