/*
 * Stateless helpers that decide whether a fix is worth snapping, clean its values, and build the
 * answer for one that is not.
 */
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapConstraints.h"

#include <cmath>
#include <limits>

namespace Position::MapMatching::Detail
{
bool CheckConstraints(const Filter::Constraints& constraints, const CLocation& location)
{
    // The speed is converted from m/s to km/h: at a minimum of 4, 1.2 m/s (4.32) passes and 1.0
    // m/s (3.6) does not.
    return location.IsValid() && Filter::IsRelevantSpeed(constraints, location.m_speed.value() * 3.6);
}

CLocationBundle MakeArtificalSnappedLoc(const CLocationBundle& bundle, Library::Timestamp::Runtime_t runtime)
{
    CLocationBundle standing = bundle;
    standing.m_raw.m_speed = Library::SpeedT<double>(0.0);
    standing.m_snapped.m_speed = Library::SpeedT<double>(0.0);
    // The raw location keeps its old time.
    standing.m_snapped.m_runtime = runtime;
    return standing;
}

CLocation UsableFix(const CLocation& raw)
{
    CLocation usable = raw;
    const double accuracy = raw.m_accuracy.value();
    // An accuracy of -5 or infinity becomes NaN; 0 is kept.
    if (!std::isfinite(accuracy) || accuracy < 0.0)
        usable.m_accuracy = units::length::meter_t(std::numeric_limits<double>::quiet_NaN());
    if (raw.m_course.IsValid() && !std::isfinite(raw.m_course.Get()))
        usable.m_course = Library::Heading::Invalid;
    return usable;
}
}  // namespace Position::MapMatching::Detail
