#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Math/Speed.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"

#include <units.h>

#include <optional>

namespace Position
{
// One position fix. The position is in 1/100000 degree; a fix whose two coordinates are both the invalid marker
// (the lowest double) is invalid, and the default fix is that invalid one with every other field at its empty
// value.
//
//   const CLocation fix(position, units::length::meter_t(12.0), units::length::meter_t(5.0), Library::Heading(90.0f),
//                       Library::SpeedT<double>(13.9), Library::Timestamp::Runtime_t::Now(),
//                       Library::Timestamp::MorvaUtc_t::Now());
//   if (const auto metres = fix.DistanceFromLocation(previous))
//       Travelled(*metres);
class CLocation
{
public:
    CLocation() = default;
    explicit CLocation(const Library::DOUBLEPOSITION& position) : m_position(position) {}
    CLocation(const Library::DOUBLEPOSITION& position, units::length::meter_t altitude, units::length::meter_t accuracy,
              Library::Heading course, Library::SpeedT<double> speed, Library::Timestamp::Runtime_t runtime,
              Library::Timestamp::MorvaUtc_t utc)
        : m_position(position), m_altitude(altitude), m_accuracy(accuracy), m_course(course), m_speed(speed),
          m_runtime(runtime), m_utc(utc)
    {
    }

    // False only when both coordinates are the invalid marker.
    bool IsValid() const;

    // Coordinates equal within DBL_EPSILON relative to the larger magnitude (at least 1), altitude and accuracy
    // within DBL_MIN or DBL_EPSILON relative to their sum, everything else exactly (a NaN speed never equals).
    bool operator==(const CLocation& other) const;
    bool operator!=(const CLocation& other) const { return !(*this == other); }

    // Great-circle distance in metres; none when either fix is invalid, as a fix without a position has no
    // distance to anything.
    std::optional<double> DistanceFromLocation(const CLocation& other) const;

    Library::DOUBLEPOSITION m_position = Library::DOUBLEPOSITION::Invalid;
    units::length::meter_t m_altitude{0.0};
    units::length::meter_t m_accuracy{0.0};  // horizontal
    Library::Heading m_course = Library::Heading::Invalid;
    Library::SpeedT<double> m_speed{0.0};
    Library::Timestamp::Runtime_t m_runtime;
    Library::Timestamp::MorvaUtc_t m_utc;
};
}  // namespace Position
