#include "Map/Source/Map/Groups/World/Route/RouteRegion.h"

#include <cstddef>

namespace Map
{
namespace
{
constexpr double kRegionLength = 5000.0;  // metres
}

std::vector<RouteRegion> ComputeRouteRegions(const std::vector<CPathPoint>& points)
{
    std::vector<RouteRegion> regions;
    if (points.empty())
    {
        return regions;
    }
    // The first point opens the region without growing its rectangle.
    RouteRegion current{{points.front().position}, Library::LONGRECT::Invalid};
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const CPathPoint& next = points[i + 1];
        current.rect.Grow(next.position.lX, next.position.lY);
        current.points.push_back(next.position);
        sum += next.distance - points[i].distance;
        if (sum > kRegionLength)
        {
            regions.push_back(std::move(current));
            // The next run's rectangle starts with the first point of the stored run's last piece.
            current = RouteRegion{{}, Library::LONGRECT::Invalid};
            current.rect.Grow(points[i].position.lX, points[i].position.lY);
            sum = 0.0;
        }
    }
    if (regions.empty())
    {
        regions.push_back(std::move(current));
    }
    return regions;
}
}  // namespace Map
