/*
 * Finds the point that gives a road's direction at a junction, by walking its shape from the
 * junction's end and interpolating within the segment where the reach runs out.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadDirection.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>

namespace RouteCompute
{
// The points must not be empty. With a reach of 20 and segments of 15 and 10, 5 is left for the
// second, so the result is its midpoint.
Library::LONGPOSITION PointAlong(const std::vector<Library::LONGPOSITION>& points, double reach)
{
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double step = Library::Geometry::HaversineDistance(points[i - 1], points[i]);
        // The second test avoids dividing by zero when points coincide and no reach is left.
        if (step >= reach && step > 0)
        {
            const double share = reach / step;
            const auto between = [share](int32_t a, int32_t b)
            { return static_cast<int32_t>(std::lround(a + (b - a) * share)); };
            return Library::LONGPOSITION(between(points[i - 1].lX, points[i].lX),
                                         between(points[i - 1].lY, points[i].lY));
        }
        reach -= step;
    }
    return points.back();
}

std::optional<Library::LONGPOSITION> RoadDirectionPoint(const std::vector<Library::LONGPOSITION>& shape,
                                                        const Library::LONGPOSITION& junction)
{
    if (shape.size() < 2)
        return std::nullopt;
    if (shape.front() == junction)
        return PointAlong(shape, kRoadDirectionReach);
    // PointAlong measures from the first point, hence the reversed copy.
    if (shape.back() == junction)
        return PointAlong(std::vector<Library::LONGPOSITION>(shape.rbegin(), shape.rend()), kRoadDirectionReach);
    return std::nullopt;
}
}  // namespace RouteCompute
