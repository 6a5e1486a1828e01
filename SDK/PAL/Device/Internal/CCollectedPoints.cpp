#include "PAL/Device/Internal/CCollectedPoints.h"

#include "PAL/Device/CGpsDataEntry.h"

#include <cstddef>

namespace
{
constexpr uint32_t kMaxAgeMs = 10000;
constexpr size_t kMaxPoints = 20;
constexpr size_t kPointsForSpeed = 6;
constexpr double kMinDistanceMetres = 20.0;
constexpr double kMaxDistanceMetres = 600.0;
}  // namespace

void CCollectedPoints::Add(const TimePoint& point, CGpsDataEntry& entry)
{
    m_points.push_back(point);
    while (point.m_dwTick - m_points.front().m_dwTick > kMaxAgeMs || m_points.size() > kMaxPoints)
        m_points.pop_front();

    const TimePoint& first = m_points.front();
    const TimePoint& last = m_points.back();
    const double distance = getDistance(first, last);
    const double seconds = (last.m_dwTick - first.m_dwTick) / 1000.0;
    entry.m_dCourse = getBearing(first, last);
    entry.m_bCourseValid = false;
    entry.m_dSpeed = 0.0;
    if (distance < kMaxDistanceMetres && seconds > 0.0 && distance > kMinDistanceMetres &&
        m_points.size() >= kPointsForSpeed)
    {
        entry.m_bCourseValid = true;
        entry.m_dSpeed = (distance / 1000.0) / (seconds / 3600.0);
    }
}
