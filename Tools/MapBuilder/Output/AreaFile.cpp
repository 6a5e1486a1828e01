/*
 * Packs the land-use triangles into rectangles and writes them as an area file with a single tile.
 * EncodeAreaFile has RectanglesOf group the areas by grid cell, doubles the cell size while there
 * are too many rectangles, and has GeometryOf encode each one relative to the bounds of its own
 * points. The tree is one leaf for that tile, so the limit of 255 rectangles holds for the whole
 * map.
 */
#include "MapBuilder/Output/AreaFile.h"

#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/Areas/AreaGeometryBlock.h"
#include "MapWriter/Areas/AreaTileFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr int32_t kFirstCellSize = 1000;  // 0.01 degree
constexpr size_t kMaxTileRectangles = 255;
// A mesh indexes its vertices with 16 bits; each triangle brings three.
constexpr size_t kMaxMeshTriangles = 65535 / 3;

// The areas of one rectangle, merged into one mesh per kind. The points repeat each triangle's
// corners and serve to find the bounds. Add does not check the index limit, so Takes has to be
// asked first.
struct AreaRectangle
{
    std::vector<Point> points;
    std::map<uint8_t, std::vector<Triangle>> triangles;  // by kind

    bool Takes(const LandArea& area) const
    {
        // The limit counts for each kind by itself: a full mesh of one kind does not keep out an
        // area of another.
        const auto mesh = triangles.find(area.kind);
        return mesh == triangles.end() || mesh->second.size() + area.triangles.size() <= kMaxMeshTriangles;
    }
    void Add(const LandArea& area)
    {
        std::vector<Triangle>& mesh = triangles[area.kind];
        mesh.insert(mesh.end(), area.triangles.begin(), area.triangles.end());
        for (const Triangle& triangle : area.triangles)
            points.insert(points.end(), triangle.begin(), triangle.end());
    }
};

int32_t CellOf(int32_t coordinate, int32_t origin, int32_t size)
{
    // Division cuts toward zero, which is the cell only for coordinates not below the origin: with
    // origin 500 and size 1000, 1499 is in cell 0 and 1500 in cell 1.
    return (coordinate - origin) / size;
}

// The rectangles of cells of the size given: by cell, more than one where a cell's meshes outgrow their indexes.
std::vector<AreaRectangle> RectanglesOf(const std::vector<LandArea>& areas, const MapWriter::Bounds& box,
                                        int32_t cellSize)
{
    std::map<std::pair<int32_t, int32_t>, std::vector<AreaRectangle>> cells;
    for (const LandArea& area : areas)
    {
        // An area is filed whole by this one point, so it needs at least one triangle and may
        // reach beyond its cell.
        const Point& first = area.triangles.front().front();
        std::vector<AreaRectangle>& cell =
            cells[{CellOf(first.x, box.left, cellSize), CellOf(first.y, box.bottom, cellSize)}];
        // Only the cell's newest rectangle is tried; an earlier one with room left is not filled
        // up.
        if (cell.empty() || !cell.back().Takes(area))
            cell.emplace_back();
        cell.back().Add(area);
    }
    std::vector<AreaRectangle> rectangles;
    for (auto& [cell, list] : cells)
        std::move(list.begin(), list.end(), std::back_inserter(rectangles));
    return rectangles;
}

MapWriter::Bytes GeometryOf(const AreaRectangle& rectangle, const MapWriter::Bounds& bounds)
{
    MapWriter::AreaGeometryBlock block;
    block.format = MapWriter::EAreaPointFormat::Long;
    for (const auto& [kind, triangles] : rectangle.triangles)
    {
        MapWriter::AreaFanGroup fans;
        for (const Triangle& triangle : triangles)
        {
            // The bounds are those of the rectangle's own points, so the differences below are
            // never negative and fit the unsigned casts.
            std::vector<MapWriter::AreaPoint> fan;
            for (const Point& point : triangle)
                fan.push_back(MapWriter::AreaPoint::Vertex(static_cast<uint32_t>(point.x - bounds.left),
                                                           static_cast<uint32_t>(point.y - bounds.bottom)));
            fans.push_back(std::move(fan));
        }
        block.groups.push_back({kind, {std::move(fans)}});
    }
    return MapWriter::EncodeAreaGeometryBlock(block);
}
}  // namespace

MapWriter::Bytes EncodeAreaFile(const std::vector<LandArea>& areas, const MapWriter::Bounds& box)
{
    int32_t cellSize = kFirstCellSize;
    std::vector<AreaRectangle> rectangles = RectanglesOf(areas, box, cellSize);
    // Cells of 1000 grow to 2000, 4000 and so on. Once the size reaches the box's width and height
    // together, all its areas share one cell and further doubling would merge nothing.
    while (rectangles.size() > kMaxTileRectangles && cellSize < box.right - box.left + box.top - box.bottom)
    {
        cellSize *= 2;
        rectangles = RectanglesOf(areas, box, cellSize);
    }
    if (rectangles.size() > kMaxTileRectangles)
        throw std::runtime_error("the land-use areas need more than 255 area rectangles");

    MapWriter::AreaTileRecord tile;
    for (const AreaRectangle& rectangle : rectangles)
    {
        const MapWriter::Bounds bounds = BoundsOf(rectangle.points);
        // An area can cross its cell's edge, so the bounds come from the points and not from the
        // cell.
        tile.rects.push_back({bounds, GeometryOf(rectangle, bounds), {}});
    }
    MapWriter::AreaTileFile file;
    file.box = box;
    file.tree = MapWriter::KdNode::Leaf(0);
    file.tiles = {std::move(tile)};
    return MapWriter::EncodeAreaTileFile(file).bytes;
}
}  // namespace MapBuilder
