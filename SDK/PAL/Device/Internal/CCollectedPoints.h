#pragma once

#include "PAL/Device/GpsGeometry.h"

#include <deque>

struct CGpsDataEntry;

// Speed and course derived from the points of the last ten seconds, for simulated locations that carry no
// speed of their own.
class CCollectedPoints
{
public:
    // Adds the newest point and writes the course from the oldest to it into the entry; the course counts,
    // and a speed is given, only once six points lie more than 20 m and less than 600 m apart.
    void Add(const TimePoint& point, CGpsDataEntry& entry);

private:
    std::deque<TimePoint> m_points;  // oldest first
};
