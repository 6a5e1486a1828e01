#include "MapBuilder/Osm/Rings.h"

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/CoastRings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace MapBuilder
{
namespace
{
bool Closed(const WayLine& line)
{
    return line.nodes.size() >= 4 && line.nodes.front() == line.nodes.back();
}

void Reverse(WayLine& line)
{
    std::reverse(line.nodes.begin(), line.nodes.end());
    std::reverse(line.points.begin(), line.points.end());
}

// Appends the piece to the line at its end, turned round where it meets the line with its last node.
void Append(WayLine& line, WayLine piece)
{
    if (piece.nodes.back() == line.nodes.back())
        Reverse(piece);
    line.nodes.insert(line.nodes.end(), piece.nodes.begin() + 1, piece.nodes.end());
    line.points.insert(line.points.end(), piece.points.begin() + 1, piece.points.end());
}

// The lines joined into one ring, the gaps between them crossed straight: from each line, either way round, on to
// the nearest end of another, the ring whose gaps are shortest in all.
std::vector<GeoPoint> Approximated(const std::vector<WayLine>& lines)
{
    const auto apart = [](const GeoPoint& a, const GeoPoint& b)
    { return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y); };
    std::vector<GeoPoint> best;
    double shortest = std::numeric_limits<double>::max();
    for (size_t first = 0; first < lines.size(); ++first)
        for (const bool turnedFirst : {false, true})
        {
            std::vector<WayLine> rest = lines;
            WayLine line = rest[first];
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(first));
            if (turnedFirst)
                Reverse(line);
            std::vector<GeoPoint> ring = line.points;
            double gaps = 0.0;
            while (!rest.empty())
            {
                size_t nearest = 0;
                bool turned = false;
                double gap = std::numeric_limits<double>::max();
                for (size_t i = 0; i < rest.size(); ++i)
                    for (const bool reversed : {false, true})
                    {
                        const double d =
                            apart(ring.back(), reversed ? rest[i].points.back() : rest[i].points.front());
                        if (d < gap)
                        {
                            gap = d;
                            nearest = i;
                            turned = reversed;
                        }
                    }
                if (turned)
                    Reverse(rest[nearest]);
                gaps += gap;
                ring.insert(ring.end(), rest[nearest].points.begin(), rest[nearest].points.end());
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(nearest));
            }
            gaps += apart(ring.back(), ring.front());
            if (gaps < shortest)
            {
                shortest = gaps;
                ring.push_back(ring.front());
                best = std::move(ring);
            }
        }
    return best;
}

// The ring turned, when needed, to run clockwise (the area on its right, the way coastlines run) or the other way.
CoastPiece Turned(int64_t id, WayLine line, bool clockwise)
{
    if ((TwiceSignedArea(line.points) < 0) != clockwise)
        Reverse(line);
    return {id, std::move(line.nodes), std::move(line.points)};
}

// A cut relation's rings cut to the box and closed along its edge, as the sea is of its coastline: the outer lines
// and rings with the area on their right, the holes with it on their left.
std::optional<RelationRings> CutToBox(JoinedRings outers, std::vector<Ring> holes, const ExtractBounds& bounds)
{
    if (outers.rings.empty() && outers.open.empty())
        return std::nullopt;
    std::vector<CoastPiece> pieces;
    int64_t id = 0;
    if (!outers.open.empty())
    {
        // Every line one way round: that of the ring they make with the gaps between them crossed straight.
        const bool turn = TwiceSignedArea(Approximated(outers.open)) > 0;
        for (WayLine& line : outers.open)
        {
            if (turn)
                Reverse(line);
            pieces.push_back({++id, std::move(line.nodes), std::move(line.points)});
        }
    }
    // A ring's nodes only tell it closed: each is a piece of its own.
    const auto ringPiece = [&id](Ring points, bool clockwise)
    {
        WayLine line{{}, std::move(points)};
        for (size_t i = 0; i + 1 < line.points.size(); ++i)
            line.nodes.push_back(-(id * 100000 + static_cast<int64_t>(i) + 1));
        line.nodes.push_back(line.nodes.front());
        return Turned(++id, std::move(line), clockwise);
    };
    for (Ring& ring : outers.rings)
        pieces.push_back(ringPiece(std::move(ring), /*clockwise=*/true));
    for (Ring& hole : holes)
        pieces.push_back(ringPiece(std::move(hole), /*clockwise=*/false));
    RelationRings rings;
    for (Sea& area : JoinCoastline(pieces, bounds).seas)
    {
        area.outline.push_back(area.outline.front());
        rings.outers.push_back(std::move(area.outline));
        for (PolygonRing& hole : area.islands)
        {
            hole.push_back(hole.front());
            rings.inners.push_back(std::move(hole));
        }
    }
    if (rings.outers.empty())
        return std::nullopt;
    return rings;
}
}  // namespace

JoinedRings JoinRings(std::vector<WayLine> pieces)
{
    std::erase_if(pieces, [](const WayLine& piece) { return piece.nodes.size() < 2; });
    JoinedRings joined;
    while (!pieces.empty())
    {
        WayLine line = std::move(pieces.front());
        pieces.erase(pieces.begin());
        // On at its end, then, turned round, on at what was its start.
        for (int end = 0; end < 2 && !Closed(line); ++end)
        {
            if (end == 1)
                Reverse(line);
            while (!Closed(line))
            {
                const auto next = std::find_if(pieces.begin(), pieces.end(),
                                               [&line](const WayLine& piece) {
                                                   return piece.nodes.front() == line.nodes.back() ||
                                                          piece.nodes.back() == line.nodes.back();
                                               });
                if (next == pieces.end())
                    break;
                Append(line, std::move(*next));
                pieces.erase(next);
            }
        }
        if (Closed(line))
            joined.rings.push_back(std::move(line.points));
        else
            joined.open.push_back(std::move(line));
    }
    return joined;
}

std::optional<RelationRings> RingsOf(const AreaRelation& relation, const std::optional<ExtractBounds>& bounds)
{
    if (relation.broken)
        return std::nullopt;
    std::vector<WayLine> outers;
    std::vector<WayLine> inners;
    bool cut = false;
    for (const auto& [way, inner] : relation.members)
    {
        const auto line = relation.lines.find(way);
        if (line != relation.lines.end())
        {
            (inner ? inners : outers).push_back(line->second);
            continue;
        }
        cut = true;
        if (const auto parts = relation.cutLines.find(way); parts != relation.cutLines.end())
            (inner ? inners : outers).insert((inner ? inners : outers).end(), parts->second.begin(),
                                             parts->second.end());
    }
    JoinedRings outerRings = JoinRings(std::move(outers));
    JoinedRings innerRings = JoinRings(std::move(inners));
    if (cut)
        return bounds ? CutToBox(std::move(outerRings), std::move(innerRings.rings), *bounds) : std::nullopt;
    if (!outerRings.open.empty() || !innerRings.open.empty() || outerRings.rings.empty())
        return std::nullopt;
    return RelationRings{std::move(outerRings.rings), std::move(innerRings.rings)};
}

std::optional<RelationRings> RingsOfCutWay(std::vector<WayLine> parts, const std::optional<ExtractBounds>& bounds)
{
    if (!bounds || parts.empty())
        return std::nullopt;
    // The parts by the ends they share: the way's first and last part meet at its closing node.
    return CutToBox(JoinRings(std::move(parts)), {}, *bounds);
}
}  // namespace MapBuilder
