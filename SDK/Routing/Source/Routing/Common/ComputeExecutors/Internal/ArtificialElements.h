#pragma once

#include <memory>

namespace Routing
{
class CTrackWPPartInterface;
}  // namespace Routing

namespace RouteCompute
{
namespace Track
{
class CWaypoint;
}  // namespace Track

// The artificial elements that lead from a waypoint's nearest accessible point (NAP) along its road onto the
// searched elements of a part, and from them back to the target's NAP.
namespace ArtificialElements
{
// In front of the part's elements, from the start's NAP to where the first searched element begins (replacing a
// first element without road or one already artificial). False for a part without elements; true without an
// element where the NAP road gives none.
bool AddStartArtificialElement(const std::shared_ptr<Track::CWaypoint>& waypoint,
                               std::shared_ptr<Routing::CTrackWPPartInterface>& part);
// After the part's elements, from where the last one ends to the target's NAP (replacing a last element on the NAP
// road). False for a part without elements or a target without NAP road.
bool AddEndArtificialElement(const std::shared_ptr<Track::CWaypoint>& waypoint,
                             std::shared_ptr<Routing::CTrackWPPartInterface>& part);
}  // namespace ArtificialElements
}  // namespace RouteCompute
