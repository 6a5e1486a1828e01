#pragma once

#include "Library/Source/Math/Interpolators.h"

#include <cstdint>
#include <memory>

namespace Position
{
// How the vehicle interpolator moves the shown vehicle between fixes; the interpolator owns the record and its
// states read it. The position module passes these defaults.
struct CVehicleInterpolationSettings
{
    // How long the vehicle is carried on after the last fix (and after a computed tunnel exit); the path built
    // per fix covers this time at 300 km/h.
    int32_t m_nPredictionTime = 5000;  // ms
    // Each course turn lasts at most half of it.
    int32_t m_nCourseAnimationTime = 500;  // ms
    // The motion set up at a fix ends this long after the moment of set-up.
    int32_t m_nMotionSpanTime = 1500;  // ms
    // Fixes this inaccurate or worse are ignored while interpolating.
    double m_dMaxAccuracy = 1500.0;  // metres
    // Easing curve of the course animation.
    std::unique_ptr<Library::CBaseInterpolator> m_pCourseInterpolator =
        std::make_unique<Library::AccelerateDecelerateInterpolator>();
};
}  // namespace Position
