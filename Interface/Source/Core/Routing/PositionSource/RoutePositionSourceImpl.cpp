#include "Core/Routing/PositionSource/Internal/RoutePositionSourceImpl.h"

#include "Core/Routing/RouteImpl.h"


namespace Morva::Position
{
template class SimulatedSourceImpl<Router::RoutePositionSource>;
}  // namespace Morva::Position

namespace Morva::Router
{
std::shared_ptr<RoutePositionSource> RoutePositionSource::CreateRoutePositionSource(std::shared_ptr<Route> route)
{
    std::shared_ptr<Routing::IRoute> engine = RouteImpl::EngineRouteOf(route.get());
    if (!engine)
        return nullptr;
    auto source = std::make_shared<RoutePositionSourceImpl>(std::move(route));
    Position::RunOnEngine("Route position source", [&]
                          { source->Attach(::Position::ISDKPositionSimulator::RouteSimulator(std::move(engine))); });
    return source;
}
}  // namespace Morva::Router
