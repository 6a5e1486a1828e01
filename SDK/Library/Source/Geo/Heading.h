#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cfloat>
#include <compare>

namespace Library
{
// A compass direction in degrees clockwise from north (0 north, 90 east). -FLT_MAX marks a missing heading,
// and the default value is that marker; test IsValid before doing arithmetic.
class Heading
{
public:
    constexpr Heading() = default;
    constexpr Heading(float degrees) : mHeading(degrees) {}

    constexpr auto operator<=>(const Heading&) const = default;
    // Signed difference in [-180, 180): Heading(350) - Heading(10) is -20.
    float operator-(Heading other) const;

    constexpr float Get() const { return mHeading; }
    constexpr bool IsValid() const { return mHeading != -FLT_MAX; }
    constexpr void Invalidate() { mHeading = -FLT_MAX; }
    Heading Opposite() const;

    // Bearing in [0, 360) from point 1 to point 2, coordinates in 1e-5 degree (longitude x, latitude y). The
    // longitude step is scaled by the cosine of the mean latitude and not wrapped across the 180th meridian.
    static float FromPoints(double x1, double y1, double x2, double y2);
    // Clockwise angle in [0, 360) at point 2 from the direction towards point 3 to the direction towards point 1.
    static float FromPoints(double x1, double y1, double x2, double y2, double x3, double y3);

    static const Heading Invalid;

private:
    friend struct Root::CPodRegistration<Heading>;

    float mHeading = -FLT_MAX;
};

inline constexpr Heading Heading::Invalid{-FLT_MAX};
}  // namespace Library

DECLARE_POD(Library::Heading)
