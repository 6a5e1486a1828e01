/*
 * Compares two route positions by state first, then by distance and route id.
 */
#include "Position/Source/Position/Modifiers/RoutePosition/RoutePosition.h"

#include <cfloat>
#include <cmath>

namespace Position::MapMatching
{
bool RoutePosition::operator==(const RoutePosition& other) const
{
    if (state != other.state)
        return false;
    const double difference = std::fabs(distance - other.distance);
    // DBL_MIN lets two zero distances match: their relative bound is zero, and zero is not below
    // it.
    const bool nearlyEqual = difference < DBL_MIN || difference < std::fabs(distance + other.distance) * DBL_EPSILON;
    return nearlyEqual && routeId == other.routeId;
}
}  // namespace Position::MapMatching
