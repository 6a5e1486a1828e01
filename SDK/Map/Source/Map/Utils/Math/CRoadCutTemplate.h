#pragma once

#include "Map/Source/Map/Utils/Math/PolylinePoint.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Map
{
// Densifies segments at a fixed grid, so that ribbons draped on the flat map follow the terrain: a segment gains a
// point wherever it crosses a vertical, horizontal or diagonal (x - y) line of the 240-unit grid (0.0024 degree),
// the pitch of the finest terrain samples, so every piece lies inside one terrain triangle. For map positions and
// for path points, whose distances are interpolated in whole metres.
//
//   std::vector<Library::LONGPOSITION> out;
//   Map::CRoadCutTemplate<Library::LONGPOSITION>::CutLine({0, 0}, {480, 0}, out);   // (0, 0), (240, 0), (480, 0)
//
// No state; any thread.
template <class TPoint> class CRoadCutTemplate
{
public:
    static constexpr int kGridPitch = 240;

    // Appends the segment to out, its start only when out does not already end there, its points in order along the
    // segment, and none within 5 units (Manhattan) of the point before it; the start and the end always stay.
    static void CutLine(const TPoint& from, const TPoint& to, std::vector<TPoint>& out);

private:
    // A point this close (Manhattan, 1e-5 degree) to the one before it adds nothing.
    static constexpr int64_t kNearDuplicate = 5;

    static int64_t FloorToGrid(int64_t u)
    {
        const int64_t q = u / kGridPitch;
        return (u % kGridPitch != 0 && u < 0 ? q - 1 : q) * kGridPitch;
    }
    static int64_t CeilToGrid(int64_t u)
    {
        const int64_t q = u / kGridPitch;
        return (u % kGridPitch != 0 && u > 0 ? q + 1 : q) * kGridPitch;
    }
    static int64_t Manhattan(const TPoint& a, const TPoint& b)
    {
        const Library::LONGPOSITION& p = PolylinePoint::PositionOf(a);
        const Library::LONGPOSITION& q = PolylinePoint::PositionOf(b);
        return std::llabs(int64_t{p.lX} - q.lX) + std::llabs(int64_t{p.lY} - q.lY);
    }

    // The crossings of the segment with the grid lines of one family, coordinate u, from the start toward the end.
    template <class Coordinate>
    static void AppendCrossings(const TPoint& from, const TPoint& to, Coordinate u, std::vector<TPoint>& out)
    {
        const int64_t u0 = u(PolylinePoint::PositionOf(from));
        const int64_t du = u(PolylinePoint::PositionOf(to)) - u0;
        if (du > 0)
        {
            for (int64_t g = CeilToGrid(u0); g <= u0 + du; g += kGridPitch)
                out.push_back(PolylinePoint::Interpolated(from, to, g - u0, du));
        }
        else if (du < 0)
        {
            for (int64_t g = FloorToGrid(u0); g >= u0 + du; g -= kGridPitch)
                out.push_back(PolylinePoint::Interpolated(from, to, g - u0, du));
        }
    }
};

template <class TPoint>
void CRoadCutTemplate<TPoint>::CutLine(const TPoint& from, const TPoint& to, std::vector<TPoint>& out)
{
    if (out.empty() || !(out.back() == from))
        out.push_back(from);
    const size_t start = out.size() - 1;
    if (from == to)
        return;
    using Library::LONGPOSITION;
    AppendCrossings(
        from, to, [](const LONGPOSITION& p) { return int64_t{p.lX}; }, out);
    AppendCrossings(
        from, to, [](const LONGPOSITION& p) { return int64_t{p.lY}; }, out);
    AppendCrossings(
        from, to, [](const LONGPOSITION& p) { return int64_t{p.lX} - p.lY; }, out);
    out.push_back(to);

    const LONGPOSITION& a = PolylinePoint::PositionOf(from);
    const LONGPOSITION& b = PolylinePoint::PositionOf(to);
    const int64_t dx = int64_t{b.lX} - a.lX;
    const int64_t dy = int64_t{b.lY} - a.lY;
    const bool alongX = std::llabs(dx) > std::llabs(dy);
    const int64_t sign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const auto key = [&](const TPoint& point)
    {
        const LONGPOSITION& p = PolylinePoint::PositionOf(point);
        return sign * (alongX ? int64_t{p.lX} - a.lX : int64_t{p.lY} - a.lY);
    };
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end() - 1,
                     [&](const TPoint& p, const TPoint& q) { return key(p) < key(q); });

    // Near duplicates go; at the end point the point before it goes instead, unless that is the start.
    size_t kept = start + 1;
    const size_t end = out.size() - 1;
    for (size_t i = start + 1; i <= end; ++i)
    {
        if (Manhattan(out[i], out[kept - 1]) > kNearDuplicate)
            out[kept++] = out[i];
        else if (i == end)
        {
            if (kept - 1 == start)
                out[kept++] = out[i];
            else
                out[kept - 1] = out[i];
        }
    }
    out.resize(kept);
}
}  // namespace Map
