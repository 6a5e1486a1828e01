#pragma once

// A computed route as the application reads it: its summary (RouteInfo) and its maneuvers, over the engine route
// it keeps alive for the calls that go back to the engine. Made only by RouteManagerImp::MakeRoute.

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Routing/Maneuver.h"
#include "Core/Routing/RoadElement.h"
#include "Core/Routing/RouteComputeMode.h"
#include "Core/Routing/Waypoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Morva::Router
{
class RouteInfo
{
public:
    RouteInfo();
    virtual ~RouteInfo() = default;

    int32_t length = 0;    // metres
    int32_t duration = 0;  // seconds
    uint32_t routeId = 0;  // the engine route's: equal ids describe the same engine route
    std::vector<std::shared_ptr<Waypoint>> waypoints;  // start, via points, end
    Position::GeoBoundingBox boundingBox;
    RouteComputeMode::Ptr computeMode;  // what the route was computed with
};

class RouteSerializator;

class Route : public RouteInfo
{
public:
    // The serializator's text of the route; empty without a serializator or a route.
    static std::string Serialize(std::shared_ptr<RouteSerializator> serializator, std::shared_ptr<Route> route);
    // The route of a full form (RouteFullSerializator), as RouteManager::LoadRouteFromJson reads it: empty, with the
    // reason logged, for a text that holds no route or without a running engine. Made with the route manager.
    static std::shared_ptr<Route> Deserialize(std::string json);

    // ISO 3166 codes of the countries the route passes, in the engine's order.
    virtual std::vector<std::string> GetTransitCountriesIsoCodes() const = 0;
    // The avoid options that would change this route in the country; waits for the engine thread.
    virtual std::set<ERoutingOption> GetAvailableCountryRoutingOptions(const std::string& iso) const = 0;
    virtual bool HasExtendedRouteInfo() const = 0;
    // The road elements of every valid part, in route order; none for an online route, nor when a street name failed
    // to load. Waits until every street name has loaded; called on the engine thread, it takes the names at hand.
    virtual std::vector<std::shared_ptr<RoadElement>> GetRoadElements() const = 0;
    // The same, after every street name has loaded without blocking the engine thread: callback runs once, on the
    // engine thread (at once on the caller's for an online route), and with no element if one name failed to load.
    virtual void GetCompleteRoadElements(
        std::function<void(std::vector<std::shared_ptr<RoadElement>>)> callback) const = 0;

    std::vector<Maneuver> maneuvers;  // of every part, in route order
};

using RoutePtr = std::shared_ptr<Route>;

// The identity of a compute job: every signal about a job carries a new RouteID whose ids equal those of the one
// the start returned.
class RouteID
{
public:
    virtual ~RouteID() = default;
    virtual uint32_t GetRouteSessionUniqueID() const = 0;
    virtual int64_t GetRouteID() const = 0;
    virtual int64_t GetRouteProcessID() const = 0;
};
}  // namespace Morva::Router
