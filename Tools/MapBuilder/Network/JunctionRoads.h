#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

#include <cstdint>
#include <optional>

// How the roads of a junction meet it: whether a car drives into the junction or out of it along each, in which
// direction, and which turns a restriction bans.
namespace MapBuilder
{
// The road is driven into the junction at this end of it.
bool EntersAt(const Road& road, const RoadAtJunction& entry);
// The road is driven out of the junction at this end of it.
bool LeavesAt(const Road& road, const RoadAtJunction& entry);
// The bearing of the road leaving the junction at this end, and of the road arriving there.
double BearingAway(const Road& road, const RoadAtJunction& entry);
double BearingInto(const Road& road, const RoadAtJunction& entry);
// The junction of the node; none for a node of no junction.
std::optional<uint32_t> JunctionOfNode(const RoadNetwork& network, int64_t node);
// A restriction bans the turn from one road to the next at the junction.
bool TurnBanned(const RoadNetwork& network, uint32_t junction, uint32_t from, uint32_t to);
}  // namespace MapBuilder
