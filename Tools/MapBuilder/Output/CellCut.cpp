/*
 * Cuts triangles along the lines of a grid and files the pieces by cell. CutIntoCells visits the
 * cells that the triangle's box touches, has ClipBy cut the triangle at the four sides of each,
 * rounds the corners and fans what remains into triangles. It only appends to the caller's map, so
 * one map can gather the pieces of many triangles.
 */
#include "MapBuilder/Output/CellCut.h"

#include "MapBuilder/Output/LandUse.h"

#include <algorithm>
#include <cmath>

namespace MapBuilder
{
namespace
{
// Corners stay in doubles through all four cuts and are rounded once at the end, so errors do not
// add up.
struct Point
{
    double x;
    double y;
};

// The part of a convex polygon on the side of the line x = at (axis 0) or y = at (axis 1) that keeps is true for.
template <class Keep> std::vector<Point> ClipBy(const std::vector<Point>& polygon, int axis, double at, Keep keep)
{
    std::vector<Point> clipped;
    const auto coordinate = [axis](const Point& p) { return axis == 0 ? p.x : p.y; };
    // Walks the edges in order, so the result keeps the polygon's direction; an empty polygon
    // stays empty.
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = keep(coordinate(a));
        const bool bIn = keep(coordinate(b));
        if (aIn)
            clipped.push_back(a);
        if (aIn != bIn)
        {
            // The ends lie on different sides, so the divisor is not 0. From 0 to 4 with the line
            // at 1, t is 0.25. The new corner takes the line's own value, so no rounding error
            // moves it off the line.
            const double t = (at - coordinate(a)) / (coordinate(b) - coordinate(a));
            clipped.push_back(axis == 0 ? Point{at, a.y + t * (b.y - a.y)} : Point{a.x + t * (b.x - a.x), at});
        }
    }
    return clipped;
}

}  // namespace

int32_t AreaCellOf(int32_t coordinate, int32_t from)
{
    // Counts right only for coordinates not below from, as division cuts toward zero.
    return (coordinate - from) / kAreaCellSize;
}

void CutIntoCells(const Triangle& triangle, const GeoPoint& origin, std::map<AreaCell, std::vector<Triangle>>& cells)
{
    const auto [lowX, highX] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    const auto [lowY, highY] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    // A corner right on a line brings in the next cell too, where the piece is a mere point or
    // edge and is dropped below.
    for (int32_t column = AreaCellOf(lowX, origin.x); column <= AreaCellOf(highX, origin.x); ++column)
    {
        for (int32_t row = AreaCellOf(lowY, origin.y); row <= AreaCellOf(highY, origin.y); ++row)
        {
            const double left = origin.x + double{kAreaCellSize} * column;
            const double bottom = origin.y + double{kAreaCellSize} * row;
            std::vector<Point> piece;
            for (const GeoPoint& p : triangle)
                piece.push_back({double(p.x), double(p.y)});
            piece = ClipBy(piece, 0, left, [left](double x) { return x >= left; });
            piece = ClipBy(piece, 0, left + kAreaCellSize, [left](double x) { return x <= left + kAreaCellSize; });
            piece = ClipBy(piece, 1, bottom, [bottom](double y) { return y >= bottom; });
            piece =
                ClipBy(piece, 1, bottom + kAreaCellSize, [bottom](double y) { return y <= bottom + kAreaCellSize; });
            std::vector<GeoPoint> corners;
            for (const Point& p : piece)
                corners.push_back({static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))});
            // A convex piece of n corners gives n - 2 triangles around its first corner, five
            // corners three. Fewer than three corners give none; i + 1 on the left avoids the wrap
            // of size() - 1 for an empty piece.
            for (size_t i = 1; i + 1 < corners.size(); ++i)
            {
                const Triangle fan{corners[0], corners[i], corners[i + 1]};
                // Rounding can flatten a narrow piece to a line, so the area is tested after it.
                if (TwiceArea(fan) > 0)
                    cells[{column, row}].push_back(fan);
            }
        }
    }
}
}  // namespace MapBuilder
