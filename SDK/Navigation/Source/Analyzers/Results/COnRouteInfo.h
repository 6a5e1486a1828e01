#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include <units.h>

namespace Navigation
{
// How much of the followed route is left; all zero off the route.
class COnRouteInfo : public CWarningInfo
{
public:
    COnRouteInfo() = default;
    COnRouteInfo(units::length::meter_t distanceToEnd, units::time::second_t timeToEnd, float routeProgress)
        : m_distanceToEnd(distanceToEnd), m_timeToEnd(timeToEnd), m_fRouteProgress(routeProgress)
    {
    }

    // Distance and time by unit equality, the progress exactly.
    bool operator==(const COnRouteInfo& other) const;
    bool operator!=(const COnRouteInfo& other) const { return !(*this == other); }

    units::length::meter_t m_distanceToEnd{0.0};
    units::time::second_t m_timeToEnd{0.0};
    float m_fRouteProgress = 0.0f;  // 0 at the start, 1 at the end
};
}  // namespace Navigation
