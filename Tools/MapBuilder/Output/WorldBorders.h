#pragma once

#include "MapBuilder/Extract/BorderLine.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapWriter/Folder/MapFolder.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The borders as the engine reads them: from the world map "wcl", whose old-style area files of the four levels of
// detail hold one border block per cell of the level's grid (element 50 of the cell's rectangle). The grids are
// those the border layer reads by (0.1, 1, 5 and 30 degrees at levels 0 to 3), laid over the world map's box: the
// borders' box widened to whole 30-degree cells, so that every level's cells line up with the layer's. Each line
// is thinned for the coarser levels, cut along the cells' edges (a piece on an edge belongs to both cells) and
// given a point wherever a step would not fit the block's 16-bit deltas.
namespace MapBuilder
{
struct BorderLevel
{
    MapWriter::EMapFileKind kind;  // the world map's legacy level of the level of detail
    int lod;
    int32_t cellSize;   // 1e-5 degree
    int32_t tolerance;  // of the thinning, 1e-5 degree; 0 keeps every point
};

inline constexpr BorderLevel kBorderLevels[] = {
    {MapWriter::EMapFileKind::Area2, 0, 10000, 0},
    {MapWriter::EMapFileKind::Area1, 1, 100000, 20},
    {MapWriter::EMapFileKind::Area0, 2, 500000, 100},
    {MapWriter::EMapFileKind::Area8, 3, 3000000, 500},
};

// A piece of a line inside one cell of a level.
struct BorderPiece
{
    EBorderKind kind = EBorderKind::Country;
    std::vector<GeoPoint> points;
};

// The pieces of the lines at the level by cell index (column × rows + row) of the level's grid over box.
struct BorderCells
{
    int32_t columns = 0;
    int32_t rows = 0;
    std::map<size_t, std::vector<BorderPiece>> cells;
};
BorderCells CutBorders(const std::vector<BorderLine>& lines, const BorderLevel& level, const MapWriter::Bounds& box);

// The world map's box for the lines.
MapWriter::Bounds WorldBox(const std::vector<BorderLine>& lines);

// None without lines.
std::optional<MapWriter::MapFolder> BuildWorldBorders(const std::vector<BorderLine>& lines,
                                                      EFileBlocks blocks = EFileBlocks::Brotli);
}  // namespace MapBuilder
