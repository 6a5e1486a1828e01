#pragma once

#include "MapBuilder/Extract/Way.h"

namespace MapBuilder
{
// Whether cars drive the road: the guidance data (signs, connectors, crossings) is for them.
inline bool IsForCars(const RoadAttributes& attributes)
{
    return !attributes.walkway && !attributes.pedestrianZone && !attributes.ferry &&
           attributes.carAccess != EAccess::Closed;
}
}  // namespace MapBuilder
