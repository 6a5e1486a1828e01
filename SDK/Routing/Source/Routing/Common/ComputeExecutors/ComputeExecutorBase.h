#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/IComputeExecutor.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/RouteComputeContext.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

namespace RouteCompute
{
// The compute and recompute sequences of every vehicle: the search through the vehicle's ComputeExecutor, the
// conversion of its path into elements, the artificial start and end elements, the short route of a part whose
// waypoints need no searched road between them, and the recompute from the vehicle's position that may join the
// old part again. Holds only the traffic avoids it hands to every search.
class ComputeExecutorBase : public IComputeExecutor
{
public:
    bool ExecuteCompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status, const WaypointPtr& start,
                        const WaypointPtr& target, PartPtr& part) override;
    bool ExecuteRecompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                          const PartPtr& currentPart, PartPtr& newPart,
                          const Routing::CComputeRequest& request) override;

protected:
    explicit ComputeExecutorBase(TrafficAvoidSource trafficAvoids) : m_trafficAvoids(std::move(trafficAvoids)) {}

    // One search and the conversion of its path into the part's elements; partialRecompute is cleared when the
    // vehicle refuses it.
    bool Execute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status, const WaypointPtr& start,
                 const WaypointPtr& target, const PartPtr& part, const RecomputeRoute& recomputeData,
                 bool& partialRecompute);
    bool SetupRecompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                        const PartPtr& currentPart, PartPtr& newPart);

    virtual bool ComputeExecutor(RouteComputeContext& context) = 0;
    virtual bool ShouldLaunchPartialRecompute(const PartPtr& part, const WaypointPtr& start, const WaypointPtr& target,
                                              const RecomputeRoute& recomputeData) = 0;

    const TrafficAvoidSource m_trafficAvoids;
};
}  // namespace RouteCompute
