#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"

namespace WaylogTest
{
// The UTC time (seconds since 2001) of a fix's second 0: 2023-03-08 20:26:40 UTC.
constexpr int kSecondZeroUtc = 700000000;

// A fix for the trip log's tests: a position in 1e-5 degree, an accurate receiver (5 m), a course and a speed, and
// its second both as UTC time and as run time (counted from -1 s, as 0 is no run time; wrapping as run time does).
inline Position::CLocation FixAt(double x, double y, int second, double speed = 10.0, float course = 90.0f,
                                 double accuracy = 5.0)
{
    return Position::CLocation(
        Library::DOUBLEPOSITION(x, y), units::length::meter_t(0.0), units::length::meter_t(accuracy),
        Library::Heading(course), Library::SpeedT<double>(speed),
        Library::Timestamp::Runtime_t::FromNumber(static_cast<int>(uint32_t(second + 1) * 1000u)),
        Library::Timestamp::MorvaUtc_t::FromNumber(kSecondZeroUtc + second));
}

// North of x, y by metres (1e-5 degree of latitude is about 1.112 m).
inline Position::CLocation FixNorth(double x, double y, double metres, int second)
{
    return FixAt(x, y + metres / 1.11226, second);
}
}  // namespace WaylogTest
