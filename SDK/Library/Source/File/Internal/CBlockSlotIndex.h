#pragma once

#include "Library/Source/File/CChunkUid.h"

#include <cstdint>
#include <vector>

namespace Library::Detail
{
// The slot of each cached block id, in one flat table at most half full, probed linearly: a lookup reads one or
// two neighbouring entries instead of chasing a bucket list through memory. Not thread-safe.
class CBlockSlotIndex
{
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // A well-spread hash of id: its high bits choose a shard, its low bits a place in the table.
    static uint64_t Spread(const CChunkUid& id);

    // Holds count ids without growing; more make it grow.
    explicit CBlockSlotIndex(size_t count = 0);

    // kNone when id is absent.
    uint32_t Find(const CChunkUid& id, uint64_t spread) const;
    // id must be absent.
    void Add(const CChunkUid& id, uint64_t spread, uint32_t slot);
    // id must be present.
    void Remove(const CChunkUid& id, uint64_t spread);
    void Clear();

private:
    struct CEntry
    {
        CChunkUid m_id;
        uint32_t m_nSlot = kNone;
    };

    size_t PlaceOf(const CChunkUid& id, uint64_t spread) const;
    void Resize(size_t places);

    std::vector<CEntry> m_entries;
    size_t m_nMask = 0;
    size_t m_nCount = 0;
};
}  // namespace Library::Detail
