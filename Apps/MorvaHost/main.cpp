// A small host that starts the engine's layers and prints what they find on this machine.

#include "PAL/System/CLowTime.h"

#include <cstdio>

namespace
{
void PrintTime()
{
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CLowTime::TimeGetTime(now, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    std::printf("time: engine %u, %04u-%02u-%02u %02u:%02u:%02u UTC, zone offset %d min\n", now, year, month, day,
                hour, minute, second, CLowTime::TimeGetTimeZone());
}
}  // namespace

int main()
{
    CLowTime::TimeInitialize();
    std::printf("MorvaMaps host\n");
    PrintTime();
    CLowTime::TimeDeinitialize();
    return 0;
}
