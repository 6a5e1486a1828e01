#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include "Library/Source/Geo/LongPosition.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Routing
{
class CAvoids;
class CComputeRequest;
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace NearestReachablePoint
{
// Where a vehicle can really leave (AlongGeometry, 1) or reach (AgainstGeometry, 2) a request: the last closed
// road before the nearest run of ten usable elements on distinct roads, and its end that touches the run. A run from
// the request's own road that comes to the neighbour's (the request the vehicle drives on to, or came from) needs
// no change either, however short: the two are joined, wherever else the roads around them lead.
struct NearestReachableRoadResult
{
    std::shared_ptr<MapReader::IRoadExtended> road;  // empty: nothing found
    int32_t cost = INT32_MAX;                        // metres at which the run begins
    bool unchanged = true;                           // the request needs no change
    Library::LONGPOSITION position;
    size_t geometryIndex = 0;  // the road's point count for its last point
    // The request lies at a junction of its road that the road cannot serve (a bollard across its end, a one-way
    // away from it), and road, which meets it there and can, is the request's road instead: position is the request's
    // own.
    bool atTheJunction = false;
};

// The search from the request's snapped road, or where that road cannot serve the request at the junction it lies
// at, from the other roads that meet there. Never throws: a failed search is logged and gives the empty result.
NearestReachableRoadResult GetNewEndpoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                                          const Routing::CComputeRequest& neighbour,
                                          const Routing::CRoutingSettings& settings, const Routing::CAvoids& avoids,
                                          MapReader::ERoadDirection direction);
}  // namespace NearestReachablePoint
}  // namespace RouteCompute
