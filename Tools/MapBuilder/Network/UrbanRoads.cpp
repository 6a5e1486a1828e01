/*
 * Decides for each road, by its halfway point alone, whether it is urban, so a road crossing an
 * area's edge is urban as a whole or not at all. A box around each area is worked out once, and
 * the costlier ring tests run only for points within it.
 */
#include "MapBuilder/Network/UrbanRoads.h"

#include "MapBuilder/Network/PlaneGeometry.h"
#include "MapBuilder/Output/Tiles.h"

#include <algorithm>

namespace MapBuilder
{
namespace
{
struct BoundedArea
{
    // Points into the caller's vector, which must stay unchanged while the boxes are in use.
    const UrbanArea* area;
    MapWriter::Bounds bounds;
};

bool InBounds(const GeoPoint& point, const MapWriter::Bounds& bounds)
{
    return point.x >= bounds.left && point.x <= bounds.right && point.y >= bounds.bottom && point.y <= bounds.top;
}

// A hole counts against all outer rings of its area, whichever of them it lies in.
bool Inside(const GeoPoint& point, const UrbanArea& area)
{
    const auto in = [&point](const Ring& ring) { return InsideRing(point, ring); };
    return std::any_of(area.outers.begin(), area.outers.end(), in) &&
           std::none_of(area.inners.begin(), area.inners.end(), in);
}
}  // namespace

void MarkUrbanRoads(RoadNetwork& network, const std::vector<UrbanArea>& areas)
{
    std::vector<BoundedArea> bounded;
    for (const UrbanArea& area : areas)
    {
        std::vector<GeoPoint> points;
        for (const Ring& ring : area.outers)
            points.insert(points.end(), ring.begin(), ring.end());
        bounded.push_back({&area, BoundsOf(points)});
    }
    for (Road& road : network.roads)
    {
        // Skipped before the assignment below, so their flag keeps the value it came with.
        if (road.attributes.controlledAccess || road.attributes.ramp)
            continue;
        const GeoPoint halfway = HalfwayAlong(road.points);
        road.attributes.urban = std::any_of(bounded.begin(), bounded.end(),
                                            [&halfway](const BoundedArea& area)
                                            { return InBounds(halfway, area.bounds) && Inside(halfway, *area.area); });
    }
}
}  // namespace MapBuilder
