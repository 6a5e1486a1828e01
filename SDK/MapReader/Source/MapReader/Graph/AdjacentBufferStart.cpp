/*
 * Builds, compares and hashes the key of a junction request. Equality looks at more fields than
 * the hash does, so unequal keys may share a hash; a field may enter the hash only if equality
 * compares it too, or equal keys could land in different buckets.
 */
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

namespace MapReader
{
CAdjacentBufferStart::CAdjacentBufferStart() : m_roadId(CRoadIdImpl::CreateEmpty()) {}

bool CAdjacentBufferStart::operator==(const CAdjacentBufferStart& other) const
{
    // The plain fields first: most keys that share a bucket differ in their offset.
    return m_nOffset == other.m_nOffset && m_nSecondaryOffset == other.m_nSecondaryOffset &&
           m_nGraphLevel == other.m_nGraphLevel && m_nDirectionFilter == other.m_nDirectionFilter &&
           m_bReserved == other.m_bReserved && m_bIgnoreDirection == other.m_bIgnoreDirection &&
           m_bIgnoreProhibited == other.m_bIgnoreProhibited && m_bExcludeWalkways == other.m_bExcludeWalkways &&
           m_iso.GetPacked() == other.m_iso.GetPacked() && m_roadId == other.m_roadId &&
           m_vecExcludedRoads == other.m_vecExcludedRoads;
}
}  // namespace MapReader

size_t std::hash<MapReader::CAdjacentBufferStart>::operator()(const MapReader::CAdjacentBufferStart& key) const
{
    uint64_t seed = 0;
    // The shifted seed makes the result depend on the order of the folds, so exchanging the two
    // offsets normally gives another hash. The first fold starts from 0: filter 1 gives
    // 0x9E3779BA.
    const auto fold = [&seed](uint64_t value) { seed = value + 0x9E3779B9 + (seed << 6) + (seed >> 2); };
    fold(static_cast<uint64_t>(static_cast<int64_t>(key.m_nDirectionFilter)));
    fold(key.m_nGraphLevel);
    fold(key.m_roadId.Hash());
    fold(static_cast<uint64_t>(static_cast<int64_t>(key.m_nSecondaryOffset)));
    fold(static_cast<uint64_t>(static_cast<int64_t>(key.m_nOffset)));
    fold(key.m_iso.GetPacked());
    return static_cast<size_t>(seed);
}
