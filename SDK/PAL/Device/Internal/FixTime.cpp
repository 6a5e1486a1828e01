#include "PAL/Device/Internal/FixTime.h"

#include "PAL/System/CLowTime.h"

#include <ctime>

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
    // Engine time wraps in 32 bits like the conversions of CLowTime.
    return static_cast<uint32_t>(timegm(&broken)) - CLowTime::kUnixOffset;
}
}  // namespace FixTime
