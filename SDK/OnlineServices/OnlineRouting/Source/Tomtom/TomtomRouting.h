#pragma once

#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <vector>

namespace Library
{
class CHttpRequest;
}  // namespace Library

namespace Root
{
class JSONObject;
}  // namespace Root

// The provider of TomTom Routing, for one computation: "/routing/1/calculateRoute/<locations>/json" asking for
// coded guidance. The points of all legs make one polyline; every guidance instruction is placed on it (exactly,
// or on the nearest point) and the polyline is cut into parts there, each with its travel time and junction type.
//
//   OnlineRouting::COnlineRoutingTomtom provider(setup, maps);
//   auto request = provider.Calculate(settings, requests, [](auto result, auto routes) { ... });
namespace OnlineRouting
{
class COnlineRoutingTomtom
{
public:
    // The routes of its answers are placed on maps, which outlive the provider.
    COnlineRoutingTomtom(ProviderSetup setup, const RouteCompute::RoutingMaps& maps)
        : m_setup(std::move(setup)), m_maps(maps)
    {
    }

    // The request sent, or null with -16 through the callback before this returns for no requests at all. The
    // callback is called exactly once.
    std::shared_ptr<Library::CHttpRequest> Calculate(const Routing::CRoutingSettings& settings,
                                                     const std::vector<Routing::CComputeRequest>& requests,
                                                     RoutesCallback callback) const;

    // Empty only for no requests: one request gives a URL of one location, which the service answers with an
    // error.
    Root::CString GetUrl(const std::vector<Routing::CComputeRequest>& requests) const;
    // The answer text into the online route form: one route of one part list; false for an error answer or one
    // without routes, legs, points or instructions.
    static bool ParseResponse(Root::JSONObject& out, const Root::CString& text);
    // Exact and case-sensitive on the manoeuvre; the driving side decides exits and U-turns; the instruction type
    // takes no part. "JTNone" for a manoeuvre it does not know.
    static Root::CString TomtomJunctionToMorvaJunction(const Root::CString& instructionType,
                                                       const Root::CString& maneuver, const Root::CString& drivingSide);
    // Degrees into 1e-5 units, cut toward zero.
    static Library::LONGPOSITION GetPoint(Root::JSONObject& point);

private:
    ProviderSetup m_setup;
    const RouteCompute::RoutingMaps m_maps;
};
}  // namespace OnlineRouting
