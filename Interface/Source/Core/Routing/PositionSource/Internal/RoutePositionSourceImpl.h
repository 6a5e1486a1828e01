#pragma once

#include "Core/Position/Simulation/SimulatedSourceImpl.h"
#include "Core/Routing/PositionSource/RoutePositionSource.h"

#include <memory>

namespace Morva::Router
{
// The simulated source over the engine's route simulator, holding the public route it drives.
class RoutePositionSourceImpl final : public Position::SimulatedSourceImpl<RoutePositionSource>
{
public:
    explicit RoutePositionSourceImpl(std::shared_ptr<Route> route)
        : SimulatedSourceImpl(ERepeatCall::Waited), m_route(std::move(route))
    {
    }

private:
    const std::shared_ptr<Route> m_route;
};
}  // namespace Morva::Router

namespace Morva::Position
{
extern template class SimulatedSourceImpl<Router::RoutePositionSource>;
}  // namespace Morva::Position
