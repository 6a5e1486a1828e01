#include "MapBuilder/Osm/Rings.h"

#include <algorithm>

namespace MapBuilder
{
namespace
{
bool Closed(const WayLine& line)
{
    return line.nodes.size() >= 4 && line.nodes.front() == line.nodes.back();
}

// Appends the piece to the line at its end, turned round where it meets the line with its last node.
void Append(WayLine& line, WayLine piece)
{
    if (piece.nodes.back() == line.nodes.back())
    {
        std::reverse(piece.nodes.begin(), piece.nodes.end());
        std::reverse(piece.points.begin(), piece.points.end());
    }
    line.nodes.insert(line.nodes.end(), piece.nodes.begin() + 1, piece.nodes.end());
    line.points.insert(line.points.end(), piece.points.begin() + 1, piece.points.end());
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
        if (Closed(line))
            joined.rings.push_back(std::move(line.points));
        else
            ++joined.unclosed;
    }
    return joined;
}

std::optional<RelationRings> RingsOf(const AreaRelation& relation)
{
    if (relation.broken)
        return std::nullopt;
    std::vector<WayLine> outers;
    std::vector<WayLine> inners;
    for (const auto& [way, inner] : relation.members)
    {
        const auto line = relation.lines.find(way);
        if (line == relation.lines.end())
            return std::nullopt;
        (inner ? inners : outers).push_back(line->second);
    }
    JoinedRings outerRings = JoinRings(std::move(outers));
    JoinedRings innerRings = JoinRings(std::move(inners));
    if (outerRings.unclosed != 0 || innerRings.unclosed != 0 || outerRings.rings.empty())
        return std::nullopt;
    return RelationRings{std::move(outerRings.rings), std::move(innerRings.rings)};
}
}  // namespace MapBuilder
