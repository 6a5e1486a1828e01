#pragma once

#include <cstdint>

namespace Map
{
// How a route segment is drawn against the vehicle's progress along the primary route.
enum class ERoutePartStyle : int32_t
{
    Current = 0,      // the primary route's segment that holds the passed distance
    Passed = 1,       // wholly behind the passed distance; not drawn
    Ahead = 2,        // wholly ahead of the passed distance
    Alternative = 3,  // any segment of a route that is not the primary one
};
}  // namespace Map
