#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace GraphGeometry
{
namespace
{
// The rays b->a and b->c, with the cosine of the angle between them, or the angle itself where it needs no arc
// cosine (a zero-length ray, a ray straight on or straight back).
struct Rays
{
    int64_t ux = 0;
    int64_t uy = 0;
    int64_t wx = 0;
    int64_t wy = 0;
    double cosine = 0.0;
    std::optional<float> settled;

    // The turn from the first ray to the second goes the long way round: the angle is 360 less the arc's.
    bool Clockwise() const { return wy * ux < uy * wx; }
};

Rays RaysOf(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    Rays rays;
    rays.ux = int64_t{a.x} - b.x;
    rays.uy = int64_t{a.y} - b.y;
    rays.wx = int64_t{c.x} - b.x;
    rays.wy = int64_t{c.y} - b.y;
    const double lengths = std::sqrt(static_cast<double>(rays.wx * rays.wx + rays.wy * rays.wy)) *
                           std::sqrt(static_cast<double>(rays.ux * rays.ux + rays.uy * rays.uy));
    if (lengths > -0.0001 && lengths < 0.0001)
    {
        rays.settled = 0.0f;
        return rays;
    }
    rays.cosine = static_cast<double>(rays.wx * rays.ux + rays.wy * rays.uy) / lengths;
    if (rays.cosine > 0.9999999 && rays.cosine < 1.000001)
        rays.settled = 0.0f;
    else if (rays.cosine > -1.00001 && rays.cosine < -0.9999999)
        rays.settled = 180.0f;
    return rays;
}

float AngleOf(const Rays& rays)
{
    if (rays.settled)
        return *rays.settled;
    double angle = std::acos(rays.cosine) * 57.29577950560105;
    if (rays.Clockwise())
        angle = 360.0 - angle;
    return static_cast<float>(angle);
}

ETurnWindow WindowOfAngle(float angle)
{
    if (angle > 0.0f && angle < 135.0f)
        return ETurnWindow::Below135;
    if (angle > 225.0f && angle < 360.0f)
        return ETurnWindow::Above225;
    return ETurnWindow::None;
}
}  // namespace

Library::AngleDegrees ComputeAngle(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    return AngleOf(RaysOf(a, b, c));
}

ETurnWindow TurnWindowOf(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    constexpr double kCosine135 = -0.70710678118654752;
    // Within this of the cosine of 135 degrees the float angle's rounding may decide the window: it is measured.
    // Beyond it the arc is below 135 degrees (the clockwise angle above 225) exactly where the cosine is above.
    constexpr double kMeasuredMargin = 1e-6;
    const Rays rays = RaysOf(a, b, c);
    if (rays.settled || std::fabs(rays.cosine - kCosine135) < kMeasuredMargin || std::fabs(rays.cosine) > 1.0)
        return WindowOfAngle(AngleOf(rays));
    if (rays.cosine < kCosine135)
        return ETurnWindow::None;
    return rays.Clockwise() ? ETurnWindow::Above225 : ETurnWindow::Below135;
}

float EastWestScale(int32_t latitude)
{
    return std::cos(std::fabs(static_cast<float>(latitude) / 100000.0f * 3.141592f / 180.0f));
}
}  // namespace GraphGeometry
