#pragma once

#include "Core/Navigation/WarningInfo.h"

#include <cstdint>

namespace Morva::Navigation
{
// How much of the followed route is left; all zero off the route.
class OnRouteInfo : public WarningInfo
{
public:
    int32_t distanceToEnd = 0;  // whole metres to the destination, truncated toward zero
    int32_t timeToEnd = 0;      // whole seconds to the destination, truncated toward zero
    float routeProgress = 0.0f;  // the share of the route driven, 0 to 1
};
}  // namespace Morva::Navigation
