#pragma once

#include <cstdint>

// Time stamps of position fixes: engine time (seconds since 2001-01-01 00:00:00 UTC) of a UTC instant,
// whatever the host's time zone.
namespace FixTime
{
// Fields out of their range carry over into the next larger one, as in mktime.
uint32_t FromUtc(int year, int month, int day, int hour, int minute, int second);

// The current time, its year held within 2001 to 2038.
uint32_t Now();
}  // namespace FixTime
