#pragma once

// Writers of a computed route as JSON text: the brief form (routing settings and waypoint requests, which the route
// manager computes again with CalculateRouteFromJson), the full form (the whole route, which LoadRouteFromJson
// reads back without computing), and the engine's debugging and test forms. An empty route gives the empty text.
//
//   const std::string stored = Morva::Router::Route::Serialize(
//       std::make_shared<Morva::Router::RouteFullSerializator>(), route);
//   const auto again = Morva::Router::RouteManager::SharedRouteManager()->LoadRouteFromJson(stored);

#include "Core/Routing/Route.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

namespace Morva::Router
{
class RouteSerializator
{
public:
    virtual ~RouteSerializator() = default;
    // UTF-8 JSON; runs on the caller's thread.
    virtual std::string Serialize(std::shared_ptr<Route> route) = 0;
};

// The route's routing settings and a "requests" array of {"from": request}; {} for a route without requests.
class RouteBriefSerializator final : public RouteSerializator
{
public:
    std::string Serialize(std::shared_ptr<Route> route) override;
};

// "service", "vehicleType" and per part its elements, junctions, end requests, passed flag, length and duration;
// the other routing settings are not written.
class RouteFullSerializator final : public RouteSerializator
{
public:
    std::string Serialize(std::shared_ptr<Route> route) override;
};

// The search records of the parts computed with extended information.
class RouteExtendedInfoSerializator final : public RouteSerializator
{
public:
    std::string Serialize(std::shared_ptr<Route> route) override;
};

// Per part its ends and its points, in 1e-5 degree.
class RawGeometrySerializator final : public RouteSerializator
{
public:
    std::string Serialize(std::shared_ptr<Route> route) override;
};

// A directions-service style summary for testing: encoded polylines, lengths, durations and arrival times per leg.
class MorvaRouteJSONSerializator final : public RouteSerializator
{
public:
    // Imperial texts of the lengths; the indices of the parts whose start waypoint does not end a leg.
    explicit MorvaRouteJSONSerializator(bool imperial = false, std::unordered_set<uint64_t> passThroughParts = {})
        : m_imperial(imperial), m_passThroughParts(std::move(passThroughParts))
    {
    }

    std::string Serialize(std::shared_ptr<Route> route) override;

private:
    bool m_imperial;
    std::unordered_set<uint64_t> m_passThroughParts;
};
}  // namespace Morva::Router
