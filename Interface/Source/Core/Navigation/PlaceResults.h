#pragma once

// The places navigation reports along the route: each a POI with its distance and an identifier that stays the same
// from one list to the next while the POIs before it in the list are only passed ones.

#include "Core/Places/PoiQuickInfo.h"

#include <cstdint>

namespace Morva::Navigation
{
struct PoiOnRouteInfo : Places::PoiQuickInfo
{
    int32_t distance = 0;  // whole metres ahead along the route
    int32_t uuid = 0;      // 1 and up; 0 until the manager gives it one
};
}  // namespace Morva::Navigation
