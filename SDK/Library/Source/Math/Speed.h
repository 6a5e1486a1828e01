#pragma once

#include <units.h>

namespace Library
{
// A speed in metres per second. Other units convert when they are assigned:
//
//   const Library::SpeedT<double> limit = units::velocity::kilometers_per_hour_t(36);   // 10 m/s
//   limit.value();                                                                      // 10.0
template <class T>
using SpeedT = units::unit_t<units::velocity::meters_per_second, T>;
}  // namespace Library
