#pragma once

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace RouteCompute
{
struct RouteReach;

// What a driver is told at a junction of a motorized route: its type (straight on, easy, plain or sharp turn to
// either side, U-turn, or nothing) and its info (keep left or right, roundabout, ferry, exit, motorway, internal).
// The junction holds its roads and their shapes as the junction analysis filled them; this also writes the road
// indexes and angles, the box, the side counts and whether the turn angle can be used. previous is the last
// candidate examined; previousNotRoundabout says the last junction listed is neither inside nor entering a
// roundabout. False when the junction is not worth reporting, or its roads do not meet at its position.
//
//   if (RouteCompute::_SetTypeAndInfoOfJunction(junction, previous, /*previousNotRoundabout=*/true))
//       Announce(junction.type, junction.info);
// route: where the route comes from and goes to there (RouteReach), which measures the incoming and the outgoing
// road; without, their own shapes do.
bool _SetTypeAndInfoOfJunction(Routing::CJunctionEntry& junction, Routing::CJunctionEntry& previous,
                               bool previousNotRoundabout, const RouteReach* route = nullptr);
}  // namespace RouteCompute
