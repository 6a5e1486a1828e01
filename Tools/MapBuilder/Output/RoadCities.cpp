/*
 * Assigns each road to a city centre by comparing squared distances in map coordinates, scanning
 * the whole list of centres for each road.
 */
#include "MapBuilder/Output/RoadCities.h"

namespace MapBuilder
{
uint32_t NearestCentre(const GeoPoint& point, const std::vector<CityCentre>& centres)
{
    uint32_t nearest = kNoCentre;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < centres.size(); ++i)
    {
        const int64_t dx = int64_t(point.x) - centres[i].position.x;
        const int64_t dy = int64_t(point.y) - centres[i].position.y;
        // Less-or-equal lets a later centre replace an equally near one, so the order of centres
        // decides ties.
        if (dx * dx + dy * dy <= best)
        {
            best = dx * dx + dy * dy;
            nearest = static_cast<uint32_t>(i);
        }
    }
    return nearest;
}

std::vector<uint32_t> RoadCities(const RoadNetwork& network, const std::vector<CityCentre>& centres)
{
    std::vector<uint32_t> cities;
    cities.reserve(network.roads.size());
    // The middle is taken by point count, not by length: four points or five both give index 2.
    for (const Road& road : network.roads)
        cities.push_back(road.points.empty() ? kNoCentre : NearestCentre(road.points[road.points.size() / 2], centres));
    return cities;
}
}  // namespace MapBuilder
