#pragma once

#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The POI tree file (".poi") of the map: a local tree for level of detail 0 over tiles of at most kLocalTilePois
// POIs, and a global tree for levels 1 to 3 over tiles of at most kGlobalTilePois, each tile holding its POIs in
// one block per category. A POI's record carries its first name (the plain one, else the first language's) through
// the tile's name table and its brand; its detail record holds its names in the other languages as alternative
// names, then its phone, e-mail, website and opening hours. Position and entry point are the same point.
namespace MapBuilder
{
inline constexpr size_t kLocalTilePois = 64;
inline constexpr size_t kGlobalTilePois = 1024;

struct PoiTree
{
    MapWriter::Bytes content;
    std::vector<uint32_t> recordOffsets;  // by POI: its record in a tile of the local tree
};

// Leaves out the texts a POI's name record cannot hold (more than 255 bytes, or not UTF-8), counted as skipped
// tags ("name (no room)" or "detail (no room)").
void KeepStorablePoiTexts(std::vector<Poi>& pois, Skipped& skipped);

// pois: at least one.
PoiTree EncodePoiTree(const std::vector<Poi>& pois);
}  // namespace MapBuilder
