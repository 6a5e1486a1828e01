#pragma once

#include <cstdint>

// The engine's clock: a monotonic application tick, and calendar time counted in engine time, an
// unsigned 32-bit number of seconds since 2001-01-01 00:00:00 UTC (Unix time = engine time + 978307200,
// both in wrapping 32-bit arithmetic). Both read the engine's clock source (ClockSource.h): the host's clocks, or a
// clock a test or the host installed.
//
//   CLowTime::TimeInitialize();
//   uint32_t year; uint8_t month, day, hour, minute, second;
//   CLowTime::TimeGetTime(CLowTime::TimeGetCurrentTime(), year, month, day, hour, minute, second,
//                         nullptr, /*utc=*/true);
class CLowTime
{
public:
    CLowTime() = delete;

    static constexpr uint32_t kUnixOffset = 978307200u;

    static void TimeInitialize();
    static void TimeDeinitialize();

    // Milliseconds since TimeInitialize, wrapping after 2^32 ms.
    static uint32_t TimeGetTickApp();
    // Nanoseconds since TimeInitialize.
    static int64_t TimeGetTickAppPrecise();

    static uint32_t TimeGetCurrentTime();

    // Breaks an engine time down in UTC or in local time; weekday (may be null) is 1 Monday .. 7 Sunday.
    static bool TimeGetTime(uint32_t engineTime, uint32_t& year, uint8_t& month, uint8_t& day, uint8_t& hour,
                            uint8_t& minute, uint8_t& second, uint8_t* weekday, bool utc);

    // Local date and time to engine time; two-digit years below 50 are 20xx, years before 2001 become 2001.
    // False (out untouched) when the host cannot represent the local time.
    static bool TimeConvertTime(uint32_t& out, uint32_t year, uint8_t month, uint8_t day, uint8_t hour,
                                uint8_t minute, uint8_t second);

    // Minutes to add to UTC to get local time, daylight saving included: now, or at an engine time.
    static int32_t TimeGetTimeZone();
    static int32_t TimeGetTimeZone(int32_t engineTime);

    static uint32_t TimeToUnixTime(uint32_t engineTime);
};
