#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Overlay/OverlayFile.h"

#include <cstdint>
#include <vector>

// The routing overlay's cells: the level-0 road graph cut by METIS into cells of about 64 junctions, those grouped
// into cells eight times larger, and so on while a level has 8 cells or more. Each level is cut from the one above
// it (the whole graph first), so that every cell lies inside one cell of each level above; the cuts are METIS's
// fewest roads between cells, with its fixed seed, so one network always gives one file. Every road counts, whatever
// may drive it: the cells serve every metric.
//
//   const MapWriter::OverlayPartition cells = CutIntoOverlayCells(network, junctions[0]);
//   files.Put(MapWriter::EMapFileKind::Overlay, MapWriter::EncodeOverlayFile(cells));
namespace MapBuilder
{
inline constexpr uint32_t kOverlayFinestCell = 64;  // junctions, about
inline constexpr uint32_t kOverlayCellGrowth = 8;   // from one level to the next
// A level is added while it has this many cells or more: a route query runs over every cell of the top level that
// lies between its ends, and each cell of a level above costs its customization a search over its own cells from
// each road that enters it.
inline constexpr uint32_t kOverlayTopCells = 8;

// level0Offsets by junction: its record in the level-0 graph file, 0 for none (a junction without one has no cell).
// Throws std::runtime_error when METIS fails.
MapWriter::OverlayPartition CutIntoOverlayCells(const RoadNetwork& network, const std::vector<uint32_t>& level0Offsets);
}  // namespace MapBuilder
