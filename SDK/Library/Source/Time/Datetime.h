#pragma once

#include <cstdint>

namespace Library::Timestamp
{
// A broken-down calendar time.
struct Datetime_t
{
    uint32_t year = 0;    // full year, such as 2018
    uint32_t month = 0;   // 1 to 12
    uint32_t day = 0;     // 1 to 31
    uint32_t hour = 0;    // 0 to 23
    uint32_t minute = 0;  // 0 to 59
    uint32_t second = 0;  // 0 to 60

    constexpr bool operator==(const Datetime_t&) const = default;

    // Seconds since 2001-01-01 00:00:00 broken down by the UTC calendar or by the system's local one.
    static Datetime_t FromEngineTime(int32_t seconds, bool utc);
};
}  // namespace Library::Timestamp
