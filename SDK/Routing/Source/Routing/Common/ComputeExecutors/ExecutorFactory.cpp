/*
 * Maps a vehicle to a new executor that holds its own copy of the traffic avoid source and shares
 * ownership of the overlays.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorCar.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorPed.h"

#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
IComputeExecutor::Ptr ExecutorFactory::GetExecutor(Routing::ERouteVehicle vehicle,
                                                   const TrafficAvoidSource& trafficAvoids,
                                                   std::shared_ptr<Overlay::RouteOverlays> overlays)
{
    switch (vehicle)
    {
    case Routing::CarBasic:
        return std::make_shared<ComputeExecutorCar>(trafficAvoids, std::move(overlays));
    case Routing::Pedestrian:
        return std::make_shared<ComputeExecutorPed>(trafficAvoids, std::move(overlays));
    default:
        // The null returned here is the only sign to the caller besides the log, so the result
        // must be tested before it is used.
        MORVA_LOG(Error) << "Trying to create route compute executor for unsupported type.";
        return nullptr;
    }
}
}  // namespace RouteCompute
