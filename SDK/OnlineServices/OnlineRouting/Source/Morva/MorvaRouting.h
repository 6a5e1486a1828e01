#pragma once

#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Library
{
class CHttpRequest;
}  // namespace Library

namespace Root
{
class JSONObject;
}  // namespace Root

// The provider of the system's own directions service, for one computation: "/v1/api/directions" with the
// waypoints, vehicle, heading, departure time, traffic and avoids of the computation; its answer, already in the
// route model's junction vocabulary, is cut at the manoeuvres into the online route form.
//
//   OnlineRouting::COnlineRoutingMorva provider(setup, maps);
//   auto request = provider.Calculate(settings, requests, [](auto result, auto routes) { ... });
namespace OnlineRouting
{
class COnlineRoutingMorva
{
public:
    // The routes of its answers are placed on maps, which outlive the provider.
    COnlineRoutingMorva(ProviderSetup setup, const RouteCompute::RoutingMaps& maps)
        : m_setup(std::move(setup)), m_maps(maps)
    {
    }

    // The request sent, or null when none was (fewer than two requests: -16; two consecutive waypoints too close:
    // -20; both through the callback before this returns). The callback is called exactly once.
    std::shared_ptr<Library::CHttpRequest> Calculate(const Routing::CRoutingSettings& settings,
                                                     const std::vector<Routing::CComputeRequest>& requests,
                                                     RoutesCallback callback) const;

    // Empty for fewer than two requests.
    Root::CString GetUrl(const Routing::CRoutingSettings& settings,
                         const std::vector<Routing::CComputeRequest>& requests) const;
    // The alternatives, avoid and possible-avoids parameters.
    static Root::CString RouteSettingsAttributes(const Routing::CRoutingSettings& settings);
    static Root::CString FormatCoord(const Library::LONGPOSITION& position);
    // Two consecutive reference positions less than 20 units (0.0002 degree, planar) apart.
    static bool TooClose(const std::vector<Routing::CComputeRequest>& requests);

    // The answer text into the online route form; false, with the form's routes possibly partly written, when the
    // answer cannot be read.
    static bool ParseResponse(Root::JSONObject& out, const Root::CString& text,
                              const Routing::CRoutingSettings& settings);
    static void ProcessTraffic(Root::JSONObject& traffic, Root::JSONObject& route);
    static void PushAvoidsToRoute(Root::JSONObject& answerRoute, Root::JSONObject& route,
                                  const Routing::CRoutingSettings& settings);
    // x from "longitude", y from "latitude".
    static Library::LONGPOSITION GetPoint(Root::JSONObject* position);
    // Degrees into 1e-5 units, nudged by 0.1 away from zero before the cut, so that 17.10674 gives 1710674.
    static int32_t SafeLongCoord(double degrees);

private:
    ProviderSetup m_setup;
    const RouteCompute::RoutingMaps m_maps;
};

// The strings joined with the separator; empty for none.
Root::CString join(const std::vector<Root::CString>& strings, const Root::CString& separator);
Root::CString join(const std::set<Root::CString>& strings, const Root::CString& separator);
}  // namespace OnlineRouting
