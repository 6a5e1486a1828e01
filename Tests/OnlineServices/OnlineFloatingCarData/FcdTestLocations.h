#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"

#include <cstdint>

namespace MorvaTest
{
// A fix at x, y (1e-5 degree) at that run time (ms), 12 m accurate, 50 km/h northward, 180 m high, UTC 800000000 s.
inline Position::CLocation FcdFix(double x, double y, int runTimeMs, double accuracy = 12.0)
{
    return Position::CLocation(
        Library::DOUBLEPOSITION(x, y), units::length::meter_t(180.0), units::length::meter_t(accuracy),
        Library::Heading(0.0f), Library::SpeedT<double>(50.0 / 3.6),
        Library::Timestamp::Runtime_t::FromNumber(runTimeMs), Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
}

inline Position::CLocationBundle FcdBundle(const Position::CLocation& fix)
{
    Position::CLocationBundle bundle;
    bundle.m_raw = fix;
    return bundle;
}
}  // namespace MorvaTest
