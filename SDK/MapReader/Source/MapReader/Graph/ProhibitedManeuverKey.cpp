/*
 * Packs map code, offset and reading into 64 bits, then mixes in the road's hash; equal hashes are
 * still told apart by operator==.
 */
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuverKey.h"

size_t std::hash<MapReader::TProhibitedManeuverKey>::operator()(const MapReader::TProhibitedManeuverKey& key) const
{
    const uint64_t block = (uint64_t{key.iso} << 32 | static_cast<uint32_t>(key.offset)) ^ uint64_t { key.inverse };
    return std::hash<uint64_t>()(block * 0x9E3779B97F4A7C15ULL ^ key.road.Hash());
}
