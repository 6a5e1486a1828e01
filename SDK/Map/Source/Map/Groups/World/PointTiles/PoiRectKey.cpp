/*
 * Hashes a POI key from its level and tile id, summing in 64 bits before cutting to 32.
 */
#include "Map/Source/Map/Groups/World/PointTiles/PoiRectKey.h"

namespace Map
{
uint32_t PoiRectKey::Hash() const
{
    constexpr uint64_t kGolden = 2654435769u;
    const uint64_t seed = kGolden + static_cast<uint64_t>(m_lod.GetValue());
    return static_cast<uint32_t>((seed >> 2) + (seed << 6) + static_cast<uint32_t>(m_tileId.Hash()) + kGolden);
}
}  // namespace Map
