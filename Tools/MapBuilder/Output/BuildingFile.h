#pragma once

#include "MapBuilder/Extract/Building.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapWriter/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The 2D city file (".2dc") of the extract's buildings: each building an outline ring and a roof cut into triangles
// (ear clipping), filed by the centre of its box in a tile of the 0.01 degree grid; a cell holding more outline
// points than a tile's block can index is halved until its quarters do. Each tile's rectangle is the box of its
// buildings, so their points are stored as offsets from its south-west corner that are never negative. A building
// with a height tag stores it as its top above a bottom of 0; one without stores none, and the map view gives it
// its default height.
//
//   const auto footprints = MapBuilder::BuildFootprints(extract.buildings, extract.skipped);
//   files[MapWriter::EMapFileKind::City2D] = MapBuilder::EncodeBuildingFile(footprints);
namespace MapBuilder
{
inline constexpr int32_t kBuildingCellSize = 1000;  // 1e-5 degree: 0.01 degree
// The outline points a tile may hold: the map view makes five vertices of each, with 16-bit indices.
inline constexpr size_t kMaxTilePoints = 13107;

// A building ready for its record: its ring clockwise (walls face out), its roof cut.
struct Footprint
{
    int64_t way = 0;
    uint8_t type = 0;
    std::optional<uint32_t> height;  // centimetres
    std::vector<GeoPoint> ring;      // without its closing point
    std::vector<uint16_t> roof;      // indices into the ring, three a triangle
    GeoPoint centre;                 // of its box: the tile it is filed in
};

// A building whose outline is no simple polygon or has more points than a tile may is left out and counted in
// skipped.
std::vector<Footprint> BuildFootprints(const std::vector<Building>& buildings, Skipped& skipped);
// Empty for no buildings.
MapWriter::Bytes EncodeBuildingFile(const std::vector<Footprint>& footprints);
}  // namespace MapBuilder
