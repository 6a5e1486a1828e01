#pragma once

#include <cstdint>
#include <string>

namespace Morva::Debug
{
// A map header's date, seconds since 2001-01-01 00:00:00 UTC, as the day it falls on in the device's time zone:
// "YYYY.MM.DD" (2018.03.07). Empty for the header's "no date" (0xFFFFFFFF).
std::string MapDateText(std::uint32_t seconds);
}  // namespace Morva::Debug
