#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"

#include <algorithm>
#include <cmath>

namespace Navigation
{
bool CRailwayInfo::operator==(const CRailwayInfo& other) const
{
    return m_position == other.m_position && std::fabs(m_distance - other.m_distance) <=
                                                 0.01 * std::max(std::fabs(m_distance), std::fabs(other.m_distance));
}
}  // namespace Navigation
