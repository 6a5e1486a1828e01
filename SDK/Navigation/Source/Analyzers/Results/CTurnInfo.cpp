/*
 * Builds turn records, compares them and grades a turn by its angle alone.
 */
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include <utility>

namespace Navigation
{
CTurnInfo::CTurnInfo(Library::LONGPOSITION position, EDirection direction, float angle, float length, float radius,
                     Library::SpeedT<double> speed, unsigned int parts, bool merged, double distance,
                     std::vector<Library::LONGPOSITION> geometry)
    : m_position(position),
      m_eDirection(direction),
      m_angle(angle),
      m_length(length),
      m_radius(radius),
      m_speed(speed),
      m_parts(parts),
      m_bMerged(merged),
      m_distance(distance),
      m_geometry(std::move(geometry))
{
}

bool CTurnInfo::operator==(const CTurnInfo& other) const
{
    // The distance margin covers rounding only: the same turn at 180 m and then at 179 m gives two
    // different records.
    return m_eDirection == other.m_eDirection && m_angle == other.m_angle && m_length == other.m_length &&
           m_radius == other.m_radius && m_speed.value() == other.m_speed.value() && m_parts == other.m_parts &&
           m_bMerged == other.m_bMerged && UnitsEqual(m_distance, other.m_distance);
}

int32_t CTurnInfo::GetDangerTurnType() const
{
    // The bounds are tested upwards, so 65 degrees fails 20 and 50 and gives 2. A negative angle
    // would give 0 however sharp the turn, and a NaN fails each test and gives 3.
    if (m_angle <= 20.0f)
        return 0;
    if (m_angle <= 50.0f)
        return 1;
    if (m_angle <= 70.0f)
        return 2;
    return 3;
}
}  // namespace Navigation
