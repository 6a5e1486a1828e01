#include "MapBuilder/Output/LandUse.h"

#include "MapBuilder/Network/SeaBuilder.h"
#include "MapBuilder/Output/CellCut.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/Areas/AreaGeometryBlock.h"
#include "MapWriter/Areas/AreaTileFile.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr int32_t kCellSize = kAreaCellSize;
constexpr int kMaxTreeDepth = 24;
// Each triangle brings three vertices.
constexpr size_t kMaxMeshTriangles = MapWriter::AreaGeometryLayout::kMaxVertices / 3;

struct Cell
{
    int32_t column = 0;
    int32_t row = 0;
    auto operator<=>(const Cell&) const = default;
};

struct AreaRectangle
{
    Cell cell;
    std::vector<GeoPoint> points;
    std::map<uint8_t, std::vector<Triangle>> triangles;  // by kind: a view paints a rectangle's kinds in this order

    bool Takes(const LandArea& area) const
    {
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

int64_t TwiceAreaOf(const LandArea& area)
{
    int64_t twice = 0;
    for (const Triangle& triangle : area.triangles)
        twice += TwiceArea(triangle);
    return twice;
}

// A piece placed in a cell's rectangles: the layer is the rectangle of the cell it went into.
struct PlacedPiece
{
    MapWriter::Bounds bounds;
    uint8_t kind;
    size_t layer;
};

// The kinds a view paints after every other of a rectangle: water (bit 3) and the sea (bit 4).
bool IsWater(uint8_t kind)
{
    return kind == kWaterKind || kind == kOceanKind;
}

bool Overlap(const MapWriter::Bounds& a, const MapWriter::Bounds& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The cells' rectangles, each area cut along the cells; in cell order. A view paints a cell's rectangles in their
// order and a rectangle's kinds in theirs, water last, so the larger areas of land are placed first and a piece goes
// into a rectangle late enough to be painted over every larger one it may overlap (its box meets theirs): the same
// rectangle when its kind comes later there, else a later one; then the water, into the last rectangle of the land
// it meets. So what lies inside another (a garden in a residential area, a meadow
// in an industrial one) shows over it. A rectangle whose mesh of the kind is full passes the piece on to the next.
std::vector<AreaRectangle> RectanglesOf(const std::vector<LandArea>& areas, const MapWriter::Bounds& box)
{
    // Land first, then water; each the larger first.
    std::vector<std::tuple<bool, int64_t, size_t>> order;
    for (size_t i = 0; i < areas.size(); ++i)
        order.emplace_back(IsWater(areas[i].kind), -TwiceAreaOf(areas[i]), i);
    std::stable_sort(order.begin(), order.end());
    std::map<Cell, std::vector<AreaRectangle>> cells;
    std::map<Cell, std::vector<PlacedPiece>> placed;
    for (const auto& [water, size, index] : order)
    {
        const LandArea& area = areas[index];
        // Cut, so that a view finds an area in every tile it reaches into.
        std::map<AreaCell, std::vector<Triangle>> pieces;
        for (const Triangle& triangle : area.triangles)
            CutIntoCells(triangle, {box.left, box.bottom}, pieces);
        for (auto& [at, triangles] : pieces)
        {
            const LandArea piece{area.way, area.kind, std::move(triangles)};
            std::vector<GeoPoint> corners;
            for (const Triangle& triangle : piece.triangles)
                corners.insert(corners.end(), triangle.begin(), triangle.end());
            const MapWriter::Bounds bounds = BoundsOf(corners);
            const Cell cell{at.first, at.second};
            std::vector<PlacedPiece>& before = placed[cell];
            size_t layer = 0;
            // Water goes into the rectangle of the last land it overlaps, whose water the view paints after all
            // its land.
            for (const PlacedPiece& other : before)
                if (Overlap(bounds, other.bounds))
                    layer = std::max(layer, other.layer + (water || piece.kind >= other.kind ? 0 : 1));
            std::vector<AreaRectangle>& list = cells[cell];
            while (layer < list.size() && !list[layer].Takes(piece))
                ++layer;
            if (layer >= list.size())
                list.resize(layer + 1, AreaRectangle{cell, {}, {}});
            list[layer].Add(piece);
            before.push_back({bounds, piece.kind, layer});
        }
    }
    std::vector<AreaRectangle> rectangles;
    for (auto& [cell, list] : cells)
        for (AreaRectangle& rectangle : list)
            if (!rectangle.triangles.empty())
                rectangles.push_back(std::move(rectangle));
    return rectangles;
}

// A range of cells, halved at each level of the tree: by column on even depths, by row on odd ones.
struct CellRange
{
    int32_t columns[2] = {0, 0};  // first, past the last
    int32_t rows[2] = {0, 0};

    bool Holds(const Cell& cell) const
    {
        return columns[0] <= cell.column && cell.column < columns[1] && rows[0] <= cell.row && cell.row < rows[1];
    }
};

// The perfect tree of the given depth over the range; its leaves, west or south first, get the indexes of the
// rectangles they hold appended to leaves.
MapWriter::KdNode TreeOf(const CellRange& range, int depth, int level, const std::vector<AreaRectangle>& rectangles,
                         std::vector<std::vector<size_t>>& leaves)
{
    if (level == depth)
    {
        std::vector<size_t> held;
        for (size_t i = 0; i < rectangles.size(); ++i)
        {
            if (range.Holds(rectangles[i].cell))
                held.push_back(i);
        }
        leaves.push_back(std::move(held));
        return MapWriter::KdNode::Leaf(static_cast<uint32_t>(leaves.size() - 1));
    }
    const bool byRow = level % 2 == 1;
    const int32_t* span = byRow ? range.rows : range.columns;
    const int32_t middle = span[0] + (span[1] - span[0] + 1) / 2;
    CellRange low = range;
    CellRange high = range;
    (byRow ? low.rows : low.columns)[1] = middle;
    (byRow ? high.rows : high.columns)[0] = middle;
    MapWriter::KdNode lowTree = TreeOf(low, depth, level + 1, rectangles, leaves);
    MapWriter::KdNode highTree = TreeOf(high, depth, level + 1, rectangles, leaves);
    return MapWriter::KdNode::Split(byRow, static_cast<uint32_t>(middle), false, std::move(lowTree),
                                    std::move(highTree));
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
            std::vector<MapWriter::AreaPoint> fan;
            for (const GeoPoint& point : triangle)
                fan.push_back(MapWriter::AreaPoint::Vertex(static_cast<uint32_t>(point.x - bounds.left),
                                                           static_cast<uint32_t>(point.y - bounds.bottom)));
            fans.push_back(std::move(fan));
        }
        block.groups.push_back({kind, {std::move(fans)}});
    }
    return MapWriter::EncodeAreaGeometryBlock(block);
}
}  // namespace

