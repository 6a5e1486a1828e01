#pragma once

#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

// What the online route matcher takes out of a matching before and after the gaps are filled.
namespace Position::Online
{
using Roads = std::vector<std::shared_ptr<MapReader::IRoadSimple>>;

// The nodes without those snapped onto a junction that the road of the node before or after also ends at: such a
// node could lie on any road of the junction, and the matching breaks that tie by candidate order, so it may pick
// a road the route only touches (one beside the route between the same two junctions passes the side-road test).
// Without it the missing-road solver joins its neighbours through the junction all the same. The first and the
// last node stay: the piece's ends are placed on their roads.
std::vector<MapMatching::RoadCandidate> WithoutJunctionNodes(const std::vector<MapMatching::RoadCandidate>& nodes);

// One run of connected roads with repeats of a road collapsed and the middle roads that do not lead from the road
// before them to the one after them (side roads the matching touched) taken out; each middle road is judged by its
// neighbours before any is taken out.
Roads WithoutRepeatsAndSideRoads(Roads roads);
}  // namespace Position::Online
