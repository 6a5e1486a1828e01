/*
 * Breaks an engine second count into calendar fields through CLowTime, by the UTC or the local
 * calendar as the caller asks.
 */
#include "Library/Source/Time/Datetime.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
Datetime_t Datetime_t::FromEngineTime(int32_t seconds, bool utc)
{
    uint32_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    // The cast keeps the bits, so a count of -1 goes in as 4294967295.
    CLowTime::TimeGetTime(static_cast<uint32_t>(seconds), year, month, day, hour, minute, second, nullptr, utc);
    return {year, month, day, hour, minute, second};
}
}  // namespace Library::Timestamp
