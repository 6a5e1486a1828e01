#include "MapReader/Source/MapReader/Graph/AdjacencyCache.h"

namespace MapReader
{
CAdjacencyCache::TLookup CAdjacencyCache::Lookup(const CAdjacentBufferStart& key)
{
    std::lock_guard lock(m_mutex);
    const std::optional<AdjacentBufferPtr> found = m_cache.Lookup(key);
    return {found.value_or(nullptr), m_nGeneration};
}

void CAdjacencyCache::Insert(const CAdjacentBufferStart& key, const AdjacentBufferPtr& buffer, uint64_t generation)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_nGeneration)
        return;
    if (buffer)
    {
        const std::optional<AdjacentBufferPtr> found = m_cache.Lookup(key);
        if (found && !*found)
            m_cache.Remove(key);
    }
    m_cache.Insert(key, buffer);
}

void CAdjacencyCache::Clear()
{
    std::lock_guard lock(m_mutex);
    ++m_nGeneration;
    m_cache.Clear();
}
}  // namespace MapReader
