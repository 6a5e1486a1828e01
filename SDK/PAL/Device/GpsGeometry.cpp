#include "PAL/Device/GpsGeometry.h"

#include <cmath>

namespace
{
// Degrees per radian, to the precision the engine has always used.
constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kEarthRadiusMetres = 6.371e6;

double Radians(double degrees)
{
    return degrees / kDegreesPerRadian;
}
}  // namespace

double getDistance(const TimePoint& from, const TimePoint& to)
{
    const double latitudeFrom = Radians(from.m_dLatitude);
    const double latitudeTo = Radians(to.m_dLatitude);
    const double halfLatitudeStep = std::sin(Radians(to.m_dLatitude - from.m_dLatitude) / 2.0);
    const double halfLongitudeStep = std::sin(Radians(to.m_dLongitude - from.m_dLongitude) / 2.0);
    const double a = halfLatitudeStep * halfLatitudeStep +
                     std::cos(latitudeFrom) * std::cos(latitudeTo) * halfLongitudeStep * halfLongitudeStep;
    return kEarthRadiusMetres * 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
}

double getBearing(const TimePoint& from, const TimePoint& to)
{
    const double latitudeFrom = Radians(from.m_dLatitude);
    const double latitudeTo = Radians(to.m_dLatitude);
    const double longitudeStep = Radians(to.m_dLongitude - from.m_dLongitude);
    const double theta = std::atan2(std::sin(longitudeStep) * std::cos(latitudeTo),
                                    std::cos(latitudeFrom) * std::sin(latitudeTo) -
                                        std::sin(latitudeFrom) * std::cos(latitudeTo) * std::cos(longitudeStep));
    return std::fmod(static_cast<float>(theta * kDegreesPerRadian + 360.0), 360.0f);
}
