#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/RoadCache.h"

#include <cstddef>
#include <memory>

namespace Routing
{
class CComputeRequest;
class CComputeStatus;
class CTrackWPPartInterface;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
namespace Track
{
class CWaypoint;
}  // namespace Track

// Computes one route part offline for one kind of traveller: the search between the part's waypoints, the part's
// elements framed by the artificial pieces that lead from the waypoints onto the searched roads, and afterwards
// the part's geometry and junctions. The offline compute provider asks ExecutorFactory for one per part.
//
//   const auto executor = RouteCompute::ExecutorFactory::GetExecutor(part->GetFromRequest().GetRoutePartType());
//   if (executor && executor->ExecuteCompute(provider, status, part->GetFromWaypoint(), part->GetToWaypoint(), part))
//       executor->GenerateGeometry(provider, status, part.get(), roads);
class IComputeExecutor
{
public:
    using Ptr = std::shared_ptr<IComputeExecutor>;
    using WaypointPtr = std::shared_ptr<Track::CWaypoint>;
    using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

    virtual ~IComputeExecutor() = default;

    // The part between start and target, its elements framed by the artificial ones. The part stays invalid
    // until its geometry is generated; on false the reason is in the status.
    virtual bool ExecuteCompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                const WaypointPtr& start, const WaypointPtr& target, PartPtr& part) = 0;
    // newPart, an uncomputed copy of currentPart, computed again from the vehicle's position in request.
    virtual bool ExecuteRecompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                  const PartPtr& currentPart, PartPtr& newPart,
                                  const Routing::CComputeRequest& request) = 0;
    // The points, speeds and times of a computed part; the part is valid after a complete run.
    virtual void GenerateGeometry(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                  Routing::CTrackWPPartInterface* part, RoadCache& roads) = 0;
    // The junction list of a part whose geometry is generated; partIndex is the part's place in its route, and
    // with keepExisting a part that has junctions keeps them from where the new list reaches them.
    virtual void GenerateDirections(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                    Routing::CTrackWPPartInterface* part, RoadCache& roads, size_t partIndex,
                                    bool keepExisting) = 0;
};
}  // namespace RouteCompute
