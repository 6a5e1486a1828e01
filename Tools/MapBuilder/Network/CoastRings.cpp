/*
 * Builds sea outlines with their islands from pieces of coastline, relying on the OpenStreetMap
 * rule that water lies to the right of a coastline's direction. Pieces are joined by node into
 * lines and rings, and what reaches past the box is clipped to it. Each clipped run is snapped to
 * the box's edge and closed by walking that edge clockwise, which keeps the water inside the ring.
 * Rings that never left the box are sorted by winding into seas and islands, and each island is
 * then given to a sea that holds it. Lines and islands that find no place are counted.
 */
#include "MapBuilder/Network/CoastRings.h"

#include "MapBuilder/Network/AreaBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace MapBuilder
{
namespace
{
// The closed rings have lost their repeated closing point; the open lines keep their nodes.
struct Lines
{
    std::vector<CoastPiece> open;
    std::vector<PolygonRing> closed;
};

// The piece's first node is the line's last, so it is skipped. Nodes and points must stay
// parallel, one point for each node.
void Append(CoastPiece& line, const CoastPiece& piece)
{
    line.nodes.insert(line.nodes.end(), piece.nodes.begin() + 1, piece.nodes.end());
    line.points.insert(line.points.end(), piece.points.begin() + 1, piece.points.end());
}

// Four nodes are the least for a ring with area: three corners and the first again. A line out and
// back, A, B, A, stays open.
bool Closed(const CoastPiece& line)
{
    return line.nodes.size() >= 4 && line.nodes.front() == line.nodes.back();
}

// The pieces joined where one ends on the node another begins with, in their direction.
Lines JoinPieces(const std::vector<CoastPiece>& pieces)
{
    // When two pieces begin at the same node the earlier one is kept for joining; the other can
    // only start a line of its own.
    std::map<int64_t, size_t> byFirst;
    std::set<int64_t> lastNodes;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        byFirst.emplace(pieces[i].nodes.front(), i);
        lastNodes.insert(pieces[i].nodes.back());
    }
    std::vector<bool> used(pieces.size(), false);
    Lines lines;
    const auto follow = [&](size_t first)
    {
        CoastPiece line = pieces[first];
        used[first] = true;
        // Stops at a closed ring, at a node where no piece begins, or at a piece already taken, so
        // every round uses up a piece and the loop ends.
        while (!Closed(line))
        {
            const auto next = byFirst.find(line.nodes.back());
            if (next == byFirst.end() || used[next->second])
                break;
            used[next->second] = true;
            Append(line, pieces[next->second]);
        }
        if (Closed(line))
            lines.closed.emplace_back(line.points.begin(), line.points.end() - 1);
        else
            lines.open.push_back(std::move(line));
    };
    // Lines that begin where no piece ends first, then what is left: rings of pieces.
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        // Starting in the middle would tear a line in two. With pieces B-C and A-B, B-C is passed
        // over because a piece ends at B; A-B then starts and takes B-C along.
        if (!used[i] && !lastNodes.contains(pieces[i].nodes.front()))
            follow(i);
    }
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (!used[i])
            follow(i);
    }
    return lines;
}

