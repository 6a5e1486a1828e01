#pragma once

#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include <cstdint>

namespace MapTest
{
// A traffic stretch of a route from one distance to another (metres from the route start) with its jam.
inline CTrafficRouteData TrafficStretch(double from, double to, int32_t jam)
{
    CTrafficRouteData stretch;
    stretch.m_dOffset = from;
    stretch.m_dLength = to - from;
    stretch.m_eJamFactor = jam;
    return stretch;
}
}  // namespace MapTest
