/*
 * Serves repeated junction reads from memory and lets requests with the same open roads share one
 * block of elements. A lookup hands out the generation it saw; Insert, FindShared and KeepListed
 * compare it under m_mutex and do nothing if Clear has run since. Entries own the blocks, while
 * m_listings holds weak pointers to them.
 */
#include "MapReader/Source/MapReader/Graph/AdjacencyCache.h"

#include <algorithm>

namespace MapReader
{
CAdjacencyCache::TLookup CAdjacencyCache::Lookup(const CAdjacentBufferStart& key)
{
    // Loaded after the entry, the number could come from after a clear and the entry from before
    // it, and a stale result would pass the later check.
    const uint64_t generation = m_nGeneration.load(std::memory_order_acquire);
    return {m_cache.LookupWith(key, [](const TEntry& entry) { return entry.buffer; }).value_or(nullptr), generation};
}

CAdjacencyCache::TListedLookup CAdjacencyCache::LookupListed(const CAdjacentBufferStart& key)
{
    const uint64_t generation = m_nGeneration.load(std::memory_order_acquire);
    return {m_cache.LookupWith(key, [](const TEntry& entry) { return entry.listed; }).value_or(nullptr), generation};
}

std::shared_ptr<CAdjacencyCache::ElementBlock> CAdjacencyCache::FindShared(const CAdjacentBufferStart& key,
                                                                          const OpenRoads& open, uint64_t generation)
{
    const TListing listing{TJunctionIdentity(key), open};
    std::lock_guard lock(m_mutex);
    // Relaxed order is enough, as the counter changes only while m_mutex is held.
    if (generation != m_nGeneration.load(std::memory_order_relaxed))
        return nullptr;
    return m_listings.LookupWith(listing, [](const std::weak_ptr<ElementBlock>& block) { return block.lock(); })
        .value_or(nullptr);
}

void CAdjacencyCache::KeepListed(const CAdjacentBufferStart& key, const OpenRoads& open,
                                 std::shared_ptr<ElementBlock> elements, uint64_t generation)
{
    const TListing listing{TJunctionIdentity(key), open};
    std::lock_guard lock(m_mutex);
    if (generation != m_nGeneration.load(std::memory_order_relaxed))
        return;
    bool kept = false;
    m_cache.Change(key,
                   [&elements, &kept](TEntry& entry)
                   {
                       // Stays false when the entry is gone or has no buffer; a listing made then
                       // would have no entry to own its block.
                       kept = entry.buffer != nullptr;
                       if (kept)
                           entry.listed = elements;
                   });
    if (!kept)
        return;
    // A listing whose elements no entry keeps any longer gives way to these.
    const auto live = [](const std::weak_ptr<ElementBlock>& block) { return !block.expired(); };
    if (!m_listings.LookupWith(listing, live).value_or(false))
    {
        m_listings.Remove(listing);
        m_listings.Insert(listing, elements);
    }
}

void CAdjacencyCache::Insert(const CAdjacentBufferStart& key, const AdjacentBufferPtr& buffer, uint64_t generation)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_nGeneration.load(std::memory_order_relaxed))
        return;
    if (buffer)
    {
        // A missing key gives true and needs no removal; an entry is removed first only when its
        // buffer is null.
        if (!m_cache.LookupWith(key, [](const TEntry& entry) { return entry.buffer != nullptr; }).value_or(true))
            m_cache.Remove(key);
    }
    m_cache.Insert(key, {buffer, nullptr});
}

void CAdjacencyCache::Clear()
{
    std::lock_guard lock(m_mutex);
    m_cache.Clear();
    m_listings.Clear();
    m_vecFitted.clear();
    m_nFittedBytes = 0;
    m_nCapacity = kCapacity;
    m_cache.SetCapacity(kCapacity);
    m_listings.SetCapacity(kCapacity);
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
    // Up to 24032 bytes in total the capacity stays 1502; 100000 bytes give 100000 / 16 = 6250
    // entries, and from 131072 bytes it is 8192.
    m_nCapacity = static_cast<size_t>(std::clamp<uint64_t>(m_nFittedBytes / kGraphBytesPerEntry, kCapacity, kMaxCapacity));
    m_cache.SetCapacity(m_nCapacity);
    m_listings.SetCapacity(m_nCapacity);
}

size_t CAdjacencyCache::TListingHash::operator()(const TListing& listing) const
{
    // Direction codes run from 0 to 4.
    uint64_t open = 0;
    // The shift binds before the xor, and three bits hold a code: 1 then 2 gives 1 << 3 ^ 2 = 10,
    // while 2 then 1 gives 17.
    for (const uint32_t code : listing.open)
        open = open << 3 ^ code;
    return std::hash<TJunctionIdentity>()(listing.junction) ^ static_cast<size_t>(open * 0x9E3779B97F4A7C15ULL);
}

size_t CAdjacencyCache::GetCapacity() const
{
    // Fit and Clear write this plain field under the same lock.
    std::lock_guard lock(m_mutex);
    return m_nCapacity;
}
}  // namespace MapReader
