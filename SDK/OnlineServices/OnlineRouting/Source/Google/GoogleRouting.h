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

// The provider of Google Directions, for one computation: "/maps/api/directions/json" with the waypoints and the
// travel mode; every step of every leg of every returned route becomes one part of the single route of the online
// route form, with the manoeuvre the step begins with and the street its instruction names.
//
//   OnlineRouting::COnlineRoutingGoogle provider(setup, maps);
//   auto request = provider.Calculate(settings, requests, [](auto result, auto routes) { ... });
namespace OnlineRouting
{
class COnlineRoutingGoogle
{
public:
    // The routes of its answers are placed on maps, which outlive the provider.
    COnlineRoutingGoogle(ProviderSetup setup, const RouteCompute::RoutingMaps& maps)
        : m_setup(std::move(setup)), m_maps(maps)
    {
    }

    // The request sent, or null with -16 through the callback before this returns for fewer than two requests.
    // The callback is called exactly once.
    std::shared_ptr<Library::CHttpRequest> Calculate(const Routing::CRoutingSettings& settings,
                                                     const std::vector<Routing::CComputeRequest>& requests,
                                                     RoutesCallback callback) const;

    // Empty for fewer than two requests.
    Root::CString GetUrl(const std::vector<Routing::CComputeRequest>& requests) const;
    static Root::CString FormatCoord(const Library::LONGPOSITION& position);
    // Exact and case-sensitive; "JTNone" for a manoeuvre it does not know.
    static Root::CString GoogleJunctionToMorvaJunction(const Root::CString& maneuver);
    // The text inside the last bold pair of the instruction; empty without one.
    static Root::CString NextRoadFromInstruction(const Root::CString& instruction);
    // The answer text into the online route form: one route of one part list; false when it has no routes.
    static bool ParseResponse(Root::JSONObject& out, const Root::CString& text);

private:
    ProviderSetup m_setup;
    const RouteCompute::RoutingMaps m_maps;
};
}  // namespace OnlineRouting
