#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Map
{
// The key of one cell of a layer's map-data grid: the cell's rectangle (1e-5 degree) and the level of detail its
// data is read at. Copied freely.
//
//   const Map::CTile tile(Library::LONGRECT(0, 10000, 10000, 0), MapReader::Lod::FromNew(0));
//   std::unordered_set<Map::CTile> seen{tile};
class CTile
{
public:
    CTile(const Library::LONGRECT& rect, const MapReader::Lod& lod) : m_rect(rect), m_lod(lod) {}

    const Library::LONGRECT& GetRect() const { return m_rect; }
    const MapReader::Lod& GetLod() const { return m_lod; }

    // Equal levels (by number) and all four coordinates equal.
    bool operator==(const CTile& other) const;
    bool operator!=(const CTile& other) const { return !(*this == other); }
    // By level, then left, top, right and bottom.
    bool operator<(const CTile& other) const;

private:
    Library::LONGRECT m_rect;
    MapReader::Lod m_lod;
};

namespace Detail
{
// Appends (without clearing) every cell of a w × h grid that meets the rectangle, each with the level: north row
// first, west to east, each cell normalised. The longitudes run east from the left edge, wrapped into the world: a
// rectangle across the 180th meridian (left > right, or a right edge past 180 degrees) is walked as its two halves,
// one a full turn wide or more as the whole world. A rectangle inverted in latitude (bottom > top, such as
// LONGRECT::Invalid) meets no cell; nor does one of no width or height lying on a grid line, nor any for a cell size
// of 0.
void GetIntersectedTiles(const Library::LONGRECT& rect, const MapReader::Lod& lod, std::vector<CTile>& tiles,
                         size_t tileWidth, size_t tileHeight);
}  // namespace Detail
}  // namespace Map

// From the level, the bottom and the left only: on one grid they identify a cell.
template <> struct std::hash<Map::CTile>
{
    size_t operator()(const Map::CTile& tile) const;
};
