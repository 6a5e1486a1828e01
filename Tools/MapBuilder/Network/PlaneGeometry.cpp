/*
 * Works out bearings, turns, midpoints and ring membership from integer coordinates; of these only
 * the midpoint measures on the sphere, through LengthOf.
 */
#include "MapBuilder/Network/PlaneGeometry.h"

#include "MapBuilder/Network/Length.h"

#include <cmath>
#include <numbers>

namespace MapBuilder
{
namespace
{
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
}  // namespace

double BearingOf(const GeoPoint& from, const GeoPoint& to)
{
    const double east = (to.x - from.x) * std::cos((from.y + to.y) / 2e5 / kDegreesPerRadian);
    const double north = to.y - from.y;
    if (east == 0 && north == 0)
        return 0;
    // East comes first, so that the angle runs clockwise from north; due west gives -90 and
    // becomes 270.
    const double bearing = std::atan2(east, north) * kDegreesPerRadian;
    return bearing < 0 ? bearing + 360 : bearing;
}

double TurnOf(double fromBearing, double toBearing)
{
    // From 350 to 10 the difference is -340, which becomes a turn of 20 to the right.
    double turn = std::fmod(toBearing - fromBearing, 360.0);
    if (turn <= -180)
        turn += 360;
    else if (turn > 180)
        turn -= 360;
    return turn;
}

GeoPoint HalfwayAlong(const std::vector<GeoPoint>& line)
{
    double left = LengthOf(line) / 2;
    for (size_t i = 1; i < line.size(); ++i)
    {
        const double step = LengthOf({line[i - 1], line[i]});
        // A step of no length is passed over, as the share would divide by zero; a line of equal
        // points thus yields its last one. The line must hold at least one point.
        if (step >= left && step > 0)
        {
            const double share = left / step;
            return {line[i - 1].x + static_cast<int32_t>(std::lround((line[i].x - line[i - 1].x) * share)),
                    line[i - 1].y + static_cast<int32_t>(std::lround((line[i].y - line[i - 1].y) * share))};
        }
        left -= step;
    }
    return line.back();
}

bool InsideRing(const GeoPoint& point, const std::vector<GeoPoint>& ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    {
        const GeoPoint& a = ring[i];
        const GeoPoint& b = ring[j];
        // Level edges are skipped too, so dy is never zero below.
        if ((a.y > point.y) == (b.y > point.y))
            continue;
        // The edge's x where it meets the point's latitude, compared without division.
        const int64_t dy = int64_t{b.y} - a.y;
        const int64_t cross = (int64_t{b.x} - a.x) * (int64_t{point.y} - a.y) - (int64_t{point.x} - a.x) * dy;
        // Equal signs mean that the edge crosses the latitude east of the point; an odd number of
        // such crossings puts it inside.
        if ((cross > 0) == (dy > 0))
            inside = !inside;
    }
    return inside;
}
}  // namespace MapBuilder
