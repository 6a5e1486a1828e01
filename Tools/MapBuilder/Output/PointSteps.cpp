/*
 * Measures each step of a line by its larger component, to fill overlong steps with evenly spaced
 * points or to tell whether the whole line fits the narrow form.
 */
#include "MapBuilder/Output/PointSteps.h"

#include "MapWriter/Roads/RoadPoints.h"

#include <algorithm>
#include <cstdlib>

namespace MapBuilder
{
namespace
{
// The larger of the step's two components, without overflow for any two points.
int64_t StepOf(const GeoPoint& from, const GeoPoint& to)
{
    return std::max(std::abs(static_cast<int64_t>(to.x) - from.x), std::abs(static_cast<int64_t>(to.y) - from.y));
}
}  // namespace

std::vector<GeoPoint> WithShortSteps(const std::vector<GeoPoint>& points)
{
    std::vector<GeoPoint> result;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
        {
            const GeoPoint from = points[i - 1];
            const GeoPoint to = points[i];
            // A step 2.5 times kMaxWideDelta gives 1 + 2 = 3 parts, so two points are added. A
            // step of exactly kMaxWideDelta is halved too, and the spare part leaves room for the
            // rounding of the points.
            const int64_t steps = 1 + StepOf(from, to) / MapWriter::RoadPointLayout::kMaxWideDelta;
            for (int64_t step = 1; step < steps; ++step)
                result.push_back({static_cast<int32_t>(from.x + (static_cast<int64_t>(to.x) - from.x) * step / steps),
                                  static_cast<int32_t>(from.y + (static_cast<int64_t>(to.y) - from.y) * step / steps)});
        }
        result.push_back(points[i]);
    }
    return result;
}

// A line of one point or none has no steps and counts as narrow.
bool HasNarrowSteps(const std::vector<GeoPoint>& points)
{
    for (size_t i = 1; i < points.size(); ++i)
    {
        if (StepOf(points[i - 1], points[i]) > MapWriter::RoadPointLayout::kMaxNarrowDelta)
            return false;
    }
    return true;
}
}  // namespace MapBuilder
