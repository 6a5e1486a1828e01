#pragma once

#include "Core/Routing/Route.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>

class CGraphElement;

namespace Routing
{
class CWPPartElementInterface;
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
    std::vector<std::shared_ptr<RoadElement>> GetRoadElements() const override;
    void GetCompleteRoadElements(
        std::function<void(std::vector<std::shared_ptr<RoadElement>>)> callback) const override;

    // Reads the engine element and its street name: on the engine thread only.
    static std::shared_ptr<RoadElement> MakeRoadElement(Routing::CWPPartElementInterface* element);
    // The graph element a road element was made from; null for a road element of another making.
    static const CGraphElement* GraphElementOf(const RoadElement* element);
    // MakeRoadElement on the dispatcher once the street name has loaded; fails as the loading fails. The element's
    // route must outlive the future.
    static Library::CFuture<std::shared_ptr<RoadElement>> MakeRoadElementAsync(
        Routing::CWPPartElementInterface* element);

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
