#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <cmath>
#include <cstdint>

namespace GraphGeometry
{
Library::AngleDegrees ComputeAngle(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    const int64_t ux = int64_t{a.x} - b.x;
    const int64_t uy = int64_t{a.y} - b.y;
    const int64_t wx = int64_t{c.x} - b.x;
    const int64_t wy = int64_t{c.y} - b.y;
    const double lengths =
        std::sqrt(static_cast<double>(wx * wx + wy * wy)) * std::sqrt(static_cast<double>(ux * ux + uy * uy));
    if (lengths > -0.0001 && lengths < 0.0001)
        return 0.0f;
    const double cosine = static_cast<double>(wx * ux + wy * uy) / lengths;
    if (cosine > 0.9999999 && cosine < 1.000001)
        return 0.0f;
    if (cosine > -1.00001 && cosine < -0.9999999)
        return 180.0f;
    double angle = std::acos(cosine) * 57.29577950560105;
    if (wy * ux < uy * wx)
        angle = 360.0 - angle;
    return static_cast<float>(angle);
}

float EastWestScale(int32_t latitude)
{
    return std::cos(std::fabs(static_cast<float>(latitude) / 100000.0f * 3.141592f / 180.0f));
}
}  // namespace GraphGeometry
