/*
 * Turns a public route into text by fetching its engine route and handing it to one of the
 * engine's JSON writers. The serializators differ only in the writer they pass to a shared helper,
 * which deals with missing routes, so the writers are called only with an engine route present.
 * The static entry point on Route picks the form through the serializator it is given.
 */
#include "Core/Routing/RouteSerializator.h"

#include "Core/Routing/RouteImpl.h"

#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <utility>

namespace Morva::Router
{
namespace
{
using EngineRoute = std::shared_ptr<Routing::IRoute>;

// The engine's text of the route's engine route; empty without one.
template <class Write> std::string Written(const std::shared_ptr<Route>& route, Write&& write)
{
    const EngineRoute engine = RouteImpl::EngineRouteOf(route.get());
    // The engine's text is a temporary, so it is copied into a std::string before the statement
    // ends and its buffer goes away.
    return engine ? std::string(write(engine).GetBuffer()) : std::string();
}
}  // namespace

std::string RouteBriefSerializator::Serialize(std::shared_ptr<Route> route)
{
    return Written(route, [](const EngineRoute& engine)
                   { return Routing::RouteSerialize::BasicRouteInfo::ToJsonString(engine); });
}

std::string RouteFullSerializator::Serialize(std::shared_ptr<Route> route)
{
    return Written(route, [](const EngineRoute& engine)
                   { return Routing::RouteSerialize::BasicRouteFormat::ToJsonString(engine); });
}

std::string RouteExtendedInfoSerializator::Serialize(std::shared_ptr<Route> route)
{
    return Written(route, [](const EngineRoute& engine)
                   { return Routing::RouteSerialize::DebugRouteInfo::ToJsonString(engine); });
}

std::string RawGeometrySerializator::Serialize(std::shared_ptr<Route> route)
{
    return Written(route, [](const EngineRoute& engine)
                   { return Routing::RouteSerialize::RawGeometryFormat::ToJsonString(engine); });
}

std::string MorvaRouteJSONSerializator::Serialize(std::shared_ptr<Route> route)
{
    // Copies the indices into the engine's container type; the lambda borrows it by reference,
    // which is enough because Written calls the writer before returning.
    const Routing::RouteSerialize::PassThroughParts parts(m_passThroughParts.begin(), m_passThroughParts.end());
    return Written(route, [&](const EngineRoute& engine)
                   { return Routing::RouteSerialize::RoutingTestApiJSONFormat::ToJsonString(engine, m_imperial, parts); });
}

std::string Route::Serialize(std::shared_ptr<RouteSerializator> serializator, std::shared_ptr<Route> route)
{
    return serializator ? serializator->Serialize(std::move(route)) : std::string();
}
}  // namespace Morva::Router
