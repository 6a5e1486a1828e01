#pragma once

#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/Network/CLowHttp.h"

#include <memory>

namespace Library
{
class CHttpRequest;
}  // namespace Library

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
class CRoutingSettings;
}  // namespace Routing

// The exchange every online routing provider runs: one GET through the online map manager's HTTP client, the answer
// read on the engine's pool into the online route form and then into routes, placed on the maps given.
//
//   const OnlineRouting::ReplyReader reader{GoogleFailure, [](Root::JSONObject& form, const Root::CString& text)
//                                           { return COnlineRoutingGoogle::ParseResponse(form, text); }};
//   return OnlineRouting::ExchangeRoutes(url, setup, settings, maps, reader, std::move(callback));
namespace RouteCompute
{
struct RoutingMaps;
}  // namespace RouteCompute

namespace OnlineRouting
{
// What one provider makes of its service's answers.
struct ReplyReader
{
    // The result of an exchange that brought no answer (an error, a time-out, no network).
    Routing::CComputeStatus::EResult (*failure)(ELowHttpResponseStatus status);
    // The answer text into the online route form; false when the answer holds no routes to read.
    std::function<bool(Root::JSONObject& form, const Root::CString& text)> parse;
};

// Sends url and returns its request, for a cancel; an empty url sends nothing, calls back with -16 before this
// returns and gives null. Otherwise the callback runs exactly once, on a worker of the setup's pool:
// with 1 and the routes; -16 for an empty body; -18 when the answer cannot be parsed or none of its routes can be
// read; the reader's failure for an exchange without an answer, also for a request that is cancelled or dropped
// and for one not answered within the setup's deadline (as a time-out). Call on the engine thread.
std::shared_ptr<Library::CHttpRequest> ExchangeRoutes(const Root::CString& url, const ProviderSetup& setup,
                                                      const Routing::CRoutingSettings& settings,
                                                      const RouteCompute::RoutingMaps& maps, ReplyReader reader,
                                                      RoutesCallback callback);

// A position as the providers' requests write it: "%.5f,%.5f", latitude then longitude in degrees.
Root::CString CoordinateText(const Library::LONGPOSITION& position);
}  // namespace OnlineRouting
