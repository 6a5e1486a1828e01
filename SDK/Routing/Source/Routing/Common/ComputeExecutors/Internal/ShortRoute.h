#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class IRoadSimple;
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

// The part of two waypoints that need no searched road between them: both on one road, or on two roads that
// share an end. Made of artificial elements alone.
namespace ShortRoute
{
// Appends the elements to part. Throws std::logic_error, after an Error log, for roads that do not touch and for
// road geometry that is incomplete, out of the edge indices' reach or invalid.
void HandleEmptyMinPath(const std::shared_ptr<Track::CWaypoint>& start, const std::shared_ptr<Track::CWaypoint>& target,
                        Routing::CTrackWPPartInterface& part);
// The road's points from edge index from to edge index to, in that direction. An edge index k lies between points
// k-1 and k; 0 is the first point and the point count the last.
std::vector<Library::LONGPOSITION> GetGeometry(uint64_t from, uint64_t to, const MapReader::IRoadSimple& road);
}  // namespace ShortRoute
}  // namespace RouteCompute
