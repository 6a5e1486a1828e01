#pragma once

#include "Core/Routing/Route.h"

#include <memory>

namespace Routing
{
class IRoute;
class IRouteID;
}  // namespace Routing

namespace Morva::Router
{
class RouteImpl final : public Route
{
public:
    explicit RouteImpl(std::shared_ptr<Routing::IRoute> route) : m_route(std::move(route)) {}

    std::vector<std::string> GetTransitCountriesIsoCodes() const override;
    std::set<ERoutingOption> GetAvailableCountryRoutingOptions(const std::string& iso) const override;
    bool HasExtendedRouteInfo() const override;

    const std::shared_ptr<Routing::IRoute>& GetEngineRoute() const { return m_route; }
    // The engine route of a public one; null for a route of another type or without one.
    static std::shared_ptr<Routing::IRoute> EngineRouteOf(const Route* route);

private:
    std::shared_ptr<Routing::IRoute> m_route;
};

class RouteIDImpl final : public RouteID
{
public:
    explicit RouteIDImpl(std::shared_ptr<Routing::IRouteID> id) : m_id(std::move(id)) {}

    // All bits set without an engine id.
    uint32_t GetRouteSessionUniqueID() const override;
    int64_t GetRouteID() const override;
    int64_t GetRouteProcessID() const override;

    const std::shared_ptr<Routing::IRouteID>& GetSource() const { return m_id; }

private:
    std::shared_ptr<Routing::IRouteID> m_id;
};
}  // namespace Morva::Router
