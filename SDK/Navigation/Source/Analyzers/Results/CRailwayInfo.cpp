/*
 * Compares level crossings with a relative distance tolerance, so small changes in distance leave
 * two records equal.
 */
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

namespace Navigation
{
bool CRailwayInfo::operator==(const CRailwayInfo& other) const
{
    return m_position == other.m_position && DistancesWithinOnePercent(m_distance, other.m_distance);
}
}  // namespace Navigation
