#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <optional>

namespace Map
{
// The coarse geographic grid over which the label collection group thins a frame's geo-anchored labels: 12 x 12
// cells, at most 16 requests each. The grid is aligned to a step, so that it stays fixed while the camera pans
// inside one step and a label keeps its cell from frame to frame.
constexpr int kCollectionGridCells = 12;
constexpr size_t kCollectionBucketCount = 144;

// On the globe: the visible area aligned outward to 80, 400, 2000 or 10000 units for the level of detail 0 to 3
// (clamped). Invalid for an invalid area.
Library::LONGRECT GlobeCollectionGrid(const Library::LONGRECT& visible, int lod);
// On the flat map: twelve cells of a power-of-two size (a multiple of 32 units) each way, covering the visible part
// within radius (metres, used as map units) around the camera. Invalid for an invalid area or when the camera's
// surroundings miss it.
Library::LONGRECT FlatCollectionGrid(const Library::LONGRECT& visible, const Library::LONGPOSITION& camera,
                                     float radius);
// The bucket (column + 12 x row, row 0 the southern edge) of a position; none outside the grid, on its eastern or
// northern edge, or for an invalid or empty grid.
std::optional<size_t> CollectionBucket(const Library::LONGRECT& grid, const Library::LONGPOSITION& position);
}  // namespace Map
