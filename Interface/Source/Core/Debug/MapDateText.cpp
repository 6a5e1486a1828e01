#include "Core/Debug/MapDateText.h"

#include "PAL/System/CLowTime.h"

#include <cstdio>

namespace Morva::Debug
{
namespace
{
constexpr std::uint32_t kNoDate = 0xFFFFFFFF;
}  // namespace

std::string MapDateText(std::uint32_t seconds)
{
    if (seconds == kNoDate)
        return {};
    std::uint32_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    CLowTime::TimeGetTime(seconds, year, month, day, hour, minute, second, nullptr, /*utc=*/false);
    char text[32];
    std::snprintf(text, sizeof(text), "%04u.%02u.%02u", static_cast<unsigned>(year), static_cast<unsigned>(month),
                  static_cast<unsigned>(day));
    return text;
}
}  // namespace Morva::Debug
