/*
 * Works out turn angles from map positions in float and integer steps whose rounding is part of
 * the result; HeadingChange shifts its second segment and leaves the measuring to AngleAt.
 */
#include "Support/RoutingGraph/LoaderAngles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace MorvaTest::RoutingGraph
{
double AngleAt(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c)
{
    const float cosLatitude = std::cos(std::fabs(static_cast<float>(a.lY) / 100000.0f * 3.141592f / 180.0f));
    const auto fromA = [&](const Library::LONGPOSITION& point)
    {
        return std::pair<int64_t, int64_t>{static_cast<int32_t>(static_cast<float>(point.lX - a.lX) * cosLatitude),
                                           point.lY - a.lY};
    };
    const auto [bx, by] = fromA(b);
    const auto [cx, cy] = fromA(c);
    const int64_t ux = -bx, uy = -by, wx = cx - bx, wy = cy - by;
    const double lengths = std::sqrt(double(wx * wx + wy * wy)) * std::sqrt(double(ux * ux + uy * uy));
    // Points that fall together give no direction; the result is then 0, as for straight back.
    if (lengths < 0.0001)
        return 0.0;
    const double cosine = double(wx * ux + wy * uy) / lengths;
    if (cosine > 0.9999999)
        return 0.0;
    if (cosine < -0.9999999)
        return 180.0;
    const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 57.29577950560105;
    // The arc cosine cannot tell left from right, the cross product can. With a (0,0), b (0,10), c
    // (10,10), 0 < -100 fails and 90 stays; with c (-10,10), 0 < 100 holds and gives 270.
    return float(wy * ux < uy * wx ? 360.0 - angle : angle);
}

double HeadingChange(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c,
                     const Library::LONGPOSITION& d)
{
    // The second segment moved to start where the first ends: the angle there between them.
    Library::LONGPOSITION moved = b;
    moved.lX += d.lX - c.lX;
    moved.lY += d.lY - c.lY;
    // Left and right count alike: 270 and 90 both give 90.
    return std::fabs(180.0 - AngleAt(a, b, moved));
}
}  // namespace MorvaTest::RoutingGraph
