#include "MapBuilder/Output/Simplify.h"

#include <cmath>
#include <optional>
#include <utility>

namespace MapBuilder
{
namespace
{
double DistanceToSegment(const GeoPoint& p, const GeoPoint& a, const GeoPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = dx * dx + dy * dy;
    double t =
        length == 0 ? 0 : ((static_cast<double>(p.x) - a.x) * dx + (static_cast<double>(p.y) - a.y) * dy) / length;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The point between first and last farthest from their segment, when it lies beyond tolerance.
std::optional<size_t> Farthest(const std::vector<GeoPoint>& points, size_t first, size_t last, int32_t tolerance)
{
    double farthest = tolerance;
    std::optional<size_t> at;
    for (size_t i = first + 1; i < last; ++i)
    {
        const double distance = DistanceToSegment(points[i], points[first], points[last]);
        if (distance > farthest)
        {
            farthest = distance;
            at = i;
        }
    }
    return at;
}
}  // namespace

std::vector<GeoPoint> Simplify(const std::vector<GeoPoint>& points, int32_t tolerance)
{
    if (points.size() < 3)
        return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    // Spans still to split, on a stack of their own: a long line must not run deep on the call stack.
    std::vector<std::pair<size_t, size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty())
    {
        const auto [first, last] = spans.back();
        spans.pop_back();
        if (const std::optional<size_t> at = Farthest(points, first, last, tolerance))
        {
            kept[*at] = true;
            spans.emplace_back(first, *at);
            spans.emplace_back(*at, last);
        }
    }
    std::vector<GeoPoint> simplified;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (kept[i])
            simplified.push_back(points[i]);
    }
    return simplified;
}
}  // namespace MapBuilder
