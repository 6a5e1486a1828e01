/*
 * Finds where two lines cross by solving for the parameter along each with cross products, then
 * evaluating this line at its parameter.
 */
#include "Library/Source/Geo/LongLine.h"

#include "Library/Source/Geo/GeoUnits.h"

namespace Library
{
namespace
{
bool InUnitRange(float v)
{
    // Both ends count, so segments that touch at an end point cross.
    return v >= 0.0f && v <= 1.0f;
}

int32_t CoordinateAt(int64_t delta, float t, int32_t start)
{
    const float value = static_cast<float>(delta) * t + static_cast<float>(start);
    return GeoUnits::CoordinateFromDouble(static_cast<double>(value) + 0.5);
}
}  // namespace

LONGPOSITION LONGLINE::GetIntersectionPoint(const LONGPOSITION& a, const LONGPOSITION& b, bool segments) const
{
    if (a == b || !a.IsValid() || !b.IsValid() || !m_ptFirst.IsValid() || !m_ptSecond.IsValid())
        return LONGPOSITION::Invalid;

    // Cross products in 64 bits: coordinate differences of long segments overflow 32.
    const int64_t dx = int64_t{m_ptSecond.lX} - m_ptFirst.lX;
    const int64_t dy = int64_t{m_ptSecond.lY} - m_ptFirst.lY;
    const int64_t ex = int64_t{b.lX} - a.lX;
    const int64_t ey = int64_t{b.lY} - a.lY;
    // Zero for parallel lines and also when this line's own two points coincide.
    const int64_t den = dx * ey - dy * ex;
    if (den == 0)
        return LONGPOSITION::Invalid;

    const int64_t wx = int64_t{a.lX} - m_ptFirst.lX;
    const int64_t wy = int64_t{a.lY} - m_ptFirst.lY;
    // t runs along this line and u along a-b. For (0, 0)-(10, 10) and (0, 10)-(10, 0), den is -200
    // and both are 0.5, giving (5, 5).
    const float t = static_cast<float>(ey * wx - ex * wy) / static_cast<float>(den);
    if (segments)
    {
        const float u = static_cast<float>(wx * dy - wy * dx) / static_cast<float>(den);
        if (!InUnitRange(t) || !InUnitRange(u))
            return LONGPOSITION::Invalid;
    }
    return {CoordinateAt(dx, t, m_ptFirst.lX), CoordinateAt(dy, t, m_ptFirst.lY)};
}
}  // namespace Library
