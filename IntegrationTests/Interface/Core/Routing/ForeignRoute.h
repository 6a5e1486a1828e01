/*
 * Stands in for a route with no road data: the lists come back empty, extended info is denied, and
 * the callback form answers with an empty list too.
 */
#pragma once

#include "Core/Routing/Route.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace InterfaceTest
{
// A public route of the application's own making, which no engine route stands behind.
struct ForeignRoute : Morva::Router::Route
{
    std::vector<std::string> GetTransitCountriesIsoCodes() const override { return {}; }
    std::set<Morva::Router::ERoutingOption> GetAvailableCountryRoutingOptions(const std::string&) const override
    {
        return {};
    }
    bool HasExtendedRouteInfo() const override { return false; }
    std::vector<std::shared_ptr<Morva::Router::RoadElement>> GetRoadElements() const override { return {}; }
    void GetCompleteRoadElements(
        std::function<void(std::vector<std::shared_ptr<Morva::Router::RoadElement>>)> callback) const override
    {
        // Runs before the call returns, on the caller's thread; an empty std::function would throw
        // std::bad_function_call.
        callback({});
    }
};
}  // namespace InterfaceTest
