/*
 * Reads the engine's clock and converts between engine time, Unix time and calendar fields. Engine
 * time is a uint32_t count of seconds that differs from Unix time by kUnixOffset. Wall-clock time
 * and ticks both come from PAL::ClockSource, while TimeInitialize and TimeDeinitialize switch the
 * origin of the host ticks.
 */
#include "PAL/System/CLowTime.h"

#include "PAL/System/ClockSource.h"

#include <ctime>

namespace
{
constexpr int64_t kNanosecondsPerSecond = 1000000000;

time_t UnixNow()
{
    return static_cast<time_t>(PAL::ClockSource().UnixNs() / kNanosecondsPerSecond);
}

int32_t TimeZoneAt(time_t moment)
{
    // The zone is read afresh: it may change while the engine runs.
    tzset();
    tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff holds seconds east of UTC, daylight saving included, so the result is in minutes:
    // 19800 gives 330 and -18000 gives -300.
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}
}  // namespace

void CLowTime::TimeInitialize()
{
    PAL::SetHostTickOrigin(PAL::EHostTickOrigin::Now);
}

void CLowTime::TimeDeinitialize()
{
    PAL::SetHostTickOrigin(PAL::EHostTickOrigin::Host);
}

uint32_t CLowTime::TimeGetTickApp()
{
    // Milliseconds wrap at 2^32, after about 49.7 days, so intervals need unsigned subtraction.
    return static_cast<uint32_t>(TimeGetTickAppPrecise() / 1000000);
}

int64_t CLowTime::TimeGetTickAppPrecise()
{
    return PAL::ClockSource().TickNs();
}

uint32_t CLowTime::TimeGetCurrentTime()
{
    return static_cast<uint32_t>(UnixNow()) - kUnixOffset;
}

bool CLowTime::TimeGetTime(uint32_t engineTime, uint32_t& year, uint8_t& month, uint8_t& day, uint8_t& hour,
                           uint8_t& minute, uint8_t& second, uint8_t* weekday, bool utc)
{
    const time_t unixTime = static_cast<time_t>(TimeToUnixTime(engineTime));
    tm broken{};
    if (utc)
        gmtime_r(&unixTime, &broken);
    else
        localtime_r(&unixTime, &broken);

    year = static_cast<uint32_t>(broken.tm_year + 1900);
    month = static_cast<uint8_t>(broken.tm_mon + 1);
    day = static_cast<uint8_t>(broken.tm_mday);
    hour = static_cast<uint8_t>(broken.tm_hour);
    minute = static_cast<uint8_t>(broken.tm_min);
    second = static_cast<uint8_t>(broken.tm_sec);
    // tm_wday has Sunday as 0; here Monday is 1 and Sunday 7.
    if (weekday)
        *weekday = static_cast<uint8_t>(broken.tm_wday == 0 ? 7 : broken.tm_wday);
    return true;
}

bool CLowTime::TimeConvertTime(uint32_t& out, uint32_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                               uint8_t second)
{
    // Short years count from 2000, so 24 becomes 2024; others below 2001, such as 99, are raised
    // to 2001.
    if (year < 50)
        year += 2000;
    if (year < 2001)
        year = 2001;
    // Must come before the month test because it can push the month to 13: day 32 of month 12 in
    // 2023 becomes 1 January 2024.
    if (day > 31)
    {
        day = 1;
        ++month;
    }
    if (month > 12)
    {
        month = 1;
        ++year;
    }

    tm broken{};
    broken.tm_year = static_cast<int>(year) - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies to this local time.
    broken.tm_isdst = -1;
    const time_t unixTime = mktime(&broken);
    // On failure out keeps its old value.
    if (unixTime == static_cast<time_t>(-1))
        return false;
    out = static_cast<uint32_t>(unixTime) - kUnixOffset;
    return true;
}

int32_t CLowTime::TimeGetTimeZone()
{
    return TimeZoneAt(UnixNow());
}

int32_t CLowTime::TimeGetTimeZone(int32_t engineTime)
{
    // Added as unsigned because signed overflow would be undefined.
    const auto unixTime = static_cast<int32_t>(static_cast<uint32_t>(engineTime) + kUnixOffset);
    return TimeZoneAt(static_cast<time_t>(unixTime));
}

uint32_t CLowTime::TimeToUnixTime(uint32_t engineTime)
{
    return engineTime + kUnixOffset;
}
