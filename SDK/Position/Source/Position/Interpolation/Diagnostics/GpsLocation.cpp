/*
 * Converts a fix to the reduced record kept for diagnostics and back, and registers the record's
 * members for serialization. Speed and accuracy lose their unit types on the way in and regain
 * them in ToLocation.
 */
#include "Position/Source/Position/Interpolation/Diagnostics/GpsLocation.h"

#include "Library/Source/Time/MorvaUtc.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Position::Diagnostics
{
GpsLocation::GpsLocation(const CLocation& location)
    : position(location.m_position), timestamp(location.m_runtime), speed(location.m_speed.value()),
      accuracy(location.m_accuracy.value()), course(location.m_course)
{
}

CLocation GpsLocation::ToLocation() const
{
    // Two calls on one record agree in run time but can differ in UTC time, which is read at the
    // call.
    return CLocation(position, units::length::meter_t(0.0), units::length::meter_t(accuracy), course,
                     Library::SpeedT<double>(speed), timestamp, Library::Timestamp::MorvaUtc_t::Now());
}
}  // namespace Position::Diagnostics

BEGIN_REGISTER_POD(Position::Diagnostics::GpsLocation)
REGISTER_MEMBER_ALIAS(position, "pos", Root::MfSer)
REGISTER_MEMBER_ALIAS(timestamp, "timestamp", Root::MfSer)
REGISTER_MEMBER_ALIAS(speed, "speed", Root::MfSer)
REGISTER_MEMBER_ALIAS(course, "course", Root::MfSer)
REGISTER_MEMBER_ALIAS(accuracy, "accuracy", Root::MfSer)
END_REGISTER_POD()
