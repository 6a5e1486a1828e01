/*
 * Keeps recent selections under one mutex and guards them against late stores by a generation
 * number. Get hands out the current generation with its answer, the caller returns it to Set, and
 * ClearCache raises it in between if maps change.
 */
#include "Search/Source/Search/ReverseGeocoder/CSelectionCache.h"

#include <functional>

namespace Search
{
size_t CSelectionCache::KeyHash::operator()(const Key& key) const
{
    size_t hash = key.m_objectId.Hash();
    for (const int32_t component : {key.m_position.lX, key.m_position.lY})
        hash = hash * 31 + std::hash<int32_t>()(component);
    return hash;
}

CSelectionCache::Lookup CSelectionCache::Get(const Library::LONGPOSITION& position,
                                             const MapReader::CObjectId& objectId) const
{
    objectId.CheckState();
    const std::lock_guard lock(m_mutex);
    const auto found = m_cache.find(Key{position, objectId});
    return {found == m_cache.end() ? nullptr : found->second, m_nGeneration};
}

void CSelectionCache::Set(const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId,
                          uint64_t generation, const IReverseSearchResult::Handle& result)
{
    if (!result)
        return;
    const std::lock_guard lock(m_mutex);
    // A lookup that saw generation 4 cannot store once a clear has made it 5: its road may belong
    // to a released map.
    if (generation != m_nGeneration)
        return;
    // There is no eviction of single entries: a store into a cache of 20 leaves just the new one.
    if (m_cache.size() >= kMaxEntries)
        m_cache.clear();
    m_cache.insert_or_assign(Key{position, objectId}, result);
}

void CSelectionCache::ClearCache()
{
    const std::lock_guard lock(m_mutex);
    m_cache.clear();
    ++m_nGeneration;
}

size_t CSelectionCache::Size() const
{
    const std::lock_guard lock(m_mutex);
    return m_cache.size();
}
}  // namespace Search
