/*
 * Walks the elements of all parts of a route in step with a flat list of roads and makes one
 * record for each pair. The length comes from the element, the direction and the offsets from
 * where its ends lie on the road's geometry or from its place in the part. Later records build on
 * earlier ones only through the running distance, and a mismatch of the two counts throws instead
 * of giving a partial batch.
 */
#include "Position/Source/PathBrowse/RouteAppender/OfflineRouteRecords.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Position
{
namespace
{
// Metres along the road's geometry from its first point to where the point projects onto it.
double AlongRoad(const MapReader::RoadGeometry& points, const Library::LONGPOSITION& point)
{
    const Library::Geometry::PolyLineProjection projection =
        Library::Geometry::PolyProject(points.begin(), points.end(), point.d(), /*clampEnds=*/true);
    // A negative distance is taken as no projection, and the point then counts as the road's
    // first.
    if (projection.distance < 0.0)
        return 0.0;
    const auto segmentStart = points.begin() + static_cast<std::ptrdiff_t>(projection.index);
    // The range ends one past the segment's start point, so only whole segments are summed: for a
    // projection on segment 2, that is points 0 to 2, plus the stretch from point 2 to the
    // projection.
    return Library::Geometry::PolylineLen(points.begin(), std::next(segmentStart)) +
           Library::Geometry::HaversineDistance(segmentStart->d(), projection.point);
}

Orientation OrientationOn(const Routing::CWPPartElementInterface& element, const MapReader::RoadGeometry& points)
{
    const Library::LONGPOSITION from = element.GetFromXYPosition();
    const Library::LONGPOSITION to = element.GetToXYPosition();
    // Exact matches with the road's ends are tried before measuring. On a closed road, whose first
    // and last points are equal, an element starting there is Forward because this test comes
    // first.
    if (from == points.front() || to == points.back())
        return Orientation::Forward;
    if (from == points.back() || to == points.front())
        return Orientation::Backward;
    // Cut at both ends, inside the road.
    return AlongRoad(points, from) <= AlongRoad(points, to) ? Orientation::Forward : Orientation::Backward;
}

// Metres of road before the element, from the end at which travel enters the road, within [0, rest].
double EntryOffsetOfCutElement(const Routing::CWPPartElementInterface& element, const MapReader::RoadGeometry& points,
                               Orientation orientation, double roadLength, double rest)
{
    const double fromFirst = AlongRoad(points, element.GetFromXYPosition());
    // Projection measures from the first geometry point, but a backward traveller enters at the
    // last: on a 100 m road, a start 70 m from the first point leaves 30 m before the element.
    const double entry = orientation == Orientation::Forward ? fromFirst : roadLength - fromFirst;
    return std::clamp(entry, 0.0, rest);
}
}  // namespace

IAppender::Batch MatchOfflineRoute(const Routing::IRoute& route,
                                   const std::vector<std::shared_ptr<MapReader::IRoadSimple>>& roads)
{
    IAppender::Batch batch;
    double distance = 0.0;
    size_t next = 0;  // index of the next element's road
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(p);
        // A null part counts as having no elements and uses up no road.
        const size_t count = part ? part->GetPartsCount() : 0;
        for (size_t k = 0; k < count; ++k, ++next)
        {
            if (next >= roads.size())
                throw std::invalid_argument("Offline route has more elements than roads");
            const std::shared_ptr<MapReader::IRoadSimple>& road = roads[next];
            const std::shared_ptr<const MapReader::RoadGeometry> points = road ? road->GetGeometry() : nullptr;
            if (!points || points->empty())
                throw std::runtime_error("Offline route road can't be read");
            const Routing::CWPPartElementInterface& element = *part->GetPart(k);

            auto info = std::make_shared<MatchedInfo>();
            info->road = road;
            const double roadLength = road->GetRoadLength();
            // Keeps rest from going negative, which the clamp in EntryOffsetOfCutElement needs for
            // its upper bound.
            info->length = std::clamp(element.GetLength(), 0.0, roadLength);
            const double rest = roadLength - info->length;
            info->orientation = OrientationOn(element, *points);
            if (count == 1)
            {
                info->entryOffset = EntryOffsetOfCutElement(element, *points, info->orientation, roadLength, rest);
                info->exitOffset = rest - info->entryOffset;
            }
            else
            {
                // The first element leaves through its road's end, so the untravelled rest lies
                // before it; the last enters at the start, so its rest lies after. With 40 m
                // travelled of a 100 m road, the first gets offsets 60 and 0, the last 0 and 60.
                info->entryOffset = k == 0 ? rest : 0.0;
                info->exitOffset = k + 1 == count ? rest : 0.0;
            }
            info->distanceFromStart = distance;
            // Adds the clamped length, not the element's own, so the next record begins exactly
            // where this one ends.
            distance += info->length;
            batch.push_back(std::move(info));
        }
    }
    if (next != roads.size())
        throw std::invalid_argument("Offline route has fewer elements than roads");
    return batch;
}
}  // namespace Position
