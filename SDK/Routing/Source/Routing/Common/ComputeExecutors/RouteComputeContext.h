#pragma once

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <list>
#include <memory>

namespace Routing
{
class CComputeStatus;
class CTrackWPPartInterface;
class IRouteExtendedInfoContainer;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
namespace Track
{
class CWaypoint;
}  // namespace Track

// What one search of a part carries between the executor's sequence and the vehicle's search. Lives on the stack
// of one ComputeExecutorBase::Execute.
struct RouteComputeContext
{
    RouteComputeContext(MapReaderServiceProvider& mapAccess, const RecomputeRoute& recomputeData,
                        Routing::CComputeStatus& status, std::shared_ptr<Track::CWaypoint> start,
                        std::shared_ptr<Track::CWaypoint> target, std::shared_ptr<Routing::CTrackWPPartInterface> part,
                        bool partialRecompute)
        : recomputeData(recomputeData), start(std::move(start)), target(std::move(target)), status(status),
          part(std::move(part)), partialRecompute(partialRecompute), mapAccess(mapAccess)
    {
    }

    const RecomputeRoute& recomputeData;  // the old route's elements a partial recompute may join; else empty
    std::shared_ptr<Track::CWaypoint> start;
    std::shared_ptr<Track::CWaypoint> target;
    Routing::CComputeStatus& status;
    std::shared_ptr<Routing::CTrackWPPartInterface> part;
    bool partialRecompute;
    std::shared_ptr<Routing::IRouteExtendedInfoContainer> extendedInfo;  // the forward search's records
    std::list<CGraphElement> path;  // the minimal path, level-0 elements in driving order
    uint32_t searchCounter = 0;
    int32_t arrivalTime = 0;  // seconds since 2001-01-01 UTC, as the request start times
    MapReaderServiceProvider& mapAccess;
};
}  // namespace RouteCompute
