#pragma once

#include "MapBuilder/Extract/Coastline.h"
#include "MapBuilder/Extract/Extract.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"

#include <optional>
#include <vector>

// The sea of an extract, from its coastline closed along the extract's box (CoastRings.h), as areas of the ocean
// kind: cut into triangles less its islands, and the triangles cut along 0.01 degree cells (CellCut.h) from the
// box's south-west corner, one area per cell.
namespace MapBuilder
{
inline constexpr uint8_t kOceanKind = 4;  // the bit of the area kind in the map formats
inline constexpr uint8_t kLandKind = 2;   // land of no use, in the land's colour

// None for an extract without coastline. A sea with nothing left to draw is left out, and a coastline with a gap, or
// an island in no sea, is left out too: each counted and named in skipped.
std::vector<LandArea> BuildSea(const std::vector<CoastPiece>& coastline, const std::optional<ExtractBounds>& bounds,
                               Skipped& skipped);

// The extract's box as one area of land: the ground under its land uses where the map view shows the globe around
// it, whose rough earth texture would show through. The largest area of the map, it is painted first in every cell
// (LandUse.h). None without bounds.
std::vector<LandArea> BuildLand(const std::optional<ExtractBounds>& bounds);

// The extract's land (BuildLand), its land-use areas and water lines (AreaBuilder.h) and then its sea, what was left
// out counted in its skipped.
std::vector<LandArea> BuildLandAndSea(Extract& extract);
}  // namespace MapBuilder
