#include "MapBuilder/Output/PointSteps.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace MapBuilder
{
namespace
{
constexpr int32_t kMaxStep = std::numeric_limits<int16_t>::max();
constexpr int32_t kMaxNarrowStep = std::numeric_limits<int8_t>::max();

// The larger of the step's two components, without overflow for any two points.
int64_t StepOf(const Point& from, const Point& to)
{
    return std::max(std::abs(static_cast<int64_t>(to.x) - from.x), std::abs(static_cast<int64_t>(to.y) - from.y));
}
}  // namespace

std::vector<Point> WithShortSteps(const std::vector<Point>& points)
{
    std::vector<Point> result;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
        {
            const Point from = points[i - 1];
            const Point to = points[i];
            const int64_t steps = 1 + StepOf(from, to) / kMaxStep;
            for (int64_t step = 1; step < steps; ++step)
                result.push_back({static_cast<int32_t>(from.x + (static_cast<int64_t>(to.x) - from.x) * step / steps),
                                  static_cast<int32_t>(from.y + (static_cast<int64_t>(to.y) - from.y) * step / steps)});
        }
        result.push_back(points[i]);
    }
    return result;
}

bool HasNarrowSteps(const std::vector<Point>& points)
{
    for (size_t i = 1; i < points.size(); ++i)
    {
        if (StepOf(points[i - 1], points[i]) > kMaxNarrowStep)
            return false;
    }
    return true;
}
}  // namespace MapBuilder
