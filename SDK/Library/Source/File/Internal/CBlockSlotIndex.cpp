#include "Library/Source/File/Internal/CBlockSlotIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Library::Detail
{
namespace
{
constexpr size_t kMinPlaces = 16;
}  // namespace

uint64_t CBlockSlotIndex::Spread(const CChunkUid& id)
{
    // The id's own hash moves in steps of 64 from block to block; the splitmix64 finaliser spreads it over all bits.
    uint64_t x = id.GetHash();
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

CBlockSlotIndex::CBlockSlotIndex(size_t count)
{
    Resize(std::bit_ceil(std::max(kMinPlaces, 2 * count)));
}

size_t CBlockSlotIndex::PlaceOf(const CChunkUid& id, uint64_t spread) const
{
    size_t place = spread & m_nMask;
    while (m_entries[place].m_nSlot != kNone && !(m_entries[place].m_id == id))
        place = (place + 1) & m_nMask;
    return place;
}

uint32_t CBlockSlotIndex::Find(const CChunkUid& id, uint64_t spread) const
{
    return m_entries[PlaceOf(id, spread)].m_nSlot;
}

void CBlockSlotIndex::Add(const CChunkUid& id, uint64_t spread, uint32_t slot)
{
    if (2 * (m_nCount + 1) > m_entries.size())
        Resize(2 * m_entries.size());
    m_entries[PlaceOf(id, spread)] = {id, slot};
    ++m_nCount;
}

void CBlockSlotIndex::Remove(const CChunkUid& id, uint64_t spread)
{
    // The entries after the hole that could not sit at their own place move back into it, so that every entry
    // stays reachable from its place without markers of removed ones.
    size_t hole = PlaceOf(id, spread);
    for (size_t next = (hole + 1) & m_nMask; m_entries[next].m_nSlot != kNone; next = (next + 1) & m_nMask)
    {
        const size_t home = Spread(m_entries[next].m_id) & m_nMask;
        const bool homeAfterHole = ((home - hole - 1) & m_nMask) < ((next - hole) & m_nMask);
        if (!homeAfterHole)
        {
            m_entries[hole] = m_entries[next];
            hole = next;
        }
    }
    m_entries[hole] = CEntry();
    --m_nCount;
}

void CBlockSlotIndex::Clear()
{
    std::fill(m_entries.begin(), m_entries.end(), CEntry());
    m_nCount = 0;
}

void CBlockSlotIndex::Resize(size_t places)
{
    std::vector<CEntry> entries = std::exchange(m_entries, std::vector<CEntry>(places));
    m_nMask = places - 1;
    for (const CEntry& entry : entries)
    {
        if (entry.m_nSlot != kNone)
            m_entries[PlaceOf(entry.m_id, Spread(entry.m_id))] = entry;
    }
}
}  // namespace Library::Detail
