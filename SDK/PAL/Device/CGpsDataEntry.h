#pragma once

#include <cstdint>

// One position fix, in the one form that the location service and the NMEA reader both produce. A value is
// used only while its flag is set; the speed has no flag, 0 standing for no speed.
struct CGpsDataEntry
{
    double m_dCourse = 0.0;  // degrees clockwise from true north
    bool m_bCourseValid = false;
    double m_dSpeed = 0.0;      // km/h
    double m_dLongitude = 0.0;  // units of 1e-5 degree (degrees x 100000)
    double m_dLatitude = 0.0;   // units of 1e-5 degree
    bool m_bPositionValid = false;
    float m_fAltitude = 0.0f;  // metres
    bool m_bAltitudeValid = false;
    double m_dAccuracy = 10000.0;  // horizontal, metres
    uint32_t m_dwTime = 0;         // engine time: seconds since 2001-01-01 00:00:00 UTC
    uint32_t m_dwTick = 0;         // application tick in milliseconds when the fix was received
};
