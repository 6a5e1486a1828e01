/*
 * Derives geometry from a route's parts: the last junction, the points of each part with its two
 * ends, and whether that geometry is usable. PartEnds takes the outermost points of a part's first
 * and last element and lets RetriveEndPoint accept each only if it fits the waypoint's request;
 * RetriveFullPartGeometry joins the elements' points. GetPartitionedGeometry hands both results on
 * for each part, and IsGeometryValid demands that both succeed. A mismatch shows as an invalid
 * position or an empty point list, not as an exception.
 */
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace RouteCompute
{
namespace
{
using Library::LONGPOSITION;
using Points = std::vector<LONGPOSITION>;

// t is the place along a-b, 0 at a and 1 at b; a foot beyond an end is pulled back to that end, so
// t = 1.2 gives b.
LONGPOSITION Foot(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& reference)
{
    const Library::Geometry::LineProjection projection = Library::Geometry::LineProject(a.d(), b.d(), reference.d());
    return projection.t < 0.0 ? a : projection.t > 1.0 ? b : projection.point.l();
}

// Whether point is the foot of reference on the segment a-b, projected either way.
bool MatchPerpendicularGeometry(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& reference,
                                const LONGPOSITION& point)
{
    // The points are compared exactly, and projecting from a or from b may round to different
    // integer coordinates, so both directions are tried.
    return Foot(a, b, reference) == point || Foot(b, a, reference) == point;
}

void LogPoint(const char* message, const LONGPOSITION& point)
{
    MORVA_LOG(Error) << message << point.lX << "|" << point.lY << "]";
}

// point when it is the true end of the route at waypoint, else the invalid position.
LONGPOSITION RetriveEndPoint(const Track::CWaypoint& waypoint, const LONGPOSITION& point,
                             const Routing::IGeometry& geometry)
{
    const Routing::CComputeRequest& request = waypoint.GetCtrlPtProfile();
    if (!request.GetNAPRoad())
    {
        MORVA_LOG(Warn) << "Endpoint informations are missing or required attributes are invalid.";
        return {};
    }
    const std::shared_ptr<const MapReader::RoadGeometry> road = request.GetNAPRoad()->GetGeometry();
    const Points napPoints = road ? Points(road->begin(), road->end()) : Points();
    const size_t n = napPoints.size();
    const auto holds = [&point](const Points& points)
    { return std::find(points.begin(), points.end(), point) != points.end(); };
    // By the roads' ids: the two roads of a request read back are two objects even when they are one road.
    if (request.IsNAPSet())
    {
        if (holds(napPoints) || holds(geometry.Raw()))
        {
            return point;
        }
        LogPoint("Could not match geometry endpoint with nearest accessible point. Expected:[", point);
        return {};
    }
    if (n < 2)
    {
        MORVA_LOG(Error) << "FATAL: IRoadData with 1 or less geometry points!]";
        return {};
    }
    // Edge index k names the segment from point k - 1 to point k; 0 stands for the first point and
    // n for the last. An index above n matches nothing, and the point is refused.
    const size_t k = static_cast<size_t>(request.GetNAPGeometryEdgeIndex());
    const LONGPOSITION reference = request.GetReferencePosition();
    bool matched = false;
    if (k == n)
    {
        matched = point == napPoints.back();
    }
    else if (k == 0)
    {
        matched = point == napPoints.front();
    }
    else if (k < n)
    {
        // The neighbouring segments count too. With n = 5 and k = 2 that admits points 0 to 3 and
        // the feet on 0-1, 1-2 and 2-3; the bounds checks leave out a neighbour that does not
        // exist, the one before for k = 1 and the one behind for k = 4.
        matched = MatchPerpendicularGeometry(napPoints[k - 1], napPoints[k], reference, point) ||
                  point == napPoints[k - 1] || point == napPoints[k] || (k >= 2 && point == napPoints[k - 2]) ||
                  (k + 1 < n && point == napPoints[k + 1]) ||
                  (k >= 2 && MatchPerpendicularGeometry(napPoints[k - 2], napPoints[k - 1], reference, point)) ||
                  (k + 1 < n && MatchPerpendicularGeometry(napPoints[k], napPoints[k + 1], reference, point));
    }
    if (matched)
    {
        return point;
    }
    LogPoint("Could not match geometry endpoint with snapped position. Expected:[", point);
    return {};
}

// The elements' points joined in travel order; empty for fewer than two elements or an element without points.
Points RetriveFullPartGeometry(const Routing::CTrackWPPartInterface& part)
{
    Points joined;
    if (part.GetPartsCount() < 2)
    {
        return joined;
    }
    LONGPOSITION last;
    bool discontinuous = false;
    for (size_t i = 0; i < part.GetPartsCount(); ++i)
    {
        const Points& points = part.GetPart(i)->Geometry().Raw();
        if (points.empty())
        {
            MORVA_LOG(Error) << "Part is empty! Part should never be empty.";
            return {};
        }
        // After a gap the ends are no longer matched: later elements are appended in their stored
        // order, less their first point.
        if (discontinuous)
        {
            joined.insert(joined.end(), points.begin() + 1, points.end());
        }
        else if (i == 0)
        {
            joined = points;
            last = points.back();
        }
        else if (points.front() == last)
        {
            joined.insert(joined.end(), points.begin() + 1, points.end());
            last = points.back();
        }
        else if (points.back() == last)
        {
            // This element is stored against the travel direction: after A, B, C the points D, C
            // are appended backwards without the shared C, giving A, B, C, D, and D is the end the
            // next element has to meet.
            joined.insert(joined.end(), points.rbegin() + 1, points.rend());
            last = points.front();
        }
        else
        {
            MORVA_LOG(Error) << "Geometry is discontinous! Geometry start at: " << joined.front().lX << "|"
                             << joined.front().lY << "] end: [" << joined.back().lX << "|" << joined.back().lY << "]";
            joined.insert(joined.end(), points.begin() + 1, points.end());
            discontinuous = true;
        }
    }
    return joined;
}
}  // namespace

Library::LONGPOSITION CRoute::GetLastJunction()
{
    const Routing::CWPPartElementInterface* last = nullptr;
    const Routing::CWPPartElementInterface* previous = nullptr;
    // Walks back across part borders until two elements are found, so when the last part has a
    // single element, the one before it comes from an earlier part.
    for (size_t p = m_parts.size(); p > 0 && !previous; --p)
    {
        const Routing::CTrackWPPartInterface& part = *m_parts[p - 1];
        for (size_t e = part.GetPartsCount(); e > 0 && !previous; --e)
        {
            const Routing::CWPPartElementInterface* element = part.GetPart(e - 1);
            if (!element)
                continue;
            (last ? previous : last) = element;
        }
    }
    if (!previous)
    {
        return {};
    }
    const Library::LONGPOSITION_XYZ& end = last->GetElementInfo().GetToPosition();
    const Library::LONGPOSITION_XYZ& start = last->GetElementInfo().GetFromPosition();
    const Library::LONGPOSITION_XYZ& previousFrom = previous->GetElementInfo().GetFromPosition();
    const Library::LONGPOSITION_XYZ& previousTo = previous->GetElementInfo().GetToPosition();
    // The junction is the end of the last element that also belongs to the one before. Either
    // element may be stored against the travel direction, so both ends are compared with both: for
    // O-P followed by Q-P it is P, the last element's to end.
    if (end == previousFrom || end == previousTo)
    {
        return {end.lX, end.lY};
    }
    if (start != previousFrom && start != previousTo)
    {
        MORVA_LOG(Error) << "Routing module: Discontinuous road geometry!";
    }
    // Also the answer when neither end matched; the gap is only logged.
    return {start.lX, start.lY};
}

bool CRoute::PartEnds(const Routing::CTrackWPPartInterface& part, LONGPOSITION& start, LONGPOSITION& end) const
{
    start = end = LONGPOSITION();
    if (!part.GetFromWaypoint() || !part.GetToWaypoint())
    {
        return false;  // a part read back without its waypoints has no known ends
    }
    // Where start and destination coincide the part passes, but both positions stay invalid, so
    // callers must not take true as proof of valid ends.
    if (part.GetFromRequest().GetReferencePosition() == part.GetToRequest().GetReferencePosition())
    {
        return true;
    }
    if (part.Empty())
    {
        return false;
    }
    const Routing::IGeometry& first = part.GetPart(0)->Geometry();
    const Routing::IGeometry& last = part.GetPart(part.GetPartsCount() - 1)->Geometry();
    if (!first.Raw().empty())
    {
        start = RetriveEndPoint(*part.GetFromWaypoint(), first.Raw().front(), first);
    }
    if (!last.Raw().empty())
    {
        end = RetriveEndPoint(*part.GetToWaypoint(), last.Raw().back(), last);
    }
    return start.IsValid() && end.IsValid();
}

std::vector<Routing::GeometryPartiton> CRoute::GetPartitionedGeometry()
{
    std::vector<Routing::GeometryPartiton> partitions;
    for (const PartPtr& part : m_parts)
    {
        Routing::GeometryPartiton partition;
        // The result can be ignored here, because an end that was refused arrives as an invalid
        // position. One partition is added per part, so partition i belongs to part i.
        PartEnds(*part, partition.startPoint, partition.endPoint);
        partition.points = RetriveFullPartGeometry(*part);
        partitions.push_back(std::move(partition));
    }
    return partitions;
}

bool CRoute::IsGeometryValid()
{
    // A route without parts passes. A part with a single element does not, unless no part is
    // looked at after an earlier failure, as RetriveFullPartGeometry returns no points for it.
    return std::all_of(m_parts.begin(), m_parts.end(),
                       [this](const PartPtr& part)
                       {
                           LONGPOSITION start;
                           LONGPOSITION end;
                           return PartEnds(*part, start, end) && !RetriveFullPartGeometry(*part).empty();
                       });
}
}  // namespace RouteCompute
