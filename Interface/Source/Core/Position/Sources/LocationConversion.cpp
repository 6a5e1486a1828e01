#include "Core/Position/Sources/LocationConversion.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include "Position/Source/Position/Location/CLocation.h"

namespace Morva
{
namespace
{
constexpr double kKmhPerMetrePerSecond = 3.6;
}  // namespace

Position::GeoPosition
TypeLinkerTempl<::Position::CLocation, Position::GeoPosition>::operator()(const ::Position::CLocation& fix) const
{
    Position::GeoCoordinates where;
    Position::GeoCoordinatesFactory::GetFromDOUBLEPOSITION(where, fix.m_position);
    // The fix's height with it: a position without one has none either.
    if (where.IsValidGeo())
        where.altitude = fix.m_altitude.value();
    Position::GeoPosition position(where, fix.m_speed.value() * kKmhPerMetrePerSecond,
                                   fix.m_course.IsValid() ? fix.m_course.Get() : 0.0);
    position.latitudeAccuracy = fix.m_accuracy.value();
    position.longitudeAccuracy = fix.m_accuracy.value();
    return position;
}
}  // namespace Morva
