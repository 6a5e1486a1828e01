#pragma once

#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"
#include "Map/Source/Map/Utils/Math/PolylinePoint.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Thinning of polylines of map positions or path points (lX, lY in 1e-5 degree), and the thinned polyline cut at the
// terrain grid.
namespace PathFilter
{
// Clears out, then fills it with the first and the last point of in and every point that a recursive subdivision
// (Douglas-Peucker) keeps because it lies farther than tolerance from the chord between the points kept around it.
// Distances are from the chord as a segment, so a closed ring or a path that turns back keeps its far points; they
// are in the positions' units, the longitude shortened by the cosine of the first point's latitude. An empty input
// gives an empty output, a single point two copies of it, and a tolerance of 0 keeps every point off its chord.
//
//   std::vector<Library::LONGPOSITION> thinned;
//   PathFilter::SimplifyPolyline(points, thinned, 0.5f);
template <class TPoint> void SimplifyPolyline(const std::vector<TPoint>& in, std::vector<TPoint>& out, float tolerance)
{
    out.clear();
    if (in.empty())
        return;
    if (in.size() == 1)
    {
        out.assign(2, in.front());
        return;
    }
    using PolylinePoint::PositionOf;
    constexpr double kRadiansPerUnit = 3.14159265358979323846 / 180.0 * 1e-5;
    const double xScale = std::cos(double(PositionOf(in.front()).lY) * kRadiansPerUnit);
    const auto distanceFromChord = [&in, xScale](size_t point, size_t a, size_t b)
    {
        const Library::LONGPOSITION& p = PositionOf(in[point]);
        const Library::LONGPOSITION& pa = PositionOf(in[a]);
        const Library::LONGPOSITION& pb = PositionOf(in[b]);
        const double px = (double(p.lX) - double(pa.lX)) * xScale;
        const double py = double(p.lY) - double(pa.lY);
        const double cx = (double(pb.lX) - double(pa.lX)) * xScale;
        const double cy = double(pb.lY) - double(pa.lY);
        const double chord = cx * cx + cy * cy;
        const double t = chord > 0 ? std::fmax(0.0, std::fmin(1.0, (px * cx + py * cy) / chord)) : 0.0;
        return std::hypot(px - t * cx, py - t * cy);
    };
    std::vector<bool> kept(in.size(), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<size_t, size_t>> spans{{0, in.size() - 1}};
    while (!spans.empty())
    {
        const auto [a, b] = spans.back();
        spans.pop_back();
        size_t farthest = a;
        double farthestDistance = tolerance;
        for (size_t point = a + 1; point < b; ++point)
        {
            const double distance = distanceFromChord(point, a, b);
            if (distance > farthestDistance)
            {
                farthest = point;
                farthestDistance = distance;
            }
        }
        if (farthest == a)
            continue;
        kept[farthest] = true;
        spans.emplace_back(a, farthest);
        spans.emplace_back(farthest, b);
    }
    for (size_t point = 0; point < in.size(); ++point)
    {
        if (kept[point])
            out.push_back(in[point]);
    }
}

// Appends to out the polyline thinned (when tolerance > 0) and cut at the terrain grid, its joints stored once. An
// input of fewer than two points appends nothing.
//
//   std::vector<CPathPoint> draped;
//   PathFilter::SimplifyPolylineAndCut(leg, draped, 2.0f);
template <class TPoint>
void SimplifyPolylineAndCut(const std::vector<TPoint>& in, std::vector<TPoint>& out, float tolerance)
{
    if (in.size() < 2)
        return;
    std::vector<TPoint> thinned;
    if (tolerance > 0.0f)
        SimplifyPolyline(in, thinned, tolerance);
    const std::vector<TPoint>& points = tolerance > 0.0f ? thinned : in;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        Map::CRoadCutTemplate<TPoint>::CutLine(points[i], points[i + 1], out);
}
}  // namespace PathFilter