int64_t TwiceArea(const Triangle& t)
{
    return std::llabs((static_cast<int64_t>(t[1].x) - t[0].x) * (static_cast<int64_t>(t[2].y) - t[0].y) -
                      (static_cast<int64_t>(t[1].y) - t[0].y) * (static_cast<int64_t>(t[2].x) - t[0].x));
}

std::vector<LandArea> AreasOfLevel(const std::vector<LandArea>& areas, const AreaLevel& level)
{
    std::vector<LandArea> shown;
    for (const LandArea& area : areas)
        // The flat map clears to the land's colour: the extract's box of land (BuildLand) is for the globe's levels.
        if (TwiceAreaOf(area) >= level.leastTwiceArea && (level.lod > 0 || area.kind != kLandKind))
            shown.push_back(area);
    return shown;
}

MapWriter::Bytes EncodeLandUse(const std::vector<LandArea>& areas, const MapWriter::Bounds& box)
{
    const std::vector<AreaRectangle> rectangles = RectanglesOf(areas, box);
    const CellRange all{{0, (box.right - box.left) / kCellSize + 1}, {0, (box.top - box.bottom) / kCellSize + 1}};
    for (int depth = 0; depth <= kMaxTreeDepth; ++depth)
    {
        std::vector<std::vector<size_t>> leaves;
        MapWriter::KdNode tree = TreeOf(all, depth, 0, rectangles, leaves);
        if (std::any_of(leaves.begin(), leaves.end(),
                        [](const std::vector<size_t>& leaf)
                        { return leaf.size() > MapWriter::AreaTileLayout::kMaxTileRects; }))
            continue;
        MapWriter::AreaTileFile file;
        file.box = box;
        file.splitStep = kCellSize;
        file.tree = std::move(tree);
        for (const std::vector<size_t>& leaf : leaves)
        {
            MapWriter::AreaTileRecord tile;
            for (const size_t rectangle : leaf)
            {
                const MapWriter::Bounds bounds = BoundsOf(rectangles[rectangle].points);
                tile.rects.push_back({bounds, GeometryOf(rectangles[rectangle], bounds), {}});
            }
            file.tiles.push_back(std::move(tile));
        }
        return MapWriter::EncodeAreaTileFile(file).bytes;
    }
    throw std::runtime_error("the land-use areas of one 0.01 degree cell need more than 255 area rectangles");
}
}  // namespace MapBuilder
