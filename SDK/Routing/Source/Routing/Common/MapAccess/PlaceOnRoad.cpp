/*
 * Places a position on a road's polyline and measures the road to either side of it.
 * PlaceAlongRoad does the geometry, PlaceWaypoint adds the road's two end points to its result,
 * and RoadPlace answers from both. PointsBetween cuts out the stretch between two places, which
 * must come from the same road, as it compares their segments and metres.
 */
#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RouteCompute
{
std::optional<PlaceOnRoad> PlaceAlongRoad(const std::vector<Library::LONGPOSITION>& road,
                                          const Library::LONGPOSITION& position)
{
    using Library::Geometry::HaversineDistance;
    if (road.size() < 2 || !position.IsValid())
        return std::nullopt;
    PlaceOnRoad place;
    double best = std::numeric_limits<double>::max();
    double before = 0.0;  // metres from the first point to the segment's start
    double total = 0.0;
    for (size_t i = 0; i + 1 < road.size(); ++i)
    {
        const double segment = HaversineDistance(road[i], road[i + 1]);
        // The detour is what passing through the position adds to the segment: with 30 m and 80 m
        // to the ends of a 100 m segment it is 10 m, and on the segment itself about 0.
        const double detour = HaversineDistance(road[i], position) + HaversineDistance(road[i + 1], position) - segment;
        if (detour < best)
        {
            best = detour;
            // A segment of two equal points has no direction to project onto, so its start is
            // taken. Clamping keeps the place on the segment: a t of 1.3 becomes its end.
            const double t =
                road[i] == road[i + 1]
                    ? 0.0
                    : std::clamp(Library::Geometry::LineProject(road[i], road[i + 1], position.d()).t, 0.0, 1.0);
            place.segment = i;
            // Rounds to whole map units, halves away from zero: from 100 to 110 at t = 0.25 gives
            // 100 + 3 = 103.
            place.point = {road[i].lX + static_cast<int32_t>(std::lround((road[i + 1].lX - road[i].lX) * t)),
                           road[i].lY + static_cast<int32_t>(std::lround((road[i + 1].lY - road[i].lY) * t))};
            place.fromFirst = before + segment * t;
        }
        // Added only after the segment has been tried, since fromFirst needs the metres up to its
        // start.
        before += segment;
        total += segment;
    }
    place.toLast = std::max(0.0, total - place.fromFirst);
    return place;
}

std::vector<Library::LONGPOSITION> PointsBetween(const std::vector<Library::LONGPOSITION>& road,
                                                 const PlaceOnRoad& from, const PlaceOnRoad& to)
{
    std::vector<Library::LONGPOSITION> points{from.point};
    // Going from segment 2 to segment 4 adds points 3 and 4, and going back adds 4 and 3. Within
    // one segment neither loop adds a point, leaving just the two projections.
    if (from.fromFirst <= to.fromFirst)
    {
        for (size_t i = from.segment + 1; i <= to.segment; ++i)
            points.push_back(road[i]);
    }
    else
    {
        for (size_t i = from.segment; i > to.segment; --i)
            points.push_back(road[i]);
    }
    points.push_back(to.point);
    return points;
}
}  // namespace RouteCompute

namespace RouteCompute
{
Library::LONGPOSITION_XYZ RoadPlace::Position() const
{
    if (AtJunction())
        return Junction();
    // An unplaced waypoint also gets here, as AtJunction is false without a place; it yields a
    // default position.
    return along ? Library::LONGPOSITION_XYZ(along->point, 0) : Library::LONGPOSITION_XYZ();
}

double RoadPlace::MetresTo(const Library::LONGPOSITION_XYZ& end) const
{
    if (!along)
        return 0.0;
    // On a road that ends where it starts, both ends match first, so fromFirst is the answer.
    return end == first ? along->fromFirst : along->toLast;
}

RoadPlace PlaceWaypoint(const MapReader::IRoadSimple& road, const Library::LONGPOSITION& position)
{
    RoadPlace place;
    place.first = road.GetXYZFirstPosition();
    place.last = road.GetXYZLastPosition();
    // Without a geometry the ends are still known, but the place stays empty and MetresTo gives 0.
    if (const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry())
        place.along = PlaceAlongRoad(*geometry, position);
    return place;
}
}  // namespace RouteCompute
