#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace MorvaTest
{
// Engine times (seconds since 2001-01-01 00:00 UTC) of calendar times: in UTC, as the road-local times of the map
// data are counted, or in the host's zone, in which the time-domain texts are evaluated. The time suites run under
// several host zones (Tests/MapReader/CMakeLists.txt).
//
//   MorvaTest::UtcEngineTime(2025, 1, 6, 8);    // Monday 08:00 UTC
//   MorvaTest::LocalEngineTime(2025, 1, 6, 8);  // Monday 08:00 wherever the host is
inline int32_t UtcEngineTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0)
{
    using namespace std::chrono;
    const sys_seconds when = sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) +
                             hours(hour) + minutes(minute) + seconds(second);
    return static_cast<int32_t>(when.time_since_epoch().count() - 978307200);
}

// A time the host's clock skips (the hour lost to daylight saving) comes out as mktime moves it.
inline int32_t LocalEngineTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&local) - 978307200);
}
}  // namespace MorvaTest
