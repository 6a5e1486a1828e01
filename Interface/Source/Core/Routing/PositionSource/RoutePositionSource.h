#pragma once

// A position source that drives along a computed route, as if a device moved there: once a second at the speed
// level of the road it is on (times the speed multiplier), its positions and progress (0 to 1 along the route) and
// its states reported on the main thread. Handed to the positioning manager as its source, it lets navigation, the
// map view and the application be tried without moving. It keeps the route alive.
//
//   auto drive = Morva::Router::RoutePositionSource::CreateRoutePositionSource(route);
//   drive->OnSimulatedPositionUpdated.connect(&listener, &CListener::OnPosition);
//   Morva::Position::PositioningManager::SharedPositioningManager().SetPositionDataSource(drive);
//   drive->SetSpeedMultiplier(2.0f);
//   drive->Start();

#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Routing/Route.h"

#include <memory>

namespace Morva::Router
{
class RoutePositionSource : public Position::PositionDataSourceSimulator
{
public:
    // Empty for an empty route or one that is no route of the route manager (none of the engine's behind it). The
    // source reports Idle until the roads along the route are ready, then Stopped. Throws std::logic_error while no
    // engine runs or no UI-thread dispatcher is provided.
    static std::shared_ptr<RoutePositionSource> CreateRoutePositionSource(std::shared_ptr<Route> route);
};
}  // namespace Morva::Router
