/*
 * Answers from two facts how a road meets a junction: its direction attribute, relative to the
 * order of its points, and entry.reversed, set when its last point lies there. The network is only
 * read.
 */
#include "MapBuilder/Network/JunctionRoads.h"

#include "MapBuilder/Network/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace MapBuilder
{
// A road that ends at the junction (reversed) comes in along its points and leaves against them.
bool EntersAt(const Road& road, const RoadAtJunction& entry)
{
    // Only the direction that leads away from this end is ruled out, so a two-way road passes; a
    // Forward road enters where reversed is set.
    return road.attributes.direction != (entry.reversed ? EDirection::Backward : EDirection::Forward);
}

bool LeavesAt(const Road& road, const RoadAtJunction& entry)
{
    return road.attributes.direction != (entry.reversed ? EDirection::Forward : EDirection::Backward);
}

double BearingAway(const Road& road, const RoadAtJunction& entry)
{
    // Only the segment touching the junction counts, so the road needs at least two points.
    const std::vector<GeoPoint>& points = road.points;
    return entry.reversed ? BearingOf(points.back(), points[points.size() - 2]) : BearingOf(points[0], points[1]);
}

double BearingInto(const Road& road, const RoadAtJunction& entry)
{
    // The remainder keeps the opposite bearing below 360: 270 away gives 450, so 90 in.
    return std::fmod(BearingAway(road, entry) + 180, 360);
}

std::optional<uint32_t> JunctionOfNode(const RoadNetwork& network, int64_t node)
{
    // The binary search needs the junctions sorted by ascending node id.
    const auto found = std::lower_bound(network.junctions.begin(), network.junctions.end(), node,
                                        [](const Junction& junction, int64_t id) { return junction.node < id; });
    if (found == network.junctions.end() || found->node != node)
        return std::nullopt;
    return static_cast<uint32_t>(found - network.junctions.begin());
}

bool TurnBanned(const RoadNetwork& network, uint32_t junction, uint32_t from, uint32_t to)
{
    return std::any_of(network.restrictions.begin(), network.restrictions.end(),
                       [&](const Restriction& restriction)
                       {
                           // Restrictions over several junctions or longer sequences do not match,
                           // as they ban no single turn by themselves.
                           return restriction.junctions.size() == 1 && restriction.junctions.front() == junction &&
                                  std::any_of(restriction.sequences.begin(), restriction.sequences.end(),
                                              [&](const std::vector<uint32_t>& sequence) {
                                                  return sequence.size() == 2 && sequence[0] == from &&
                                                         sequence[1] == to;
                                              });
                       });
}
}  // namespace MapBuilder
