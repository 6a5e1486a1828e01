#pragma once

namespace Library::MathConstants
{
// Two pi constants are in use and stay apart: the float 3.141592 for headings, sphere mapping, easing and
// perspective, and the double pi for distances on the earth and moving positions.
inline constexpr float kPiF = 3.141592f;
inline constexpr float kHalfPiF = 1.570796f;
inline constexpr float kTwoPiF = 6.283184f;
inline constexpr double kPi = 3.141592653589793;

// Radius of the spherical earth of every geographic formula, in metres.
inline constexpr double kEarthRadius = 6372797.0;
}  // namespace Library::MathConstants
