#include "Support/RoutingGraph/RoutePasses.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>

namespace MorvaTest::RoutingGraph
{
namespace
{
constexpr double kPassMetres = 1.0;
constexpr double kBackMetres = 30.0;

// Metres from p to the segment from a to b, on a plane tangent at p, and the fraction of the way from a to b where
// it comes closest.
std::pair<double, double> ClosestOnSegment(const Library::LONGPOSITION& p, const Library::LONGPOSITION& a,
                                           const Library::LONGPOSITION& b)
{
    constexpr double kMetresPerUnit = 111195.0 / 100000.0;
    const double east = std::cos(p.lY / 100000.0 * M_PI / 180.0) * kMetresPerUnit;
    const double ax = (a.lX - p.lX) * east, ay = (a.lY - p.lY) * kMetresPerUnit;
    const double bx = (b.lX - p.lX) * east, by = (b.lY - p.lY) * kMetresPerUnit;
    const double dx = bx - ax, dy = by - ay;
    const double squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(-(ax * dx + ay * dy) / squared, 0.0, 1.0) : 0.0;
    return {std::hypot(ax + t * dx, ay + t * dy), t};
}
}  // namespace

std::optional<std::pair<size_t, double>> PassOfTheEnd(const std::vector<Library::LONGPOSITION>& points,
                                                      const std::function<bool(size_t segment)>& onTheEndsRoad)
{
    std::vector<double> along(points.size(), 0.0);  // metres driven to each point
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Library::Geometry::HaversineDistance(points[i - 1], points[i]);
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const auto [metres, at] = ClosestOnSegment(points.back(), points[i], points[i + 1]);
        // An end beside the start is no pass where the route leaves it.
        if (metres >= kPassMetres || along[i] + at * (along[i + 1] - along[i]) < kPassMetres || !onTheEndsRoad(i))
            continue;
        const double remaining = along.back() - (along[i] + at * (along[i + 1] - along[i]));
        if (remaining > kBackMetres)
            return std::pair{i, remaining};
        return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace MorvaTest::RoutingGraph
