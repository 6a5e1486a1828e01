/*
 * Turns traffic stretches, which may overlap, into boundaries in route order: both ends of each
 * stretch are collected, sorted and merged, and only then is each remaining boundary's jam looked
 * up among all stretches.
 */
#include "Map/Source/Map/Groups/World/Route/RouteTrafficCuts.h"

#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr int32_t kUnknownJam = -1;
constexpr int32_t kHardJam = 2;

int32_t JamAt(const std::vector<CTrafficRouteData>& stretches, double distance)
{
    int32_t jam = 0;
    for (const CTrafficRouteData& stretch : stretches)
    {
        // Half-open, so a boundary at a stretch's end takes the jam of what follows: with 0 to 100
        // m at jam 1 and 50 to 150 m unknown, the cuts read 0:1, 50:2, 100:2, 150:0.
        if (stretch.m_dOffset <= distance && distance < stretch.m_dOffset + stretch.m_dLength)
        {
            jam = std::max(jam, stretch.m_eJamFactor == kUnknownJam ? kHardJam : stretch.m_eJamFactor);
        }
    }
    return jam;
}
}  // namespace

bool RouteTrafficCut::operator==(const RouteTrafficCut& o) const
{
    return CPathPoint::DistancesEqual(distance, o.distance) && jam == o.jam;
}

std::vector<RouteTrafficCut> ComputeTrafficCuts(const std::vector<CTrafficRouteData>& stretches)
{
    std::vector<RouteTrafficCut> cuts;
    cuts.reserve(stretches.size() * 2);
    for (const CTrafficRouteData& stretch : stretches)
    {
        // The shared placeholder jam lets std::unique merge by distance alone, as operator== also
        // compares jams.
        cuts.push_back({stretch.m_dOffset, kUnknownJam});
        cuts.push_back({stretch.m_dOffset + stretch.m_dLength, kUnknownJam});
    }
    std::sort(cuts.begin(), cuts.end(), [](const RouteTrafficCut& a, const RouteTrafficCut& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.jam < b.jam);
    });
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (RouteTrafficCut& cut : cuts)
    {
        cut.jam = JamAt(stretches, cut.distance);
    }
    return cuts;
}
}  // namespace Map
