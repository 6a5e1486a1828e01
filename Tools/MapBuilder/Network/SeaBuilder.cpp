#include "MapBuilder/Network/SeaBuilder.h"

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/CoastRings.h"
#include "MapBuilder/Output/LandUse.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace MapBuilder
{
namespace
{
using Cell = std::pair<int32_t, int32_t>;  // column, row from the box's south-west corner

struct Point
{
    double x;
    double y;
};

int32_t CellOf(int32_t coordinate, int32_t from)
{
    return (coordinate - from) / kAreaCellSize;
}

// The area tree files an area by the cell of its first point: the triangles of a cell begin with a corner inside it
// (on its west or south line, not on its east or north one) where they have one.
void LeadWithCornerInside(std::vector<Triangle>& triangles, const Cell& cell, const GeoPoint& origin)
{
    for (Triangle& triangle : triangles)
    {
        const auto inside = std::find_if(triangle.begin(), triangle.end(),
                                         [&](const GeoPoint& p) {
                                             return Cell{CellOf(p.x, origin.x), CellOf(p.y, origin.y)} == cell;
                                         });
        if (inside == triangle.end())
            continue;
        std::rotate(triangle.begin(), inside, triangle.end());
        std::swap(triangle, triangles.front());
        return;
    }
}

// The part of a convex polygon on the side of the line x = at (axis 0) or y = at (axis 1) that keeps is true for.
template <class Keep> std::vector<Point> ClipBy(const std::vector<Point>& polygon, int axis, double at, Keep keep)
{
    std::vector<Point> clipped;
    const auto coordinate = [axis](const Point& p) { return axis == 0 ? p.x : p.y; };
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
            const double t = (at - coordinate(a)) / (coordinate(b) - coordinate(a));
            clipped.push_back(axis == 0 ? Point{at, a.y + t * (b.y - a.y)} : Point{a.x + t * (b.x - a.x), at});
        }
    }
    return clipped;
}

// The triangle cut along the cells' lines, its pieces fanned into triangles, by cell.
void CutIntoCells(const Triangle& triangle, const GeoPoint& origin, std::map<Cell, std::vector<Triangle>>& cells)
{
    const auto [lowX, highX] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    const auto [lowY, highY] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    for (int32_t column = CellOf(lowX, origin.x); column <= CellOf(highX, origin.x); ++column)
    {
        for (int32_t row = CellOf(lowY, origin.y); row <= CellOf(highY, origin.y); ++row)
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
            for (size_t i = 1; i + 1 < corners.size(); ++i)
            {
                const Triangle fan{corners[0], corners[i], corners[i + 1]};
                if (TwiceArea(fan) > 0)
                    cells[{column, row}].push_back(fan);
            }
        }
    }
}

// The islands that the cutting takes; the others are counted.
std::vector<PolygonRing> SimpleIslands(std::vector<PolygonRing> islands, Skipped& skipped)
{
    const auto refused = std::partition(islands.begin(), islands.end(), IsSimplePolygon);
    for (auto island = refused; island != islands.end(); ++island)
    {
        ++skipped.areas;
        skipped.Note("island at " + std::to_string(island->front().x) + "," + std::to_string(island->front().y) +
                     ": no simple polygon; left out of the sea");
    }
    islands.erase(refused, islands.end());
    return islands;
}
}  // namespace

std::vector<LandArea> BuildSea(const std::vector<CoastPiece>& coastline, const std::optional<ExtractBounds>& bounds,
                               Skipped& skipped)
{
    if (coastline.empty() || !bounds)
        return {};
    const CoastRings rings = JoinCoastline(coastline, *bounds);
    skipped.areas += rings.strayLines + rings.strayIslands;
    if (rings.strayLines > 0)
        skipped.Note("coastline: " + std::to_string(rings.strayLines) +
                     " line(s) end away from the extract's edge; left out of the sea");
    if (rings.strayIslands > 0)
        skipped.Note("coastline: " + std::to_string(rings.strayIslands) + " island(s) in no sea; left out");
    const int64_t way =
        std::min_element(coastline.begin(), coastline.end(), [](const auto& a, const auto& b) { return a.way < b.way; })
            ->way;
    std::map<Cell, std::vector<Triangle>> cells;
    for (const Sea& sea : rings.seas)
    {
        const std::vector<Triangle> triangles = TriangulateWithHoles(sea.outline, SimpleIslands(sea.islands, skipped));
        if (triangles.empty())
        {
            ++skipped.areas;
            skipped.Note("sea of " + std::to_string(sea.outline.size()) +
                         " points: no simple polygon, or too many points to cut into triangles; left out");
        }
        for (const Triangle& triangle : triangles)
            CutIntoCells(triangle, bounds->southWest, cells);
    }
    std::vector<LandArea> areas;
    for (auto& [cell, triangles] : cells)
    {
        LeadWithCornerInside(triangles, cell, bounds->southWest);
        areas.push_back({way, kOceanKind, std::move(triangles)});
    }
    return areas;
}

std::vector<LandArea> BuildLandAndSea(Extract& extract)
{
    std::vector<LandArea> areas = BuildAreas(extract.landUse, extract.skipped);
    std::vector<LandArea> sea = BuildSea(extract.coastline, extract.bounds, extract.skipped);
    std::move(sea.begin(), sea.end(), std::back_inserter(areas));
    return areas;
}
}  // namespace MapBuilder
