/*
 * Rates a traffic delay against the duration of the whole route and compares the resulting
 * records. The constructor reads the route's flag and duration once, so the level does not follow
 * a later change of the route.
 */
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <cmath>

namespace Navigation
{
namespace
{
uint32_t RouteId(const std::shared_ptr<Routing::IRoute>& route)
{
    return route ? route->GetId() : 0;
}

// T^k in single precision, as the rating's limits take it.
float Power(float base, float exponent)
{
    // The logarithm needs a base above 0; Level answers a zero duration before it calls this.
    return static_cast<float>(std::exp(std::log(static_cast<double>(base)) * static_cast<double>(exponent)));
}
}  // namespace

CTrafficInfo::CTrafficInfo(std::shared_ptr<Routing::IRoute> route, units::time::second_t delay)
    : m_pRoute(std::move(route))
{
    if (!m_pRoute)
        return;
    m_delay = delay;
    m_bNeedAvoid = m_pRoute->GetRawTrafficFlags().getNeedAvoid();
    m_nTrafficLevel = Level(delay.value(), m_pRoute->Duration());
}

int32_t CTrafficInfo::Level(double delaySeconds, double routeSeconds)
{
    const float delayMinutes = static_cast<float>(delaySeconds / 60.0);
    if (delayMinutes == 0.0f)
        return 0;
    const float routeMinutes = static_cast<float>(routeSeconds / 60.0);
    // Without a duration there is nothing to rate against: a positive delay counts as high, a
    // negative one as low.
    if (routeMinutes == 0.0f)
        return delayMinutes > 0.0f ? 3 : 1;
    // Both limits grow more slowly than the route. For 60 minutes they are about 20.7 and 11.6
    // minutes, so a delay of 10 gives 1, 15 gives 2 and 25 gives 3.
    const double high = 1.1654 * static_cast<double>(Power(routeMinutes, 0.7027f));
    const double medium = 0.8095 * static_cast<double>(Power(routeMinutes, 0.6508f));
    const double delay = static_cast<double>(delayMinutes);
    if (delay > high)
        return 3;
    return delay > medium ? 2 : 1;
}

bool CTrafficInfo::operator==(const CTrafficInfo& other) const
{
    return UnitsEqual(m_delay.value(), other.m_delay.value()) && m_bNeedAvoid == other.m_bNeedAvoid &&
           m_nTrafficLevel == other.m_nTrafficLevel && RouteId(m_pRoute) == RouteId(other.m_pRoute);
}
}  // namespace Navigation
