/*
 * Compares the time and length differences by unit equality, but the split point by its own
 * operator, without a tolerance here.
 */
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

namespace Navigation
{
bool CScoutInfo::operator==(const CScoutInfo& other) const
{
    return UnitsEqual(m_timeDiff.value(), other.m_timeDiff.value()) &&
           UnitsEqual(m_lengthDiff.value(), other.m_lengthDiff.value()) && m_splitPoint == other.m_splitPoint;
}
}  // namespace Navigation
