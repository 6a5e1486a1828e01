#include "Library/Source/Math/CMath.h"

#include "Library/Source/Math/MathConstants.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cmath>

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
    if (lo < 0 || hi < 1)
    {
        const int t = lo - step + 1;
        outLo = t - (t % step);
        if (lo < 0 && hi < 1)
        {
            outHi = hi - (hi % step);
            return;
        }
    }
    else
    {
        outLo = lo - (lo % step);
    }
    const int t2 = hi + step - 1;
    outHi = t2 - (t2 % step);
}

void CMath::MultiplyInsideRange(float& value, float lo, float hi, float factor)
{
    if (factor == 1.0f)
        return;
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
