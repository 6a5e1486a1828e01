#pragma once

// A point in time of the public interface: microseconds since 1970-01-01 00:00:00 UTC on the system clock, signed
// 64 bits (some 292,000 years either side), as a departure time is given.
//
//   const Morva::TimePoint departure = std::chrono::time_point_cast<std::chrono::microseconds>(
//       std::chrono::system_clock::now());

#include <chrono>

namespace Morva
{
using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
}  // namespace Morva
