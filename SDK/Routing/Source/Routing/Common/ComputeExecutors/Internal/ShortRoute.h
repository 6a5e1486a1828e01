#pragma once

#include <memory>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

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

// The part of two waypoints where the search arrived without leaving the start's road: along it to the target on
// the same road, or to the junction at its end where the target lies. Made of artificial elements alone; the
// search decided that the road may be driven so.
namespace ShortRoute
{
// Appends the elements to part. Throws std::logic_error, after an Error log, for waypoints the start's road does not
// lead to in one stretch and for road geometry that does not place them.
// The elements read their street names through names.
void HandleEmptyMinPath(const std::shared_ptr<Track::CWaypoint>& start, const std::shared_ptr<Track::CWaypoint>& target,
                        Routing::CTrackWPPartInterface& part, MapReader::ISDKMapReader& names);
}  // namespace ShortRoute
}  // namespace RouteCompute
