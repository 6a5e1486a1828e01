#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include <units.h>

#include <cstdint>
#include <memory>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Navigation
{
// The traffic delay on the part of the route still ahead, rated against the whole route's duration: 0 none, 1 low,
// 2 medium, 3 high. The empty info (no route) has no delay and level 0.
//
//   const CTrafficInfo info(route, units::time::second_t(600.0));   // level from the route's duration
class CTrafficInfo : public CWarningInfo
{
public:
    CTrafficInfo() = default;
    // Without a route the delay is dropped.
    CTrafficInfo(std::shared_ptr<Routing::IRoute> route, units::time::second_t delay);

    // Delays by unit equality, then need-avoid, level and route id (0 without a route).
    bool operator==(const CTrafficInfo& other) const;
    bool operator!=(const CTrafficInfo& other) const { return !(*this == other); }

    // The level of a delay on a route of a duration, both in seconds.
    static int32_t Level(double delaySeconds, double routeSeconds);

    std::shared_ptr<Routing::IRoute> m_pRoute;
    units::time::second_t m_delay{0.0};
    int32_t m_nTrafficLevel = 0;
    bool m_bNeedAvoid = false;
};
}  // namespace Navigation
