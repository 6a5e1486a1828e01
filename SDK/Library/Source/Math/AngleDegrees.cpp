/*
 * Does turn arithmetic on degree values by passing plain float results through AngleRange180 or
 * AngleRange360, and registers the stored angle for reflection.
 */
#include "Library/Source/Math/AngleDegrees.h"

#include "Library/Source/Math/AngleRange.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <cmath>

namespace Library
{
AngleDegrees AngleDegrees::Abs() const
{
    return std::fabs(mAngle);
}

AngleDegrees AngleDegrees::Range180() const
{
    return AngleRange180(mAngle);
}

AngleDegrees AngleDegrees::Range360() const
{
    return AngleRange360(mAngle);
}

// 90 becomes 270 and folds to -90; 0 gives -180, because 180 itself is outside the range.
AngleDegrees AngleDegrees::Opposite() const
{
    return AngleRange180(mAngle + 180.0f);
}

AngleDegrees AngleDegrees::Negative() const
{
    return AngleRange180(-mAngle);
}

AngleDegrees AngleDegrees::Difference(AngleDegrees a, AngleDegrees b)
{
    return AngleRange180(b.mAngle - a.mAngle);
}

// From 350 to 10 the raw difference of -340 folds to 20, so t = 0.5 gives 360.
AngleDegrees AngleDegrees::Interpolate(AngleDegrees a, AngleDegrees b, float t)
{
    return a.mAngle + AngleRange180(b.mAngle - a.mAngle) * t;
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::AngleDegrees)
REGISTER_MEMBER_ALIAS(mAngle, "angle", Root::MfSer)
END_REGISTER_POD()
