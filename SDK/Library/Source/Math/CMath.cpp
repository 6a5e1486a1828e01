/*
 * Aligns integer ranges to a step, stretches values within a range, and converts between degrees
 * and directions on a sphere. The float and double conversions share one template per direction,
 * so the axis convention has to change in both templates together.
 */
#include "Library/Source/Math/CMath.h"

#include "Library/Source/Math/MathConstants.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Library
{
namespace
{
// The float and the double forms share the float constants (widened for double).
template <class TPoint3, class TPoint2> TPoint3 GeoToSphere(const TPoint2& geo)
{
    using T = decltype(geo.x);
    const T pi = MathConstants::kPiF;
    const T lambda = geo.x * pi / T(180);
    const T phi = geo.y * pi / T(180);
    return TPoint3(std::sin(lambda) * std::cos(phi), std::sin(phi), std::cos(lambda) * std::cos(phi));
}

template <class TPoint2, class TPoint3> TPoint2 SphereToGeo(const TPoint3& p)
{
    using T = decltype(p.x);
    const T halfPi = MathConstants::kHalfPiF;
    // The difference runs from -90 to 270 degrees, so negative values get one full turn. For x =
    // -1, z = 0 it is 90 - 180 = -90, which becomes 270. Only ratios of the coordinates matter, so
    // p need not have unit length.
    T longitude = halfPi - std::atan2(p.z, p.x);
    if (longitude < T(0))
        longitude += MathConstants::kTwoPiF;
    const T latitude = halfPi - std::atan2(std::sqrt(p.x * p.x + p.z * p.z), p.y);
    const T pi = MathConstants::kPiF;
    return TPoint2(longitude * T(180) / pi, latitude * T(180) / pi);
}
}  // namespace

void CMath::MathAlignNumbers(int& outLo, int& outHi, int lo, int hi, int step)
{
    // In 64 bits: the next multiple of an edge near the int limits lies beyond them, so it stays at the limit.
    const auto fitting = [](int64_t value)
    {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    int64_t alignedLo = 0;
    if (lo < 0 || hi < 1)
    {
        // The % operator rounds towards zero, so a negative edge is moved down by step - 1 first:
        // -7 with step 5 becomes -11, and dropping the remainder -1 gives -10.
        const int64_t t = int64_t{lo} - step + 1;
        alignedLo = t - (t % step);
        if (lo < 0 && hi < 1)
        {
            outLo = fitting(alignedLo);
            // For hi at or below 0, rounding towards zero is already rounding up: -7 with step 5
            // gives -5.
            outHi = hi - (hi % step);
            return;
        }
    }
    else
    {
        alignedLo = lo - (lo % step);
    }
    const int64_t t2 = int64_t{hi} + step - 1;
    outLo = fitting(alignedLo);
    outHi = fitting(t2 - (t2 % step));
}

void CMath::MultiplyInsideRange(float& value, float lo, float hi, float factor)
{
    if (factor == 1.0f)
        return;
    // Requires hi != lo and does not clamp: 15 in [10, 20] with factor 3 becomes 25.
    value = (value - lo) / (hi - lo) * factor * (hi - lo) + lo;
}

Point3 CMath::GeoTo3d(const Point2& geo)
{
    return GeoToSphere<Point3>(geo);
}

Point3d CMath::GeoTo3d(const Point2d& geo)
{
    return GeoToSphere<Point3d>(geo);
}

Point2 CMath::P3dToGeo(const Point3& p)
{
    return SphereToGeo<Point2>(p);
}

Point2d CMath::P3dToGeo(const Point3d& p)
{
    return SphereToGeo<Point2d>(p);
}
}  // namespace Library
