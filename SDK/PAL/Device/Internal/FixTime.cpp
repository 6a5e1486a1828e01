#include "PAL/Device/Internal/FixTime.h"

#include "PAL/System/CLowTime.h"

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
    const time_t now = time(nullptr);
    tm broken{};
    gmtime_r(&now, &broken);
    broken.tm_year = std::clamp(broken.tm_year, 2001 - 1900, 2038 - 1900);
    return EngineTime(broken);
}
}  // namespace FixTime
