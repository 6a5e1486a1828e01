/*
 * Computes the geographic grid for a frame and maps positions to its cells. The globe variant only
 * aligns the visible area, while the flat one first cuts it down to the camera's surroundings and
 * then derives a cell size from what is left. An invalid result is passed on: CollectionBucket
 * answers it with no bucket.
 */
#include "Map/Source/Map/Groups/World/Collections/CollectionGrid.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Map
{
namespace
{
constexpr std::array<int, 4> kGlobeSteps{80, 400, 2000, 10000};
constexpr int32_t kMinimalCell = 32;

// The cell side for an extent: a power of two times 32 such that twelve cells hold it.
int32_t CellSide(int32_t extent)
{
    // Both divisions are rounded up by adding one. For an extent of 1000, a = 32 and n = 3, so s =
    // 4 and the cell is 128; twelve of them span 1536. An extent of 0 still gives 32.
    const int32_t a = extent / kMinimalCell + 1;
    const int32_t n = a / kCollectionGridCells + 1;
    int32_t s = 1;
    while (s < n)
        s *= 2;
    return kMinimalCell * s;
}

int32_t Cell(int64_t offset, int64_t extent)
{
    // 64-bit operands, because an offset above 178,956,970 times 12 no longer fits into 32 bits.
    return static_cast<int32_t>(offset * kCollectionGridCells / extent);
}
}  // namespace

Library::LONGRECT GlobeCollectionGrid(const Library::LONGRECT& visible, int lod)
{
    if (!visible.IsValid())
        return Library::LONGRECT::Invalid;
    const int step = kGlobeSteps[static_cast<size_t>(std::clamp(lod, 0, 3))];
    return visible.GetAligned(step, step);
}

Library::LONGRECT FlatCollectionGrid(const Library::LONGRECT& visible, const Library::LONGPOSITION& camera,
                                     float radius)
{
    if (!visible.IsValid())
        return Library::LONGRECT::Invalid;
    const float atCamera = Renderer::CCamera::GetCorrectionX(camera);
    Library::LONGRECT around(camera.lX, camera.lY, camera.lX, camera.lY);
    // The radius is divided by the correction only from west to east, where the map units are
    // scaled by latitude.
    around.GrowBy(static_cast<int32_t>(radius / atCamera), static_cast<int32_t>(radius));
    Library::LONGRECT grid = around.GetIntersectionRect(visible);
    if (!grid.IsValid())
        return Library::LONGRECT::Invalid;

    const float correction = Renderer::CCamera::GetCorrectionX((grid.lTop + grid.lBottom) / 2);
    const auto width = static_cast<int32_t>(static_cast<float>(grid.lRight - grid.lLeft) * correction);
    const int32_t height = grid.lTop - grid.lBottom;
    // The larger side serves both directions, so that twelve cells are enough for the longer
    // extent.
    const int32_t cell = std::max(CellSide(width), CellSide(height));

    // Aligns to steps of two cells, then grows both sides equally to twelve cells. With a cell of
    // 128, a height from 100 to 1100 becomes 0 to 1280 and then -128 to 1408, which is 1536. At a
    // correction of 0.5 the same cell is 256 units wide.
    grid = grid.GetAligned(static_cast<int32_t>(static_cast<float>(cell) / correction) * 2, cell * 2);
    const float spanX = static_cast<float>(kCollectionGridCells * cell) / correction;
    grid.GrowBy(static_cast<int32_t>((spanX - static_cast<float>(grid.lRight - grid.lLeft)) * 0.5f),
                (kCollectionGridCells * cell - (grid.lTop - grid.lBottom)) / 2);
    return grid;
}

std::optional<size_t> CollectionBucket(const Library::LONGRECT& grid, const Library::LONGPOSITION& position)
{
    // An extent of zero would be the divisor in Cell.
    if (!grid.IsValid() || grid.lRight == grid.lLeft || grid.lTop == grid.lBottom)
        return std::nullopt;
    // Tested apart: the division truncates towards zero, which would put a position up to a cell west or south of
    // the grid into its first column or row.
    if (position.lX < grid.lLeft || position.lY < grid.lBottom)
        return std::nullopt;
    const int32_t column = Cell(int64_t{position.lX} - grid.lLeft, int64_t{grid.lRight} - grid.lLeft);
    const int32_t row = Cell(int64_t{position.lY} - grid.lBottom, int64_t{grid.lTop} - grid.lBottom);
    // In a grid from 0 to 1200, position 1199 gives column 11, while 1200 gives 12 and is refused
    // here.
    if (column >= kCollectionGridCells || row >= kCollectionGridCells)
        return std::nullopt;
    return static_cast<size_t>(column + kCollectionGridCells * row);
}
}  // namespace Map
