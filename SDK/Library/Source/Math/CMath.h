#pragma once

namespace Library
{
struct Point2;
struct Point2d;
struct Point3;
struct Point3d;

class CMath
{
public:
    CMath() = delete;

    // Widens [lo, hi] outward to multiples of step: outLo = step * floor(lo / step),
    // outHi = step * ceil(hi / step). step must not be 0.
    static void MathAlignNumbers(int& outLo, int& outHi, int lo, int hi, int step);
    // Stretches value's offset from lo by factor, relative to the range [lo, hi].
    static void MultiplyInsideRange(float& value, float lo, float hi, float factor);

    // Degrees (x longitude, y latitude) to the unit sphere: y is the polar axis, z points at longitude 0 on
    // the equator and x at 90 east.
    static Point3 GeoTo3d(const Point2& geo);
    static Point3d GeoTo3d(const Point2d& geo);
    // Back to degrees; the longitude comes out in [0, 360).
    static Point2 P3dToGeo(const Point3& p);
    static Point2d P3dToGeo(const Point3d& p);
};
}  // namespace Library
