/*
 * Packs a speed-camera cell's left and top edges into one 64-bit key and unpacks them again to
 * find the held cells under a changed rectangle. SpeedCamCellKey and CellOf must stay exact
 * inverses, or ClearCellsOf would test the wrong squares.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CSpeedCamRectangleManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <vector>

namespace Map
{
namespace
{
constexpr int32_t kFullCircle = 36000000;  // 360 degrees in map units

// The cell filed under the key.
Library::LONGRECT CellOf(uint64_t key)
{
    // The top is read first because a negative one has borrowed from the upper half. With left
    // 30000 and top -30000 the upper half holds 29999; subtracting the sign-extended top restores
    // 30000.
    const auto top = static_cast<int32_t>(static_cast<uint32_t>(key));
    const auto left =
        static_cast<int32_t>(static_cast<uint32_t>((key - static_cast<uint64_t>(static_cast<int64_t>(top))) >> 32));
    return Library::LONGRECT(left, top, left + CSpeedCamRectangleManager::kCellSize,
                             top - CSpeedCamRectangleManager::kCellSize);
}

bool Covers(const Library::LONGRECT& outer, const Library::LONGRECT& cell)
{
    return cell.lLeft >= outer.lLeft && cell.lRight <= outer.lRight && cell.lBottom >= outer.lBottom &&
           cell.lTop <= outer.lTop;
}
}  // namespace

uint64_t SpeedCamCellKey(const Library::LONGRECT& cell)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.lLeft)) << 32) +
           static_cast<uint64_t>(static_cast<int64_t>(cell.lTop));
}

CSpeedCamRectangleManager::CSpeedCamRectangleManager(MapReader::MapSignals& maps,
                                                     const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}

void CSpeedCamRectangleManager::ClearCellsOf(const Library::LONGRECT& rect)
{
    if (!rect.IsValid())
        return;
    // The grid's cells over the rectangle fill its aligned rectangle, which may reach past the 180th meridian.
    const Library::LONGRECT aligned = rect.GetAlignedDenormalized(kCellSize, kCellSize);
    std::vector<POSITION> touched;
    for (auto& entry : GetHolderMap())
    {
        const Library::LONGRECT cell = CellOf(entry.m_key);
        // Held cells may lie west of the meridian while the aligned rectangle runs past it: one
        // from 17970000 to 18030000 covers the cell at -18000000 only once shifted to 18000000.
        const Library::LONGRECT east(cell.lLeft + kFullCircle, cell.lTop, cell.lRight + kFullCircle, cell.lBottom);
        if (Covers(aligned, cell) || Covers(aligned, east))
            touched.push_back(&entry);
    }
    // Clearing waits until the walk over the holder map has ended.
    for (POSITION position : touched)
        ClearHolder(position);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CSpeedCamRectangleManager, Library::CResourceManagers)
END_REGISTER_CLASS()
