#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cfloat>
#include <compare>

namespace Library
{
// A general angle in degrees (turn angles, rotations). Arithmetic does not normalise; the Range operations
// do. -FLT_MAX marks a missing angle, and the default value is that marker.
class AngleDegrees
{
public:
    constexpr AngleDegrees() = default;
    constexpr AngleDegrees(float degrees) : mAngle(degrees) {}

    constexpr auto operator<=>(const AngleDegrees&) const = default;
    constexpr AngleDegrees operator+(AngleDegrees o) const { return mAngle + o.mAngle; }
    constexpr AngleDegrees operator-(AngleDegrees o) const { return mAngle - o.mAngle; }

    constexpr float Get() const { return mAngle; }
    constexpr bool IsValid() const { return mAngle != -FLT_MAX; }

    AngleDegrees Abs() const;
    AngleDegrees Range180() const;
    AngleDegrees Range360() const;
    AngleDegrees Opposite() const;
    AngleDegrees Negative() const;

    // Signed shortest turn from a to b, in [-180, 180).
    static AngleDegrees Difference(AngleDegrees a, AngleDegrees b);
    // a moved by t times the shortest turn towards b; not normalised.
    static AngleDegrees Interpolate(AngleDegrees a, AngleDegrees b, float t);

    static const AngleDegrees Invalid;

private:
    friend struct Root::CPodRegistration<AngleDegrees>;

    float mAngle = -FLT_MAX;
};

inline constexpr AngleDegrees AngleDegrees::Invalid{-FLT_MAX};
}  // namespace Library

DECLARE_POD(Library::AngleDegrees)
