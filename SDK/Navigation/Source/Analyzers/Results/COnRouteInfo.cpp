/*
 * Compares two route remainders; the progress has no tolerance, so the smallest change in it makes
 * the records unequal.
 */
#include "Navigation/Source/Analyzers/Results/COnRouteInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

namespace Navigation
{
bool COnRouteInfo::operator==(const COnRouteInfo& other) const
{
    return UnitsEqual(m_distanceToEnd.value(), other.m_distanceToEnd.value()) &&
           UnitsEqual(m_timeToEnd.value(), other.m_timeToEnd.value()) && m_fRouteProgress == other.m_fRouteProgress;
}
}  // namespace Navigation
