/*
 * Compares, rounds, subtracts and moves positions held in 1e-5 degree units. Headings and angles
 * are left to Heading, while a move converts to radians, solves the step on a sphere and converts
 * back. Only DifferenceTo allows for the jump of longitude at the 180th meridian.
 */
#include "Library/Source/Geo/DoublePosition.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/MathConstants.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>

namespace Library
{
namespace
{
bool NearlyEqual(double a, double b)
{
    // The tolerance grows with the values: about 4e-9 units at 18000000, and never below
    // DBL_EPSILON near zero.
    return std::fabs(a - b) <= DBL_EPSILON * std::max({1.0, std::fabs(a), std::fabs(b)});
}
}  // namespace

bool DOUBLEPOSITION::operator==(const DOUBLEPOSITION& o) const
{
    return NearlyEqual(lX, o.lX) && NearlyEqual(lY, o.lY);
}

LONGPOSITION DOUBLEPOSITION::l() const
{
    // Tested before rounding, because -DBL_MAX lies far outside int32 and would be treated as an
    // overflowing coordinate.
    if (*this == Invalid)
        return LONGPOSITION::Invalid;
    return {GeoUnits::CoordinateFromDouble(std::round(lX)), GeoUnits::CoordinateFromDouble(std::round(lY))};
}

Heading DOUBLEPOSITION::GetHeading(const DOUBLEPOSITION& other) const
{
    return Heading::FromPoints(lX, lY, other.lX, other.lY);
}

AngleDegrees DOUBLEPOSITION::GetAngle(const DOUBLEPOSITION& a, const DOUBLEPOSITION& b, const DOUBLEPOSITION& c)
{
    return Heading::FromPoints(a.lX, a.lY, b.lX, b.lY, c.lX, c.lY);
}

DOUBLEPOSITION DOUBLEPOSITION::DifferenceTo(const DOUBLEPOSITION& other) const
{
    // The other longitude is moved by a full turn when that gives the shorter way: from 17900000
    // to -17900000 it becomes 18100000, and the difference is 200000 instead of -35800000.
    double otherX = other.lX;
    if (lX < 0.0 && lX + 1.8e7 < other.lX)
        otherX -= 3.6e7;
    else if (lX > 0.0 && lX - 1.8e7 > other.lX)
        otherX += 3.6e7;
    return {otherX - lX, other.lY - lY};
}

void DOUBLEPOSITION::MoveByHeading(Heading heading, double metres)
{
    using MathConstants::kPi;
    const double theta = static_cast<double>(heading.Get() * MathConstants::kPiF / 180.0f);
    // The angle that the move spans at the Earth's centre. With heading 0 the sine formula below
    // reduces to sin(phi1 + delta), a move due north.
    const double delta = metres / MathConstants::kEarthRadius;
    const double phi1 = lY * kPi / GeoUnits::kHalfTurn;
    const double lambda1 = lX * kPi / GeoUnits::kHalfTurn;
    const double phi2 =
        std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    // Needs phi2 from the step before; atan2 keeps the sign of both parts, so moves east and west
    // come out on the correct side.
    const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    lX = lambda2 * GeoUnits::kHalfTurn / kPi;
    lY = phi2 * GeoUnits::kHalfTurn / kPi;
}
}  // namespace Library

// The coordinates are registered under the aliases "x" and "y", not under their member names.
BEGIN_REGISTER_POD(Library::DOUBLEPOSITION)
REGISTER_MEMBER_ALIAS(lX, "x", Root::MfSer)
REGISTER_MEMBER_ALIAS(lY, "y", Root::MfSer)
END_REGISTER_POD()
