/*
 * Keys cached junctions by the request fields that decide what is read and copies each junction on
 * its way in and out, so that neither a caller nor the cache sees the other's writes.
 */
#include "MapReader/Source/MapReader/Graph/JunctionCache.h"

namespace MapReader
{
TJunctionIdentity::TJunctionIdentity(const CAdjacentBufferStart& key)
    : iso(key.m_iso.GetPacked()), offset(key.StartOffset()), level(key.m_nGraphLevel),
      excludeWalkways(key.m_bExcludeWalkways)
{
}

CJunctionCache::TLookup CJunctionCache::Lookup(const CAdjacentBufferStart& key)
{
    const auto found = m_junctions.Lookup(TJunctionIdentity(key));
    // Copied outside the lock: the cached copy is never written to.
    return {found.value ? std::make_shared<CAdjacentBuffer>(**found.value) : nullptr, found.generation};
}

void CJunctionCache::Insert(const CAdjacentBufferStart& key, const CAdjacentBuffer* buffer, uint64_t generation)
{
    if (buffer)
        m_junctions.Insert(TJunctionIdentity(key), std::make_shared<const CAdjacentBuffer>(*buffer), generation);
}
}  // namespace MapReader

size_t std::hash<MapReader::TJunctionIdentity>::operator()(const MapReader::TJunctionIdentity& junction) const
{
    // Level and walkway bits overlap the offset's: offset 0 at level 1 folds like offset 16777216
    // at level 0, and only the identity's equality tells them apart.
    const uint64_t folded = (uint64_t{junction.iso} << 32) ^ static_cast<uint32_t>(junction.offset) ^
                            (uint64_t{junction.level} << 24) ^ (uint64_t{junction.excludeWalkways} << 31);
    return std::hash<uint64_t>()(folded);
}
