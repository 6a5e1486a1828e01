/*
 * Wraps degrees into a half-open turn with fmodf, whose result keeps the sign of its dividend and
 * so may need one more turn added.
 */
#include "Library/Source/Math/AngleRange.h"

#include <cmath>

namespace Library
{
float AngleRange180(float degrees)
{
    if (-180.0f <= degrees && degrees < 180.0f)
        return degrees;
    // 190 gives 10 and then -170; -190 gives -10, then 350, then 170.
    float r = fmodf(degrees + 180.0f, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    return r - 180.0f;
}

float AngleRange360(float degrees)
{
    if (0.0f <= degrees && degrees < 360.0f)
        return degrees;
    float r = fmodf(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    return r + 0.0f;  // turns -0 into +0
}
}  // namespace Library
