/*
 * Shortens an entry's path by the start and end offsets of its message. Cuts longer than the path
 * are first scaled down, then whole roads are dropped from both ends, and what remains is cut
 * inside the polyline. CEnd presents either end as index 0, so the same routines trim both. Length
 * and boundary are refreshed last, since they depend on the trimmed path.
 */
#include "Traffic/Source/Tmc/TmcProcessor.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>

namespace TmcProcessor
{
namespace
{
using Library::Geometry::HaversineDistance;

size_t PointCount(const std::shared_ptr<MapReader::IRoadExtended>& road)
{
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road ? road->GetGeometry() : nullptr;
    return geometry ? geometry->size() : 0;
}

// One end of the entry: its roads, orientations and polyline seen from the start (front) or from the end (back),
// so that one trimming routine serves both.
class CEnd
{
public:
    // Holds a reference, so the entry must outlive it; two ends of one entry see each other's
    // changes.
    CEnd(Traffic::CTrafficEntry& entry, bool front) : m_entry(entry), m_bFront(front) {}

    size_t RoadCount() const { return m_entry.m_lstRoads.size(); }
    const std::shared_ptr<MapReader::IRoadExtended>& Road() const
    {
        return m_bFront ? m_entry.m_lstRoads.front() : m_entry.m_lstRoads.back();
    }
    void DropRoad()
    {
        m_bFront ? m_entry.m_lstRoads.pop_front() : m_entry.m_lstRoads.pop_back();
        // Kept in step with the roads; the check is needed because popping an empty list is
        // undefined.
        if (!m_entry.m_lstOrientations.empty())
            m_bFront ? m_entry.m_lstOrientations.pop_front() : m_entry.m_lstOrientations.pop_back();
    }
    size_t PointCount() const { return m_entry.m_vecPolyline.size(); }
    // The i-th point from this end.
    Library::LONGPOSITION& Point(size_t i)
    {
        std::vector<Library::LONGPOSITION>& points = m_entry.m_vecPolyline;
        return m_bFront ? points[i] : points[points.size() - 1 - i];
    }
    void DropPoints(size_t count)
    {
        std::vector<Library::LONGPOSITION>& points = m_entry.m_vecPolyline;
        // One point stays at least. The polyline must not be empty, or size() - 1 would wrap
        // round.
        count = std::min(count, points.size() - 1);
        if (m_bFront)
            points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count));
        else
            points.resize(points.size() - count);
    }

private:
    Traffic::CTrafficEntry& m_entry;
    bool m_bFront;
};

// Drops whole roads from the end while they fit into the cut; the metres still to cut.
double DropWholeRoads(CEnd& end, double cut)
{
    double removed = 0;
    // The last road stays, however long the cut. With a cut of 250 and roads of 100, 120 and 80 m,
    // the first two go and 30 is returned.
    while (end.RoadCount() > 1)
    {
        const double length = GetRoadLength(end.Road());
        if (removed + length > cut)
            break;
        const size_t points = PointCount(end.Road());
        end.DropRoad();
        // The road's last point is also the first of its neighbour, so it is kept.
        if (points > 1)
            end.DropPoints(points - 1);
        removed += length;
    }
    return cut - removed;
}

// Moves the end point the rest of the cut along the polyline, never closer than 1 m to a segment's far point.
void CutInside(CEnd& end, double cut)
{
    if (cut <= 0 || end.PointCount() < 2)
        return;
    for (double walked = 0;;)
    {
        const double segment = HaversineDistance(end.Point(0), end.Point(1));
        walked += segment;
        // walked includes the current segment. With a cut of 30 and segments of 20 and 40, the
        // first point is dropped, then walked is 60 and the end moves 30 - (60 - 40) = 10 m into
        // the second.
        if (walked >= cut)
        {
            double along = cut - (walked - segment);
            // On a segment shorter than 1 m this turns negative, and GetPointAlongLine then
            // returns the point unmoved.
            if (segment < along + 1)
                along = segment - 1;
            end.Point(0) = GetPointAlongLine(end.Point(0), end.Point(1), along);
            return;
        }
        // The cut is longer than the line that is left, so the end stops 1 m before the last
        // point.
        if (end.PointCount() == 2)
        {
            end.Point(0) = GetPointAlongLine(end.Point(0), end.Point(1), segment - 1);
            return;
        }
        end.DropPoints(1);
    }
}
}  // namespace

double GetRoadLength(const std::shared_ptr<MapReader::IRoadExtended>& road)
{
    return road ? road->GetRoadLength() : 0.0;
}

// Distances outside the segment are clamped to its ends. In between, the coordinates are
// interpolated linearly and truncated to integers.
Library::LONGPOSITION GetPointAlongLine(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, double metres)
{
    if (a == b || metres <= 0)
        return a;
    const double total = HaversineDistance(a, b);
    if (metres >= total)
        return b;
    // The checks above leave total above 0 and t between 0 and 1; 25 of 100 m gives 0.25.
    const double t = metres / total;
    return Library::LONGPOSITION(static_cast<int32_t>(a.lX * (1 - t) + b.lX * t),
                                 static_cast<int32_t>(a.lY * (1 - t) + b.lY * t));
}

void ApplyOffsets(const EntryPtr& entry, const Traffic::CTmcMessage& message)
{
    if ((message.m_nStartOffset == 0 && message.m_nEndOffset == 0) || entry->m_lstRoads.empty() ||
        entry->m_lstOrientations.empty() || entry->m_vecPolyline.empty())
        return;
    // Rounded down, and at least 1 because GetLength returns no less.
    const double length = std::floor(entry->GetLength(false));
    double start = std::max(0, message.m_nStartOffset);
    double end = std::max(0, message.m_nEndOffset);
    if (start + end > length)
    {
        // Both cuts together leave at least 1 m.
        const double scale = length / (start + end);
        // With a length of 100 and cuts of 150 and 50, the scale is 0.5: they become 75 and 25,
        // and the larger loses 1, leaving 74 and 25.
        start *= scale;
        end *= scale;
        (start > end ? start : end) -= 1;
    }
    CEnd front(*entry, true);
    CEnd back(*entry, false);
    // Whole roads go from both ends first, while the polyline still matches the road geometries
    // that DropWholeRoads counts points in. A cut of 0 skips the step, which would otherwise drop
    // roads of length 0.
    const double startInside = start > 0 ? DropWholeRoads(front, start) : 0;
    const double endInside = end > 0 ? DropWholeRoads(back, end) : 0;
    CutInside(front, startInside);
    CutInside(back, endInside);

    // Called for its effect on the cache, which still holds the length before the cuts.
    entry->GetLength(true);
    Library::LONGRECT bounds = Library::LONGRECT::Invalid;
    bool first = true;
    for (const std::shared_ptr<MapReader::IRoadExtended>& road : entry->m_lstRoads)
    {
        if (!road)
            continue;
        // The first area replaces the invalid rectangle instead of growing it. Whole road areas
        // are joined, so the result can reach beyond the trimmed polyline.
        if (first)
            bounds = road->GetArea();
        else
            bounds.Grow(road->GetArea());
        first = false;
    }
    entry->m_rcBoundary = bounds;
}
}  // namespace TmcProcessor
