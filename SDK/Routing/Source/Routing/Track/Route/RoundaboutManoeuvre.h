#pragma once

#include <cstddef>

namespace Routing
{
class CJunctionEntry;
class CTrackWPPartInterface;
class IRoute;

// A roundabout is one manoeuvre. The route keeps two junctions for it, where the route enters the ring and where it
// leaves it (the junction arrows and the maneuver list draw both), but a driver is told of it once, at the entry,
// which names the exit taken and the road after it; the manoeuvre that follows comes after the exit.
//
//   const size_t next = Routing::NextManoeuvre(part, index);      // past the exit of a roundabout entered at index
//   const double gap = part.GetJunctionAt(int(next))->fromStartDistance - Routing::ManoeuvreEnd(part, index);

// The junction where the route leaves the roundabout entered at the part's junction of that index: the next one,
// when it leaves the ring; none when the junction at index enters no roundabout.
CJunctionEntry* RoundaboutExitOf(const CTrackWPPartInterface& part, size_t index);
// The same for a junction of the route, found by identity in its part; none for a junction not of the route.
const CJunctionEntry* RoundaboutExitOf(const IRoute& route, const CJunctionEntry& entry);
// Whether the part of the route ends on the ring of the roundabout entered at the junction: it takes no exit.
bool EndsOnTheRing(const IRoute& route, const CJunctionEntry& entry);

// The index of the part's next junction after index that is a manoeuvre of its own; the junction count when there
// is none.
size_t NextManoeuvre(const CTrackWPPartInterface& part, size_t index);
// Where the manoeuvre of the junction at index ends, metres from the part's start: at its roundabout's exit, else at
// the junction.
double ManoeuvreEnd(const CTrackWPPartInterface& part, size_t index);
}  // namespace Routing
