/*
 * Compares camera values with a tolerance, so that rounding noise is not taken for movement and
 * the "no position" marker can be recognised.
 */
#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"

#include <algorithm>
#include <cmath>

namespace Map
{
bool NearlyEqual(double a, double b)
{
    // Below 1 the tolerance is absolute, above it grows with the values: at 1000 it is 1000 times
    // DBL_EPSILON. NaN equals nothing, not even itself.
    return std::fabs(a - b) <= DBL_EPSILON * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool NearlyEqual(float a, float b)
{
    return std::fabs(a - b) <= FLT_EPSILON * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

bool IsNoPosition(const Library::DOUBLEPOSITION& position)
{
    return NearlyEqual(position.lX, Library::DOUBLEPOSITION::Invalid.lX) &&
           NearlyEqual(position.lY, Library::DOUBLEPOSITION::Invalid.lY);
}

bool CCameraPositionValues::operator==(const CCameraPositionValues& other) const
{
    // Requested and limited values both count, so a request held back by its limit still makes a
    // difference; values differing in padding alone compare equal.
    return NearlyEqual(m_Position.lX, other.m_Position.lX) && NearlyEqual(m_Position.lY, other.m_Position.lY) &&
           NearlyEqual(m_RequestedScreenCenter.x, other.m_RequestedScreenCenter.x) &&
           NearlyEqual(m_RequestedScreenCenter.y, other.m_RequestedScreenCenter.y) &&
           NearlyEqual(m_ScreenCenter.x, other.m_ScreenCenter.x) &&
           NearlyEqual(m_ScreenCenter.y, other.m_ScreenCenter.y) &&
           NearlyEqual(m_fRequestedRotation, other.m_fRequestedRotation) &&
           NearlyEqual(m_fRotation, other.m_fRotation) && NearlyEqual(m_fRequestedTilt, other.m_fRequestedTilt) &&
           NearlyEqual(m_fTilt, other.m_fTilt) && NearlyEqual(m_fRequestedDistance, other.m_fRequestedDistance) &&
           NearlyEqual(m_fDistance, other.m_fDistance);
}
}  // namespace Map
