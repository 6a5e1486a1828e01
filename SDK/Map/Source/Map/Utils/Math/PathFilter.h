#pragma once

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Thinning of polylines of map positions (lX, lY in 1e-5 degree).
namespace PathFilter
{
// Clears out, then fills it with the first and the last point of in and every point that a recursive subdivision
// keeps because it lies farther than tolerance from the chord between the points kept around it. Distances are in
// the positions' units, the longitude shortened by the cosine of the first point's latitude. An empty input gives
// an empty output.
//
//   std::vector<Library::LONGPOSITION> thinned;
//   PathFilter::SimplifyPolyline(points, thinned, 0.5f);
template <class TPosition>
void SimplifyPolyline(const std::vector<TPosition>& in, std::vector<TPosition>& out, float tolerance)
{
    out.clear();
    if (in.empty())
        return;
    constexpr double kRadiansPerUnit = 3.14159265358979323846 / 180.0 * 1e-5;
    const double xScale = std::cos(double(in.front().lY) * kRadiansPerUnit);
    const auto distanceFromChord = [&in, xScale](size_t point, size_t a, size_t b)
    {
        const double px = (double(in[point].lX) - double(in[a].lX)) * xScale;
        const double py = double(in[point].lY) - double(in[a].lY);
        const double cx = (double(in[b].lX) - double(in[a].lX)) * xScale;
        const double cy = double(in[b].lY) - double(in[a].lY);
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
}  // namespace PathFilter
