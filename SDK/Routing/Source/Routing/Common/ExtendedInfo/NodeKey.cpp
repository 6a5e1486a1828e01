/*
 * Hashes a search node's key for unordered containers, using the same five values that its
 * equality compares, so equal keys hash alike.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"

namespace RouteCompute
{
size_t NodeKeyHash::operator()(const NodeKey& key) const noexcept
{
    // FNV-1a over the five words.
    uint64_t hash = 1469598103934665603ull;
    for (const uint32_t part :
         {uint32_t(key.position.lX), uint32_t(key.position.lY), uint32_t(key.position.lZ), key.endRoad, key.wayIn})
    {
        hash = (hash ^ part) * 1099511628211ull;
    }
    return size_t(hash);
}
}  // namespace RouteCompute
