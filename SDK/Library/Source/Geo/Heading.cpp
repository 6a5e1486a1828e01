/*
 * Computes compass bearings and angle differences in float degrees, folding each result into a
 * fixed range. The three-point angle is built from two bearings taken at the middle point.
 */
#include "Library/Source/Geo/Heading.h"

#include "Library/Source/Math/AngleRange.h"
#include "Library/Source/Math/MathConstants.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <cmath>

namespace Library
{
float Heading::operator-(Heading other) const
{
    return AngleRange180(mHeading - other.mHeading);
}

Heading Heading::Opposite() const
{
    return AngleRange360(mHeading + 180.0f);
}

float Heading::FromPoints(double x1, double y1, double x2, double y2)
{
    const double phi = ((y1 + y2) * 0.5 / 100000.0) * static_cast<double>(MathConstants::kPiF) / 180.0;
    // East goes first and north second, so the angle runs clockwise from north: a step due east
    // gives 90.
    const double a = atan2(cos(phi) * (x2 - x1), y2 - y1);
    return AngleRange360(static_cast<float>(a) * 180.0f / MathConstants::kPiF);
}

float Heading::FromPoints(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const float towardsFirst = FromPoints(x2, y2, x1, y1);
    const float towardsThird = FromPoints(x2, y2, x3, y3);
    // With point 1 due north and point 3 due east, 0 - 90 is -90, which becomes 270.
    return AngleRange360(AngleRange180(towardsFirst - towardsThird));
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::Heading)
REGISTER_MEMBER_ALIAS(mHeading, "heading", Root::MfSer)
END_REGISTER_POD()
