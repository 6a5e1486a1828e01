/*
 * Turns a route part's points into ribbon inputs for one level of detail: it simplifies the
 * points, inserts a point at each accepted traffic cut and splits the runs between cuts into
 * pieces. The helpers pass indices into the one simplified list, so the insertions have to be
 * finished before a segment is copied out of it.
 */
#include "Map/Source/Map/Groups/World/Route/RouteSegments.h"

#include "Map/Source/Map/Utils/Math/PathFilter.h"

#include <units.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Map
{
namespace
{
struct TrafficStart
{
    int index;
    int32_t jam;
};

std::vector<CPathPoint> SimplifiedPoints(int lod, const std::vector<CPathPoint>& points)
{
    std::vector<CPathPoint> simplified;
    if (lod == 0)
        PathFilter::SimplifyPolylineAndCut(points, simplified, kRouteLevelOfDetail[0].tolerance);
    else
        PathFilter::SimplifyPolyline(points, simplified, kRouteLevelOfDetail[lod].tolerance);
    return simplified;
}

// The indices where a traffic run begins, points inserted at the cuts; the run before the first cut is free flow.
std::vector<TrafficStart> TrafficStarts(int lod, std::vector<CPathPoint>& pts, const std::vector<RouteTrafficCut>& cuts)
{
    std::vector<TrafficStart> starts;
    for (std::size_t i = 0; i < cuts.size(); ++i)
    {
        const double d = cuts[i].distance;
        if (d < pts.front().distance || d > pts.back().distance)
            continue;
        const double end = i + 1 < cuts.size() ? cuts[i + 1].distance : pts.back().distance;
        // A run too short for this level is left to the one before it: with a shortest run of 50,
        // cuts at 100, 300 and 320 lose the one at 300, and the jam from 100 holds up to 320.
        if (end - d <= kRouteLevelOfDetail[lod].shortestTrafficRun)
            continue;
        // Cuts have to come in rising distance: an insertion then shifts only later points, so the
        // indices stored earlier stay right.
        const int k = CPathGeometryInput::InsertNewPoint(pts, units::length::meter_t(d));
        if (starts.empty() || starts.back().index != k)
            starts.push_back({k, cuts[i].jam});
    }
    if (starts.empty() || starts.front().index != 0)
        starts.insert(starts.begin(), {0, 0});
    return starts;
}

RouteSegment Segment(const std::vector<CPathPoint>& pts, int first, int last, int32_t jam)
{
    RouteSegment segment{CPathGeometryInput(std::vector<CPathPoint>(pts.begin() + first, pts.begin() + last + 1)),
                         jam};
    // Neighbouring pieces share their end point, so the point outside is one further on; where
    // there is none, the list ends and the ribbon gets a round end.
    const CPathPoint& previous = first == 0 ? CPathPoint::Invalid : pts[first - 1];
    const CPathPoint& next = last + 1 == static_cast<int>(pts.size()) ? CPathPoint::Invalid : pts[last + 1];
    segment.input.SetPrevPoint(previous);
    segment.input.SetNextPoint(next);
    segment.input.SetRoundBegin(!previous.IsSet());
    segment.input.SetRoundEnd(!next.IsSet());
    return segment;
}

void SplitRun(int lod, const std::vector<CPathPoint>& pts, int from, int to, int32_t jam,
              std::vector<RouteSegment>& segments)
{
    const double length = pts[to].distance - pts[from].distance;
    const int n = std::max(1, static_cast<int>(length / kRouteLevelOfDetail[lod].longestSegment));
    // Divides by point index, not by distance: from 10 to 20 in 3 pieces gives 10 to 13, 13 to 16
    // and 16 to 20, so the last piece ends exactly on the run's end.
    for (int k = 0; k < n; ++k)
        segments.push_back(Segment(pts, from + k * (to - from) / n, from + (k + 1) * (to - from) / n, jam));
}
}  // namespace

std::vector<RouteSegment> GenerateRouteSegments(int lod, const std::vector<CPathPoint>& points,
                                                const std::vector<RouteTrafficCut>& cuts)
{
    if (lod < 0 || lod >= kRouteLevelsOfDetail)
        throw std::out_of_range("Route level of detail out of range");
    std::vector<RouteSegment> segments;
    std::vector<CPathPoint> pts = SimplifiedPoints(lod, points);
    // TrafficStarts reads the first and last point, so an empty list must not reach it.
    if (pts.size() < 2)
        return segments;
    const std::vector<TrafficStart> starts = TrafficStarts(lod, pts, cuts);
    for (std::size_t j = 0; j < starts.size(); ++j)
    {
        const int from = starts[j].index;
        const int to = j + 1 < starts.size() ? starts[j + 1].index : static_cast<int>(pts.size()) - 1;
        if (from < to)
            SplitRun(lod, pts, from, to, starts[j].jam, segments);
    }
    return segments;
}
}  // namespace Map
