#include "PAL/Device/Internal/FixTime.h"

#include "PAL/System/CLowTime.h"
#include "PAL/System/ClockSource.h"

#include <algorithm>
#include <ctime>

namespace
{
uint32_t EngineTime(tm& broken)
{
    // Engine time wraps in 32 bits like the conversions of CLowTime.
    return static_cast<uint32_t>(timegm(&broken)) - CLowTime::kUnixOffset;
}
}  // namespace

namespace FixTime
{
uint32_t FromUtc(int year, int month, int day, int hour, int minute, int second)
{
    tm broken{};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    return EngineTime(broken);
}

uint32_t Now()
{
    // The engine's clock, not time(): a fix must agree with CLowTime (time() runs on the coarse clock, up to a
    // second behind) and follow a virtual clock.
    const time_t now = static_cast<time_t>(PAL::ClockSource().UnixNs() / 1'000'000'000);
    tm broken{};
    gmtime_r(&now, &broken);
    broken.tm_year = std::clamp(broken.tm_year, 2001 - 1900, 2038 - 1900);
    return EngineTime(broken);
}
}  // namespace FixTime
