#pragma once

#include "MapBuilder/Extract/Poi.h"
#include "MapWriter/Rectangles/LevelIndex.h"
#include "MapWriter/Trees/KdTree.h"

#include <cstdint>
#include <vector>

// The POIs cut into tiles by a heap-shaped kd-tree, as the POI file's trees are: each split halves a node's POIs at
// their median, by longitude on even depths and by latitude on odd ones, and every leaf lies at the same depth, the
// least at which no tile holds more than its share. The split line belongs to both sides, so a POI on it lies in
// the rectangle of its tile either way.
namespace MapBuilder
{
struct PoiTiling
{
    MapWriter::Bounds rect;                    // the POIs' bounds: the tree's root rectangle
    MapWriter::KdNode tree;                    // a leaf's payload is its tile's index
    std::vector<std::vector<uint32_t>> tiles;  // the POIs of each tile, in the order of pois; none is empty
};

// pois: at least one; maxPerTile: at least two.
PoiTiling TilePois(const std::vector<Poi>& pois, size_t maxPerTile);
}  // namespace MapBuilder
