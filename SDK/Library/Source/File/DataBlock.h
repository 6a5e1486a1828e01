#pragma once

#include "Library/Source/File/CChunkUid.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Library
{
// One decoded block of a map file: block length bytes, the decoded ones followed by zeros. Filled once by its
// loader, then never changed: shared between threads and readers through the cache.
class DataBlock
{
public:
    // The bytes are left for the loader to fill: it decodes into them and clears only what the decoder left.
    DataBlock(uint32_t length, const CChunkUid& id)
        : m_pData(std::make_unique_for_overwrite<uint8_t[]>(length)), m_nLength(length), m_id(id)
    {
    }

    std::span<const uint8_t> Data() const { return {m_pData.get(), m_nLength}; }
    uint8_t* Fill() { return m_pData.get(); }
    const CChunkUid& ID() const { return m_id; }

private:
    std::unique_ptr<uint8_t[]> m_pData;
    uint32_t m_nLength;
    CChunkUid m_id;
};

// Decoded blocks shared by map-file readers, at most capacity of them (0: no limit). The process-wide one,
// Root::CSingleton<CDataBlockCache>::ref(), serves every map file; loaders with a passing need make private ones.
//
// Readers of many threads look blocks up all the time, so a lookup must not make them wait for each other: a
// large cache is cut into shards of their own lock by the id's hash, and a hit only marks its entry as used
// instead of reordering a list. A full shard evicts in CLOCK order: the first entry in turn that was not used
// since the hand last passed it.
class CDataBlockCache
{
public:
    using BlockPtr = std::shared_ptr<const DataBlock>;

    // 16 MB of the 4 KB blocks the map builder writes. A long route's search reads the road records of a few
    // thousand blocks around its way: with a quarter of that it decoded the same blocks again and again (a 200 km
    // route over a grid of 160,000 junctions took 7 s instead of 2).
    static constexpr size_t kMapBlocks = 4096;

    explicit CDataBlockCache(size_t capacity = kMapBlocks);
    ~CDataBlockCache();
    CDataBlockCache(const CDataBlockCache&) = delete;
    CDataBlockCache& operator=(const CDataBlockCache&) = delete;

    // Stores the block unless the id is cached already, in which case the first block stays; either way the
    // given block is returned.
    BlockPtr Insert(const CChunkUid& id, BlockPtr block);
    // The stored block of the id; nothing when it is absent.
    std::optional<BlockPtr> Lookup(const CChunkUid& id);
    // Copies destination.size() bytes from offset of the stored block of the id, without taking a reference to
    // it; false when the id is absent or the bytes lie outside its block.
    bool CopyFrom(const CChunkUid& id, uint32_t offset, std::span<uint8_t> destination);
    void Clear();
    size_t GetCount() const;

private:
    class CShard;

    CShard& ShardOf(uint64_t spread);

    std::vector<std::unique_ptr<CShard>> m_shards;
    unsigned m_nShardBits = 0;
};
}  // namespace Library
