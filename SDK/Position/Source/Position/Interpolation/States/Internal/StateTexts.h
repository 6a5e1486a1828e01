#pragma once

#include "Library/Source/Math/Speed.h"
#include "Library/Source/Time/Runtime.h"
#include "Root/Source/String/CString.h"

namespace Position::InterpolationState::Details
{
// The interpolation's log and diagnostics forms: "[t=1500 ms]" and "[speed=36 km/h]".
Root::CString TimeText(Library::Timestamp::Runtime_t t);
Root::CString SpeedText(Library::SpeedT<double> speed);

// Fixes slower than this (0.3 km/h) hold the vehicle where it is.
inline constexpr double kMinMovingSpeed = 1.0 / 12.0;  // m/s

// NaN counts as standing.
inline bool IsMoving(Library::SpeedT<double> speed)
{
    return speed.value() >= kMinMovingSpeed;
}
}  // namespace Position::InterpolationState::Details
