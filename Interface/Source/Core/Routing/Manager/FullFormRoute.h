#pragma once

// The empty engine route a stored full form is read into. It has the form's service and vehicle over the engine's
// defaults and keeps them, so that what it writes reads back under the same rules: an online route's ends need no
// road, an offline route's must lie on one.
//
//   const std::shared_ptr<Routing::IRoute> route = Morva::Router::EmptyRouteForFullForm(text);   // null: unusable

#include <memory>
#include <string>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Morva::Router
{
// Null (logged) for a text that is no JSON or names no known service and vehicle.
std::shared_ptr<Routing::IRoute> EmptyRouteForFullForm(const std::string& text);
}  // namespace Morva::Router
