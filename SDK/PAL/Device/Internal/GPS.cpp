#include "PAL/Device/Internal/GPS.h"

#include "PAL/Device/CLowGps.h"
#include "PAL/Device/CLowLocationFeed.h"
#include "PAL/Device/Internal/CCollectedPoints.h"
#include "PAL/Device/Internal/FixTime.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
constexpr double kPositionScale = 100000.0;
constexpr double kMetresPerSecondToKmh = 3.6;

// The one entry of each kind that every update overwrites and emits.
CGpsDataEntry gpsData;
CMagnetometerDataEntry gpsMagnetoData;
CCollectedPoints arrCollectedPoints;

// Simulated locations, which carry no speed, come from a debugging session: a tracer is attached.
bool IsTracedByDebugger()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::atol(line.c_str() + 10) != 0;
    }
    return false;
}

int OrientationOffset(EInterfaceOrientation orientation)
{
    switch (orientation)
    {
    case EInterfaceOrientation::PortraitUpsideDown:
        return 180;
    case EInterfaceOrientation::LandscapeRight:
        return 90;
    case EInterfaceOrientation::LandscapeLeft:
        return -90;
    default:
        return 0;
    }
}
}  // namespace

void GPS::startUpdating()
{
    m_bUpdating = true;
    CLowGps::ms_statusChanged.emit(CLowGps::GpsStarted);
}

void GPS::stopUpdating()
{
    m_bUpdating = false;
    CLowGps::ms_statusChanged.emit(CLowGps::GpsStopped);
}

void GPS::enableBackgroundUpdates(bool enable)
{
    m_bWasRequestedBackgroundMode = enable;
}

bool GPS::IsReceiving() const
{
    return m_bUpdating && (m_bWasRequestedBackgroundMode || !CLowSystem::SysGetRunningBackground());
}

void GPS::didUpdateLocation(const CLowLocation& location)
{
    if (!IsReceiving())
        return;
    const uint32_t tick = CLowTime::TimeGetTickApp();
    gpsData.m_dLatitude = location.m_dLatitude * kPositionScale;
    gpsData.m_dLongitude = location.m_dLongitude * kPositionScale;
    gpsData.m_bPositionValid = location.m_dHorizontalAccuracy >= 0.0 && std::abs(location.m_dLatitude) <= 90.0 &&
                               std::abs(location.m_dLongitude) <= 180.0;
    gpsData.m_fAltitude = static_cast<float>(location.m_dAltitude);
    gpsData.m_bAltitudeValid = location.m_dVerticalAccuracy >= 0.0;
    gpsData.m_dSpeed = location.m_dSpeed > 0.0 ? location.m_dSpeed * kMetresPerSecondToKmh : 0.0;
    // A negative course means the service has none: it must not read as due north.
    gpsData.m_bCourseValid = location.m_dCourse >= 0.0;
    gpsData.m_dCourse = gpsData.m_bCourseValid ? location.m_dCourse : 0.0;
    gpsData.m_dAccuracy = location.m_dHorizontalAccuracy;
    gpsData.m_dwTick = tick;

    static const bool bIsDebugged = IsTracedByDebugger();
    if (bIsDebugged && gpsData.m_dSpeed == 0.0)
        arrCollectedPoints.Add({location.m_dLongitude, location.m_dLatitude, tick}, gpsData);

    gpsData.m_dwTime = FixTime::Now();
    CLowGps::ms_gpsChanged.emit(gpsData);
}

void GPS::didUpdateHeading(const CLowHeading& heading)
{
    if (!IsReceiving())
        return;
    // Without a true heading the previous one stays.
    if (heading.m_dTrueHeading >= 0.0 && std::isfinite(heading.m_dTrueHeading))
    {
        const int degrees = static_cast<int>(std::fmod(heading.m_dTrueHeading, 360.0)) +
                            OrientationOffset(CLowLocationFeed::GetInterfaceOrientation());
        gpsMagnetoData.m_fHeading = static_cast<float>((degrees % 360 + 360) % 360);
    }
    gpsMagnetoData.m_fAccuracy = static_cast<float>(heading.m_dHeadingAccuracy);
    gpsMagnetoData.m_dwTick = CLowTime::TimeGetTickApp();
    CLowGps::ms_headingChanged.emit(gpsMagnetoData);
}
