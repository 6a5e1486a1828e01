/*
 * A linear search gives the tile's index, which serves for mWanted as well.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadLoadContext.h"

#include <algorithm>

namespace Map
{
size_t RoadLoadContext::PositionOf(const CTile& tile) const
{
    return static_cast<size_t>(std::find(mTiles.begin(), mTiles.end(), tile) - mTiles.begin());
}
}  // namespace Map
