#pragma once

#include "Navigation/Support/OfflineCarRoutes.h"

#include "Routing/Support/GridRouting.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <string>
#include <utility>
#include <vector>

namespace NavigationTest
{
// Car routes on the graded grid, between points halfway along its roads, and the places a route passes.
class GridCarRoutes : public RoutingTest::GridRouting
{
protected:
    using Stop = std::pair<std::string, std::string>;  // the road between two places of the west map

    std::shared_ptr<Routing::IRoute> CarRoute(const std::vector<Stop>& stops)
    {
        UseVehicle(Routing::CarBasic, Routing::Fastest);
        std::vector<Routing::CComputeRequest> requests;
        for (const auto& [from, to] : stops)
            requests.push_back(RequestOn(West(), from, to));
        return ComputeCarRoute(*m_provider, m_settings.m_routingSettings, requests);
    }

    Library::LONGPOSITION Place(const std::string& name) const
    {
        const MapBuilder::GeoPoint point = West().Place(name).position;
        return Library::LONGPOSITION(point.x, point.y);
    }

    // The grid places among the route's shape points, in order, each once.
    std::vector<std::string> PlacesOf(const std::shared_ptr<Routing::IRoute>& route) const
    {
        std::vector<std::string> places;
        Routing::CRouteTrace trace(route, 0, 0);
        do
        {
            const Library::LONGPOSITION at = trace.GetPosition(true).l();
            const std::string place = PlaceAt(Library::LONGPOSITION_XYZ(at.lX, at.lY, 0));
            if (place != "?" && (places.empty() || places.back() != place))
                places.push_back(place);
        } while (trace.Next());
        return places;
    }
};
}  // namespace NavigationTest
