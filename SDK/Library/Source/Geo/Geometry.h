#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <iterator>

// Distances between positions and projections onto lines and polylines.
//
//   const double metres = Geometry::HaversineDistance(prague, brno);
//   const auto onRoad = Geometry::PolyProject(road.begin(), road.end(), position.d(), /*clampEnds=*/true);
//
// Instantiated for LONGPOSITION, DOUBLEPOSITION and LONGPOSITION_XYZ (the projections for LONGPOSITION and
// DOUBLEPOSITION end points).
namespace Library::Geometry
{
// Every function here logs an error for an invalid operand and computes its result from the raw fields all
// the same.

// Planar, in position units.
template <class TPosition> double EuclideanDistance(const TPosition& a, const TPosition& b);
template <class TPosition> double SquaredEuclideanDistance(const TPosition& a, const TPosition& b);
// Great-circle distance in metres on the spherical earth; exactly 0 for equal positions. The height of
// LONGPOSITION_XYZ plays no part.
template <class TPosition> double HaversineDistance(const TPosition& a, const TPosition& b);

struct LineProjection
{
    double t;  // along a to b: 0 at a, 1 at b; not clamped
    double distance;
    DOUBLEPOSITION point;
};

// Projection of p onto the infinite line through a and b, planar. p on a gives t 0 and distance 0; a == b
// gives t -1 and distance -1.
template <class TPosition> LineProjection LineProject(const TPosition& a, const TPosition& b, const DOUBLEPOSITION& p);

struct PolyLineProjection
{
    double t = -1.0;
    std::size_t index = 0;  // segment within the iteration
    double distance = -1.0;
    DOUBLEPOSITION point = DOUBLEPOSITION::Invalid;
};

// Logs the invalid-point error when p is DOUBLEPOSITION::Invalid; the caller computes all the same.
void ReportIfInvalid(const DOUBLEPOSITION& p);

inline DOUBLEPOSITION ToDoublePosition(const DOUBLEPOSITION& p)
{
    return p;
}

inline DOUBLEPOSITION ToDoublePosition(const LONGPOSITION& p)
{
    return p.d();
}

// Nearest projection of p onto the polyline, the first of equal distances winning. A projection beyond a
// segment's end snaps to that end point and is measured in metres there, except beyond the two ends of the
// whole polyline when clampEnds is false. The initial result (t -1, distance -1) stays for fewer than two
// points.
template <class TIterator>
PolyLineProjection PolyProject(TIterator begin, TIterator end, const DOUBLEPOSITION& p, bool clampEnds)
{
    PolyLineProjection result;
    ReportIfInvalid(p);
    if (begin == end)
        return result;
    TIterator next = std::next(begin);
    for (std::size_t i = 0; next != end; ++begin, ++next, ++i)
    {
        LineProjection lp = LineProject(*begin, *next, p);
        const bool isLast = std::next(next) == end;
        if (lp.t < 0.0 && (clampEnds || i > 0))
        {
            lp.t = 0.0;
            lp.point = ToDoublePosition(*begin);
            lp.distance = HaversineDistance(lp.point, p);
        }
        else if (lp.t > 1.0 && (clampEnds || !isLast))
        {
            lp.t = 1.0;
            lp.point = ToDoublePosition(*next);
            lp.distance = HaversineDistance(lp.point, p);
        }
        if (result.distance < 0.0 || result.distance > lp.distance)
            result = {lp.t, i, lp.distance, lp.point};
    }
    return result;
}

// Sum of the great-circle distances between consecutive points, in metres.
template <class TIterator> double PolylineLen(TIterator begin, TIterator end)
{
    double length = 0.0;
    if (begin == end)
        return length;
    for (TIterator next = std::next(begin); next != end; ++begin, ++next)
        length += HaversineDistance(*begin, *next);
    return length;
}
}  // namespace Library::Geometry
