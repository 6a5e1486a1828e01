#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongPosition.h"

#include <units.h>

#include <iterator>
#include <vector>

namespace Position::Detail
{
// Metres along the points from the first one to the projection of point onto them, the projection held on the
// polyline and rounded to whole position units. 0 for fewer than two points.
template <class Iterator, class Point>
units::length::meter_t DistanceFromRoadStart(Iterator first, Iterator last, const Point& point)
{
    const auto projection = Library::Geometry::PolyProject(first, last, point, /*clampEnds=*/true);
    if (projection.distance < 0.0)
        return units::length::meter_t(0.0);
    double metres = 0.0;
    Iterator segment = first;
    for (size_t i = 0; i < projection.index; ++i, ++segment)
        metres += Library::Geometry::HaversineDistance(*segment, *std::next(segment));
    metres += Library::Geometry::HaversineDistance(*segment, projection.point.l());
    return units::length::meter_t(metres);
}

// From the road's first point, or with reversed from its last point.
inline units::length::meter_t DistanceFromRoadStart(const std::vector<Library::LONGPOSITION>& geometry, bool reversed,
                                                    const Library::DOUBLEPOSITION& point)
{
    return reversed ? DistanceFromRoadStart(geometry.rbegin(), geometry.rend(), point)
                    : DistanceFromRoadStart(geometry.begin(), geometry.end(), point);
}
}  // namespace Position::Detail
