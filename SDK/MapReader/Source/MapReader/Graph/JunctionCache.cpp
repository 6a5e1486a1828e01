#include "MapReader/Source/MapReader/Graph/JunctionCache.h"

#include <optional>

namespace MapReader
{
TJunctionIdentity::TJunctionIdentity(const CAdjacentBufferStart& key)
    : iso(key.m_iso.GetPacked()), offset(key.StartOffset()), level(key.m_nGraphLevel),
      excludeWalkways(key.m_bExcludeWalkways)
{
}

CJunctionCache::TLookup CJunctionCache::Lookup(const CAdjacentBufferStart& key)
{
    std::optional<std::shared_ptr<const CAdjacentBuffer>> found;
    uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        found = m_junctions.Lookup(TJunctionIdentity(key));
        generation = m_nGeneration;
    }
    // Copied outside the lock: the cached copy is never written to.
    return {found ? std::make_shared<CAdjacentBuffer>(**found) : nullptr, generation};
}

void CJunctionCache::Insert(const CAdjacentBufferStart& key, const CAdjacentBuffer* buffer, uint64_t generation)
{
    if (!buffer)
        return;
    auto kept = std::make_shared<const CAdjacentBuffer>(*buffer);
    std::lock_guard lock(m_mutex);
    if (generation == m_nGeneration)
        m_junctions.Insert(TJunctionIdentity(key), std::move(kept));
}

void CJunctionCache::Clear()
{
    std::lock_guard lock(m_mutex);
    ++m_nGeneration;
    m_junctions.Clear();
}
}  // namespace MapReader

size_t std::hash<MapReader::TJunctionIdentity>::operator()(const MapReader::TJunctionIdentity& junction) const
{
    const uint64_t folded = (uint64_t{junction.iso} << 32) ^ static_cast<uint32_t>(junction.offset) ^
                            (uint64_t{junction.level} << 24) ^ (uint64_t{junction.excludeWalkways} << 31);
    return std::hash<uint64_t>()(folded);
}
