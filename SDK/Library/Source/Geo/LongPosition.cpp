/*
 * Implements position arithmetic, headings, side tests and distance extents on integer
 * coordinates. Float results return to int32 through CoordinateFromDouble, which truncates and
 * turns NaN or an overflow into the invalid coordinate. Bearings are left to Heading::FromPoints.
 */
#include "Library/Source/Geo/LongPosition.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Library/Source/Math/MathConstants.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>

namespace Library
{
using GeoUnits::CoordinateFromDouble;
using GeoUnits::kFullTurn;
using GeoUnits::kHalfTurn;

LONGPOSITION_XYZ LONGPOSITION::operator+(const LONGPOSITION_XYZ& o) const
{
    // The cast picks the overload for plain positions; without it the call would resolve to this
    // same operator.
    return {*this + static_cast<const LONGPOSITION&>(o), o.lZ};
}

LONGPOSITION_XYZ LONGPOSITION::operator-(const LONGPOSITION_XYZ& o) const
{
    return {*this - static_cast<const LONGPOSITION&>(o), o.lZ};
}

LONGPOSITION LONGPOSITION::operator*(float k) const
{
    return {CoordinateFromDouble(static_cast<float>(lX) * k), CoordinateFromDouble(static_cast<float>(lY) * k)};
}

int32_t LONGPOSITION::operator|(const LONGPOSITION& o) const
{
    const int64_t dot = int64_t{lX} * o.lX + int64_t{lY} * o.lY;
    // Keeps the low 32 bits: (65536, 0) with itself gives 0.
    return static_cast<int32_t>(static_cast<uint32_t>(dot));
}

DOUBLEPOSITION LONGPOSITION::d() const
{
    if (!IsValid())
        return DOUBLEPOSITION::Invalid;
    return {static_cast<double>(lX), static_cast<double>(lY)};
}

Heading LONGPOSITION::GetHeading(const LONGPOSITION& other) const
{
    if (!IsValid() || !other.IsValid())
        return Heading::Invalid;
    return Heading::FromPoints(lX, lY, other.lX, other.lY);
}

AngleDegrees LONGPOSITION::GetAngle(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& c)
{
    return Heading::FromPoints(a.lX, a.lY, b.lX, b.lY, c.lX, c.lY);
}

int LONGPOSITION::GetSide(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& p)
{
    // A cross product, multiplied in double because products of coordinate differences can exceed
    // int32. For a (0, 0), b (10, 0) and p (5, 3) it is 30, so p is on the left.
    const double v = static_cast<double>(p.lY - a.lY) * static_cast<double>(b.lX - a.lX) +
                     static_cast<double>(p.lX - a.lX) * static_cast<double>(a.lY - b.lY);
    if (v > 0.0)
        return 1;
    if (v < 0.0)
        return -1;
    return 0;
}

LONGPOSITION LONGPOSITION::DifferenceTo(const LONGPOSITION& other) const
{
    int32_t otherX = other.lX;
    // From 17900000 to -17900000, otherX becomes 18100000 and the step is 200000, two degrees
    // east. A step of exactly half a turn stays as it is.
    if (lX < 0 && lX + kHalfTurn < other.lX)
        otherX -= kFullTurn;
    else if (lX > 0 && lX - kHalfTurn > other.lX)
        otherX += kFullTurn;
    return {otherX - lX, other.lY - lY};
}

LONGPOSITION LONGPOSITION::GetApproximationPoint(const LONGPOSITION& from, const LONGPOSITION& to, int dist)
{
    // Coinciding points have no direction; the ratio below would be infinite.
    if (dist == 0 || from == to)
        return from;
    const float vx = static_cast<float>(to.lX - from.lX);
    const float vy = static_cast<float>(to.lY - from.lY);
    // dist is not limited to the length, so a larger one goes past the target and a negative one
    // backwards. From (0, 0) to (30, 40), dist 10 gives k 0.2 and the point (6, 8).
    const float k = static_cast<float>(dist) / std::sqrt(vx * vx + vy * vy);
    return {from.lX + CoordinateFromDouble(vx * k), from.lY + CoordinateFromDouble(vy * k)};
}

bool LONGPOSITION::IsInRect(const LONGPOSITION& centre, int32_t r) const
{
    // The edges are outside, so r 0 matches nothing, not even the centre.
    return centre.lX - r < lX && lX < centre.lX + r && centre.lY - r < lY && lY < centre.lY + r;
}

void LONGPOSITION::GetDistanceInDegrees(const LONGPOSITION& pos, double metres, LONGPOSITION& out)
{
    using MathConstants::kPi;
    const double phi = pos.lY * kPi / kHalfTurn;
    const double s = std::sin(phi);
    // The floor keeps the division by c * c from reaching zero at the poles.
    const double c = std::max(std::cos(phi), 0.001);
    const double k = std::cos(metres / MathConstants::kEarthRadius);
    // Clamped so that distances too large for the latitude give the widest extent instead of NaN.
    const double cosLongitude = std::clamp((k - s * s) / (c * c), -1.0, 1.0);
    // Solves the law of cosines for the longitude step between two points on one parallel. At 60
    // degrees a short distance spans about twice as many longitude units as latitude units.
    out.lX = CoordinateFromDouble(std::fabs(std::acos(cosLongitude) * kHalfTurn / kPi));
    out.lY = CoordinateFromDouble(std::fabs((std::atan2(s, c) + std::acos(k)) * kHalfTurn / kPi - pos.lY));
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::LONGPOSITION)
REGISTER_MEMBER_ALIAS(lX, "x", Root::MfSer)
REGISTER_MEMBER_ALIAS(lY, "y", Root::MfSer)
END_REGISTER_POD()
