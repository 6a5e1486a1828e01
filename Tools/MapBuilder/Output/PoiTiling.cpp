/*
 * Finds the tree depth from the POI count alone, then halves the POIs recursively down to that
 * depth, collecting the leaves as tiles and building the tree nodes on the way back up.
 */
#include "MapBuilder/Output/PoiTiling.h"

#include "MapBuilder/Output/Tiles.h"

#include <algorithm>
#include <cstdlib>

namespace MapBuilder
{
namespace
{
// The low half is descended before the high one, so tiles are numbered from the low side up, and a
// leaf's payload is the position its tile has just taken.
MapWriter::KdNode Split(const std::vector<Poi>& pois, std::vector<uint32_t> held, int depth, int level,
                        std::vector<std::vector<uint32_t>>& tiles)
{
    if (level == depth)
    {
        std::sort(held.begin(), held.end());
        tiles.push_back(std::move(held));
        return MapWriter::KdNode::Leaf(static_cast<uint32_t>(tiles.size() - 1));
    }
    const bool byLatitude = level % 2 == 1;
    const auto coordinate = [&pois, byLatitude](uint32_t poi)
    { return byLatitude ? pois[poi].position.y : pois[poi].position.x; };
    // The index breaks ties, so POIs at one coordinate still divide evenly and the order is the
    // same on every run.
    std::sort(held.begin(), held.end(),
              [&coordinate](uint32_t a, uint32_t b)
              { return std::make_pair(coordinate(a), a) < std::make_pair(coordinate(b), b); });
    // With five POIs the low side takes two and the high side three; the split is the lowest
    // coordinate of the high side.
    const auto middle = held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2);
    const int32_t split = coordinate(*middle);
    std::vector<uint32_t> low(held.begin(), middle);
    std::vector<uint32_t> high(middle, held.end());
    MapWriter::KdNode lowTree = Split(pois, std::move(low), depth, level + 1, tiles);
    MapWriter::KdNode highTree = Split(pois, std::move(high), depth, level + 1, tiles);
    return MapWriter::KdNode::Split(byLatitude, static_cast<uint32_t>(std::abs(split)), split < 0, std::move(lowTree),
                                    std::move(highTree));
}
}  // namespace

PoiTiling TilePois(const std::vector<Poi>& pois, size_t maxPerTile)
{
    // For 130 POIs and 64 per tile, depth 1 would leave 65 in a tile, so depth 2 is taken, with
    // tiles of 32 or 33.
    int depth = 0;
    // Halving leaves each of the 2^depth tiles at most ceil(n / 2^depth) POIs and, while 2^depth <= n, at least one.
    while ((pois.size() + (size_t{1} << depth) - 1) >> depth > maxPerTile)
        ++depth;
    std::vector<GeoPoint> points;
    std::vector<uint32_t> all;
    for (uint32_t poi = 0; poi < pois.size(); ++poi)
    {
        points.push_back(pois[poi].position);
        all.push_back(poi);
    }
    PoiTiling tiling;
    tiling.rect = BoundsOf(points);
    tiling.tree = Split(pois, std::move(all), depth, 0, tiling.tiles);
    return tiling;
}
}  // namespace MapBuilder
