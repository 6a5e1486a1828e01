#pragma once

#include <cstdint>

// A position collected to derive speed and course from recent fixes.
struct TimePoint
{
    double m_dLongitude = 0.0;  // degrees
    double m_dLatitude = 0.0;   // degrees
    uint32_t m_dwTick = 0;      // application tick in milliseconds
};

// Great-circle distance in metres (haversine on a sphere of radius 6371 km).
double getDistance(const TimePoint& from, const TimePoint& to);
// Initial bearing from one point to the other, in degrees from 0 up to but not including 360.
double getBearing(const TimePoint& from, const TimePoint& to);
