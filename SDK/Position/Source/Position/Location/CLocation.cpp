/*
 * Decides when two fixes count as equal, when a fix has a position at all, and how far two fixes
 * lie apart. Coordinates go through one tolerance test, which the check for the invalid marker
 * shares.
 */
#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Position
{
namespace
{
bool SameCoordinate(double a, double b)
{
    // The floor of 1.0 keeps the tolerance from shrinking away near zero: 0 and 1e-17 are equal.
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1.0}) * DBL_EPSILON;
}

// Equal within the smallest normal double, or within DBL_EPSILON relative to the sum.
bool SameLength(units::length::meter_t a, units::length::meter_t b)
{
    const double difference = std::fabs(a.value() - b.value());
    // For two zeros the relative test reads 0 < 0 and fails; the DBL_MIN test makes them equal.
    return difference < DBL_MIN || difference < DBL_EPSILON * std::fabs(a.value() + b.value());
}
}  // namespace

bool CLocation::IsValid() const
{
    const double marker = Library::DOUBLEPOSITION::Invalid.lX;
    return !(SameCoordinate(m_position.lX, marker) && SameCoordinate(m_position.lY, marker));
}

bool CLocation::operator==(const CLocation& other) const
{
    return SameCoordinate(m_position.lX, other.m_position.lX) && SameCoordinate(m_position.lY, other.m_position.lY) &&
           SameLength(m_altitude, other.m_altitude) && SameLength(m_accuracy, other.m_accuracy) &&
           m_course == other.m_course && m_speed.value() == other.m_speed.value() && m_runtime == other.m_runtime &&
           m_utc == other.m_utc;
}

std::optional<double> CLocation::DistanceFromLocation(const CLocation& other) const
{
    if (!IsValid() || !other.IsValid())
        return std::nullopt;
    return Library::Geometry::HaversineDistance(m_position, other.m_position);
}
}  // namespace Position