// Counts the ring's edges to the right of the point, an odd number meaning inside. Taking each
// edge as half-open in y counts a corner at the point's height properly and leaves out level
// edges, so the division is never by zero.
bool Inside(const GeoPoint& p, const PolygonRing& ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    {
        const GeoPoint& a = ring[i];
        const GeoPoint& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) &&
            static_cast<double>(p.x) < a.x + static_cast<double>(b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// The box's edge walked clockwise from its south-west corner: up the west edge, east along the north edge, down the
// east edge and west along the south edge; a point of the edge by its distance along it.
class BoxEdge
{
public:
    // The box must have some extent, since distances are taken modulo the edge's length. With
    // width 10 and height 4 the west edge covers 0 to 4, the north 4 to 14, the east 14 to 18 and
    // the south 18 to 28.
    explicit BoxEdge(const ExtractBounds& box)
        : m_box(box), m_width(int64_t{box.northEast.x} - box.southWest.x),
          m_height(int64_t{box.northEast.y} - box.southWest.y)
    {
    }

    int64_t Length() const { return 2 * (m_width + m_height); }

    // The nearest point of the edge and its distance along it; none farther than kCoastReach.
    std::optional<std::pair<GeoPoint, int64_t>> Snap(const GeoPoint& p) const
    {
        const GeoPoint& low = m_box.southWest;
        const GeoPoint& high = m_box.northEast;
        // In the order of the walk: west, north, east, south, matching the cases below. On a tie
        // the earlier side wins, so the south-west corner gets distance 0 and not the full length.
        const std::array<int64_t, 4> away{int64_t{p.x} - low.x, int64_t{high.y} - p.y, int64_t{high.x} - p.x,
                                          int64_t{p.y} - low.y};
        const auto side = static_cast<size_t>(std::min_element(away.begin(), away.end()) - away.begin());
        if (away[side] > kCoastReach)
            return std::nullopt;
        const GeoPoint x{std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y)};
        switch (side)
        {
        case 0:
            return std::pair{GeoPoint{low.x, x.y}, int64_t{x.y} - low.y};
        case 1:
            return std::pair{GeoPoint{x.x, high.y}, m_height + (int64_t{x.x} - low.x)};
        case 2:
            return std::pair{GeoPoint{high.x, x.y}, m_height + m_width + (int64_t{high.y} - x.y)};
        default:
            return std::pair{GeoPoint{x.x, low.y}, 2 * m_height + m_width + (int64_t{high.x} - x.x)};
        }
    }

    // The corners passed walking clockwise from one distance along the edge to another, in order.
    std::vector<GeoPoint> CornersBetween(int64_t from, int64_t to) const
    {
        // The south-west corner stands at the full length, which the modulo below turns into 0.
        const std::array<std::pair<int64_t, GeoPoint>, 4> corners{{
            {m_height, {m_box.southWest.x, m_box.northEast.y}},
            {m_height + m_width, m_box.northEast},
            {2 * m_height + m_width, {m_box.northEast.x, m_box.southWest.y}},
            {Length(), m_box.southWest},
        }};
        const int64_t span = Ahead(from, to);
        std::vector<std::pair<int64_t, GeoPoint>> passed;
        for (const auto& [at, corner] : corners)
        {
            const int64_t ahead = Ahead(from, at % Length());
            // Strictly between, so a corner on which a line ends or starts is not added a second
            // time.
            if (ahead > 0 && ahead < span)
                passed.push_back({ahead, corner});
        }
        // Sorted by the way walked, as the walk may pass the south-west corner where distances
        // restart. In the 10 by 4 box, from 16 to 6 the corners lie 2, 12 and 16 ahead:
        // south-east, south-west, north-west.
        std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<GeoPoint> points;
        for (const auto& [ahead, corner] : passed)
            points.push_back(corner);
        return points;
    }

    // How far clockwise the second distance lies from the first, a full turn for the same point.
    int64_t Ahead(int64_t from, int64_t to) const
    {
        // C++ keeps the sign of the dividend, hence the second modulo: from 16 to 6 with length 28
        // is -10, then 18.
        const int64_t ahead = ((to - from) % Length() + Length()) % Length();
        return ahead == 0 ? Length() : ahead;
    }

private:
    ExtractBounds m_box;
    int64_t m_width;
    int64_t m_height;
};

bool InBox(const GeoPoint& p, const ExtractBounds& box)
{
    return box.southWest.x <= p.x && p.x <= box.northEast.x && box.southWest.y <= p.y && p.y <= box.northEast.y;
}

// The part of the segment a-b inside the box, as the parameters along it (Liang-Barsky); none when it misses.
std::optional<std::pair<double, double>> ClipSegment(const GeoPoint& a, const GeoPoint& b, const ExtractBounds& box)
{
    double from = 0.0;
    double to = 1.0;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // For each side p is the movement towards it and q the distance still left to it, negative
    // when the start lies beyond. Negative p means entering across that side, positive p leaving.
    const std::array<std::pair<double, double>, 4> sides{{{-dx, static_cast<double>(a.x) - box.southWest.x},
                                                          {dx, static_cast<double>(box.northEast.x) - a.x},
                                                          {-dy, static_cast<double>(a.y) - box.southWest.y},
                                                          {dy, static_cast<double>(box.northEast.y) - a.y}}};
    for (const auto& [p, q] : sides)
    {
        if (p == 0.0)
        {
            if (q < 0.0)
                return std::nullopt;
            continue;
        }
        // With x from 0 to 10, the segment (-5,2) to (5,2) has p -10 and q -5 for the west side,
        // so it enters at 0.5 and stays inside until 1.
        const double t = q / p;
        if (p < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    if (from > to)
        return std::nullopt;
    return std::pair{from, to};
}

GeoPoint Along(const GeoPoint& a, const GeoPoint& b, double t)
{
    return {static_cast<int32_t>(std::lround(a.x + t * (static_cast<double>(b.x) - a.x))),
            static_cast<int32_t>(std::lround(a.y + t * (static_cast<double>(b.y) - a.y)))};
}

// The runs of the line inside the box, each of two points at least, ending on the box's edge where it leaves it.
std::vector<std::vector<GeoPoint>> ClipToBox(const std::vector<GeoPoint>& line, const ExtractBounds& box)
{
    std::vector<std::vector<GeoPoint>> runs;
    std::vector<GeoPoint> run;
    const auto end = [&]()
    {
        // Runs of one point come from a segment that merely touches the box. The clear below is
        // needed even after the move, which leaves the vector in an unspecified state.
        if (run.size() >= 2)
            runs.push_back(std::move(run));
        run.clear();
    };
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        const auto inside = ClipSegment(line[i], line[i + 1], box);
        if (!inside)
        {
            end();
            continue;
        }
        const GeoPoint from = Along(line[i], line[i + 1], inside->first);
        // A segment starting where the last one stopped carries the run on; otherwise a new run
        // begins.
        if (run.empty() || run.back() != from)
        {
            end();
            run.push_back(from);
        }
        const GeoPoint to = Along(line[i], line[i + 1], inside->second);
        if (run.back() != to)
            run.push_back(to);
        // The line leaves the box within this segment, so the run must end here even if the line
        // comes back in at the same point.
        if (inside->second < 1.0)
            end();
    }
    end();
    return runs;
}

// Points into the caller's vector of lines, which must not change while these are in use. The
// distances are those BoxEdge::Snap gives.
struct OpenLine
{
    const std::vector<GeoPoint>* points;
    GeoPoint start;  // on the edge
    int64_t startAt;
    GeoPoint end;
    int64_t endAt;
};

// Each open line, then along the edge to the next line's start clockwise, until the ring comes back to its first.
std::vector<PolygonRing> CloseAlongEdge(const std::vector<OpenLine>& lines, const BoxEdge& edge)
{
    std::vector<PolygonRing> seas;
    std::vector<bool> done(lines.size(), false);
    for (size_t first = 0; first < lines.size(); ++first)
    {
        if (done[first])
            continue;
        PolygonRing ring;
        size_t current = first;
        while (true)
        {
            done[current] = true;
            const OpenLine& line = lines[current];
            if (ring.empty() || ring.back() != line.start)
                ring.push_back(line.start);
            for (const GeoPoint& point : *line.points)
            {
                if (ring.back() != point)
                    ring.push_back(point);
            }
            if (ring.back() != line.end)
                ring.push_back(line.end);
            // The first line is the default, so the ring closes unless an unused line starts
            // sooner. In a 10 by 4 box, line A runs from 20 to 8 and B from 12 to 16. After A, B
            // is 4 ahead and A's start 12, so B follows; after B only A is left, and the
            // south-east corner at 18 is added before closing.
            size_t next = first;
            for (size_t other = 0; other < lines.size(); ++other)
            {
                if ((!done[other] || other == first) &&
                    edge.Ahead(line.endAt, lines[other].startAt) < edge.Ahead(line.endAt, lines[next].startAt))
                    next = other;
            }
            const std::vector<GeoPoint> corners = edge.CornersBetween(line.endAt, lines[next].startAt);
            ring.insert(ring.end(), corners.begin(), corners.end());
            if (next == first)
                break;
            current = next;
        }
        // The walk can end on the very point the ring began with, and rings are kept without a
        // closing point.
        if (ring.front() == ring.back())
            ring.pop_back();
        seas.push_back(std::move(ring));
    }
    return seas;
}
}  // namespace

CoastRings JoinCoastline(const std::vector<CoastPiece>& pieces, const ExtractBounds& bounds)
{
    Lines lines = JoinPieces(pieces);
    const BoxEdge edge(bounds);
    CoastRings rings;
    // Cut to the box: a way the extract kept whole runs on past it. A ring that leaves the box is cut open where it
    // does, from a point outside.
    std::vector<std::vector<GeoPoint>> inside;
    for (const CoastPiece& line : lines.open)
        for (std::vector<GeoPoint>& run : ClipToBox(line.points, bounds))
            inside.push_back(std::move(run));
    std::vector<PolygonRing> closed;
    for (PolygonRing& ring : lines.closed)
    {
        const auto outside = std::find_if(ring.begin(), ring.end(), [&](const GeoPoint& p) { return !InBox(p, bounds); });
        if (outside == ring.end())
        {
            closed.push_back(std::move(ring));
            continue;
        }
        // Starting from a point outside keeps a run within the box from being split at the ring's
        // arbitrary first point. The repeated first point brings back the closing segment.
        std::rotate(ring.begin(), outside, ring.end());
        ring.push_back(ring.front());
        for (std::vector<GeoPoint>& run : ClipToBox(ring, bounds))
            inside.push_back(std::move(run));
    }
    std::vector<OpenLine> open;
    // Runs only once inside is complete, as the open lines keep pointers into it.
    for (const std::vector<GeoPoint>& line : inside)
    {
        const auto start = edge.Snap(line.front());
        const auto end = edge.Snap(line.back());
        // An end too far from the edge means the coastline breaks off within the box, so there is
        // no telling how to close it.
        if (!start || !end)
        {
            ++rings.strayLines;
            continue;
        }
        open.push_back({&line, start->first, start->second, end->first, end->second});
    }
    std::vector<PolygonRing> outlines = CloseAlongEdge(open, edge);
    // A clockwise ring has a negative area and its water inside, so it is a sea of its own. A
    // counter-clockwise one surrounds land.
    std::vector<PolygonRing> islands;
    for (PolygonRing& ring : closed)
        (TwiceSignedArea(ring) < 0 ? outlines : islands).push_back(std::move(ring));
    // Islands alone mean that the box is sea all round, so its corners, clockwise, become the
    // outline. With a stray line about, where the sea ends is unknown and none is made up.
    if (outlines.empty() && !islands.empty() && rings.strayLines == 0)
        outlines.push_back({bounds.southWest,
                            {bounds.southWest.x, bounds.northEast.y},
                            bounds.northEast,
                            {bounds.northEast.x, bounds.southWest.y}});
    for (PolygonRing& outline : outlines)
        rings.seas.push_back({std::move(outline), {}});
    for (PolygonRing& island : islands)
    {
        // One point decides for the whole island, and the first sea that holds it takes it.
        const auto sea = std::find_if(rings.seas.begin(), rings.seas.end(),
                                      [&island](const Sea& s) { return Inside(island.front(), s.outline); });
        if (sea == rings.seas.end())
            ++rings.strayIslands;
        else
            sea->islands.push_back(std::move(island));
    }
    return rings;
}
}  // namespace MapBuilder
