#include "MapReader/Source/MapReader/Graph/AdjacencyCache.h"

#include <algorithm>

namespace MapReader
{
CAdjacencyCache::TLookup CAdjacencyCache::Lookup(const CAdjacentBufferStart& key)
{
    const uint64_t generation = m_nGeneration.load(std::memory_order_acquire);
    return {m_cache.LookupWith(key, [](const TEntry& entry) { return entry.buffer; }).value_or(nullptr), generation};
}

CAdjacencyCache::TListedLookup CAdjacencyCache::LookupListed(const CAdjacentBufferStart& key)
{
    const uint64_t generation = m_nGeneration.load(std::memory_order_acquire);
    return {m_cache.LookupWith(key, [](const TEntry& entry) { return entry.listed; }).value_or(nullptr), generation};
}

void CAdjacencyCache::KeepListed(const CAdjacentBufferStart& key, std::shared_ptr<ElementBlock> elements,
                                 uint64_t generation)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_nGeneration.load(std::memory_order_relaxed))
        return;
    m_cache.Change(key,
                   [&elements](TEntry& entry)
                   {
                       if (entry.buffer)
                           entry.listed = std::move(elements);
                   });
}

void CAdjacencyCache::Insert(const CAdjacentBufferStart& key, const AdjacentBufferPtr& buffer, uint64_t generation)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_nGeneration.load(std::memory_order_relaxed))
        return;
    if (buffer)
    {
        if (!m_cache.LookupWith(key, [](const TEntry& entry) { return entry.buffer != nullptr; }).value_or(true))
            m_cache.Remove(key);
    }
    m_cache.Insert(key, {buffer, nullptr});
}

void CAdjacencyCache::Clear()
{
    std::lock_guard lock(m_mutex);
    m_cache.Clear();
    m_vecFitted.clear();
    m_nFittedBytes = 0;
    m_nCapacity = kCapacity;
    m_cache.SetCapacity(kCapacity);
    m_nGeneration.fetch_add(1, std::memory_order_release);
}

void CAdjacencyCache::Fit(const CAdjacentBufferStart& key, uint64_t bytes)
{
    const TFile file(key.m_iso.GetPacked(), key.m_nGraphLevel);
    std::lock_guard lock(m_mutex);
    if (std::find(m_vecFitted.begin(), m_vecFitted.end(), file) != m_vecFitted.end())
        return;
    m_vecFitted.push_back(file);
    m_nFittedBytes += bytes;
    m_nCapacity = static_cast<size_t>(std::clamp<uint64_t>(m_nFittedBytes / kGraphBytesPerEntry, kCapacity, kMaxCapacity));
    m_cache.SetCapacity(m_nCapacity);
}

size_t CAdjacencyCache::GetCapacity() const
{
    std::lock_guard lock(m_mutex);
    return m_nCapacity;
}
}  // namespace MapReader
