#include "Search/Source/Search/ReverseGeocoder/Internal/IndexedRoads.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/CompactGraph/RoadIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Search
{
namespace
{
// Position units either side of the position that the first box spans; each further box spans four times more.
constexpr int64_t kFirstHalfWidth = 64;

struct NearRoad
{
    double distance;
    const MapReader::RoadIndex* index;
    const MapReader::RoadIndex::Road* road;
};

// How far, in position units along each axis, the point of a road may lie from the position when the road's
// projection measures distance: a projection inside a segment is measured in position units, one onto a segment's
// end in metres on the sphere (with a margin for the rounding of the conversion).
int64_t Reach(const Library::LONGPOSITION& position, double distance)
{
    Library::LONGPOSITION extent;
    Library::LONGPOSITION::GetDistanceInDegrees(position, distance, extent);
    const double widest = std::max({distance, extent.lX * 1.01 + 2.0, extent.lY * 1.01 + 2.0});
    return static_cast<int64_t>(std::ceil(widest));
}

Library::LONGRECT Around(const Library::LONGPOSITION& position, int64_t half)
{
    const auto clamped = [](int64_t v)
    {
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    return Library::LONGRECT(clamped(position.lX - half), clamped(position.lY + half), clamped(position.lX + half),
                             clamped(position.lY - half));
}

bool Covers(const Library::LONGRECT& outer, const Library::LONGRECT& inner)
{
    return outer.lLeft <= inner.lLeft && outer.lRight >= inner.lRight && outer.lBottom <= inner.lBottom &&
           outer.lTop >= inner.lTop;
}
}  // namespace

bool IndexesAnswer(const ISDKReverseGeocoder::SelectionsQuery& query)
{
    return query.m_bKeepAllInRadius && query.m_maxElementType == MapReader::TElementType::Ferry;
}

std::vector<MapReader::CObjectId>
NearestIndexedRoads(const std::vector<std::shared_ptr<const MapReader::RoadIndex>>& indexes,
                    const Library::LONGPOSITION& position, const ISDKReverseGeocoder::SelectionsQuery& query,
                    double radius, const Library::LONGRECT& box)
{
    const size_t wanted = query.m_nMaxResults;
    if (wanted == 0)
        return {};
    // A box across the antimeridian is searched whole at once.
    const bool plain = box.lLeft <= box.lRight;
    std::vector<NearRoad> near;
    for (int64_t half = kFirstHalfWidth;; half *= 4)
    {
        Library::LONGRECT inner = Around(position, half);
        const bool whole = !plain || Covers(inner, box);
        if (whole)
            inner = box;
        near.clear();
        for (const std::shared_ptr<const MapReader::RoadIndex>& index : indexes)
        {
            index->ForEachRoadIn(inner,
                                 [&](const MapReader::RoadIndex::Road& road)
                                 {
                                     if (!road.area.Intersects(box))
                                         return;
                                     if ((query.m_bSkipRoadsWithoutDirection && road.closed) ||
                                         (!query.m_bIncludeWalkways && road.walkway))
                                         return;
                                     const auto points = index->PointsOf(road);
                                     if (points.size() < 2)
                                         return;
                                     const double distance =
                                         Library::Geometry::PolyProject(points.begin(), points.end(), position.d(),
                                                                        /*clampEnds=*/true)
                                             .distance;
                                     if (distance <= radius)
                                         near.push_back({distance, index.get(), &road});
                                 });
        }
        std::sort(near.begin(), near.end(),
                  [](const NearRoad& a, const NearRoad& b) { return a.distance < b.distance; });
        if (whole)
            break;
        // Every road not met lies farther than the box's half width, so beyond the last road kept.
        if (near.size() >= wanted && Reach(position, near[wanted - 1].distance) < half)
            break;
    }
    const double limit = near.size() >= wanted ? near[wanted - 1].distance : std::numeric_limits<double>::infinity();
    std::vector<MapReader::CObjectId> ids;
    for (const NearRoad& road : near)
    {
        if (road.distance > limit)
            break;
        ids.push_back(road.index->IdOf(*road.road));
    }
    return ids;
}
}  // namespace Search
