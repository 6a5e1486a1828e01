#pragma once

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <memory>

namespace Root
{
class JSONObject;
}  // namespace Root

// The two sections of an online route object read besides its legs.
namespace Routing::RouteSerialize::OnlineRoute
{
// "activeAvoids" into the route's settings, "availableAvoids" into its country-avoid list. Throws
// std::invalid_argument for a country code that is no code.
void ParseAvoids(Root::JSONObject& routeObject, const std::shared_ptr<IRoute>& route);
// "traffic" into the route's traffic stretches; the route must have its parts.
void ParseTraffic(Root::JSONObject& routeObject, const std::shared_ptr<IRoute>& route);
// The member, or null when the object has none; never creates one.
Root::JSONObject* Member(const Root::JSONObject& object, const char* key);
}  // namespace Routing::RouteSerialize::OnlineRoute
