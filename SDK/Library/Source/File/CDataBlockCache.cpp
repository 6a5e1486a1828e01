#include "Library/Source/File/DataBlock.h"

#include "Library/Source/File/Internal/CBlockSlotIndex.h"
#include "Library/Source/File/Internal/CReadMostlyLock.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace Library
{
namespace
{
// Shards of fewer blocks would evict by a skewed hash long before the cache is full.
constexpr size_t kMinShardBlocks = 64;
constexpr size_t kMaxShards = 16;
}  // namespace

class CDataBlockCache::CShard
{
public:
    explicit CShard(size_t capacity) : m_nCapacity(capacity), m_index(capacity) { m_slots.reserve(capacity); }

    BlockPtr Insert(const CChunkUid& id, uint64_t spread, BlockPtr block)
    {
        BlockPtr evicted;
        // The evicted block may be the last reference to it: freed after the lock is given up.
        std::lock_guard lock(m_mutex);
        if (const uint32_t found = m_index.Find(id, spread); found != Detail::CBlockSlotIndex::kNone)
        {
            m_slots[found].MarkUsed();
            return block;
        }
        if (m_nCapacity == 0 || m_slots.size() < m_nCapacity)
        {
            m_index.Add(id, spread, static_cast<uint32_t>(m_slots.size()));
            m_slots.emplace_back(id, block);
            return block;
        }
        const uint32_t victim = AdvanceHand();
        CSlot& slot = m_slots[victim];
        m_index.Remove(slot.m_id, Detail::CBlockSlotIndex::Spread(slot.m_id));
        m_index.Add(id, spread, victim);
        evicted = std::exchange(slot.m_pBlock, block);
        slot.m_id = id;
        slot.m_bUsed.store(false, std::memory_order_relaxed);
        return block;
    }

    // Lookups of many threads share the lock: a hit changes nothing but its entry's mark.
    std::optional<BlockPtr> Lookup(const CChunkUid& id, uint64_t spread)
    {
        std::shared_lock lock(m_mutex);
        const uint32_t found = m_index.Find(id, spread);
        if (found == Detail::CBlockSlotIndex::kNone)
            return std::nullopt;
        CSlot& slot = m_slots[found];
        slot.MarkUsed();
        return slot.m_pBlock;
    }

    bool CopyFrom(const CChunkUid& id, uint64_t spread, uint32_t offset, std::span<uint8_t> destination)
    {
        std::shared_lock lock(m_mutex);
        const uint32_t found = m_index.Find(id, spread);
        if (found == Detail::CBlockSlotIndex::kNone)
            return false;
        CSlot& slot = m_slots[found];
        const std::span<const uint8_t> bytes = slot.m_pBlock->Data();
        if (offset > bytes.size() || destination.size() > bytes.size() - offset)
            return false;
        slot.MarkUsed();
        std::copy_n(bytes.data() + offset, destination.size(), destination.data());
        return true;
    }

    void Clear()
    {
        std::vector<CSlot> slots;
        std::lock_guard lock(m_mutex);
        slots.swap(m_slots);
        m_index.Clear();
        m_nHand = 0;
    }

    size_t GetCount() const
    {
        std::shared_lock lock(m_mutex);
        return m_slots.size();
    }

private:
    struct CSlot
    {
        CSlot(const CChunkUid& id, BlockPtr block) : m_id(id), m_pBlock(std::move(block)) {}
        CSlot(CSlot&& other) noexcept
            : m_id(other.m_id), m_pBlock(std::move(other.m_pBlock)), m_bUsed(other.m_bUsed.load())
        {
        }

        // Written only when it changes: hits of many threads on one block do not fight over its cache line.
        void MarkUsed()
        {
            if (!m_bUsed.load(std::memory_order_relaxed))
                m_bUsed.store(true, std::memory_order_relaxed);
        }

        CChunkUid m_id;
        BlockPtr m_pBlock;
        std::atomic<bool> m_bUsed{false};
    };

    // The slot to reuse: entries used since the hand passed them get another round.
    uint32_t AdvanceHand()
    {
        while (m_slots[m_nHand].m_bUsed.exchange(false, std::memory_order_relaxed))
            m_nHand = static_cast<uint32_t>((m_nHand + 1) % m_slots.size());
        const uint32_t victim = m_nHand;
        m_nHand = static_cast<uint32_t>((m_nHand + 1) % m_slots.size());
        return victim;
    }

    const size_t m_nCapacity;
    std::vector<CSlot> m_slots;
    Detail::CBlockSlotIndex m_index;
    uint32_t m_nHand = 0;
    // Shared by lookups, held alone to insert or clear. Lookups of many threads do not write one shared word.
    mutable Detail::CReadMostlyLock m_mutex;
};

CDataBlockCache::CDataBlockCache(size_t capacity)
{
    const size_t wanted = capacity == 0 ? kMaxShards : std::clamp<size_t>(capacity / kMinShardBlocks, 1, kMaxShards);
    const size_t shards = std::bit_floor(wanted);
    m_nShardBits = static_cast<unsigned>(std::countr_zero(shards));
    // The capacity is kept exactly: the first shards take what does not divide.
    for (size_t shard = 0; shard < shards; ++shard)
    {
        const size_t share = capacity == 0 ? 0 : capacity / shards + (shard < capacity % shards ? 1 : 0);
        m_shards.push_back(std::make_unique<CShard>(share));
    }
}

CDataBlockCache::~CDataBlockCache() = default;

CDataBlockCache::CShard& CDataBlockCache::ShardOf(uint64_t spread)
{
    return *m_shards[m_nShardBits == 0 ? 0 : spread >> (64 - m_nShardBits)];
}

CDataBlockCache::BlockPtr CDataBlockCache::Insert(const CChunkUid& id, BlockPtr block)
{
    const uint64_t spread = Detail::CBlockSlotIndex::Spread(id);
    return ShardOf(spread).Insert(id, spread, std::move(block));
}

std::optional<CDataBlockCache::BlockPtr> CDataBlockCache::Lookup(const CChunkUid& id)
{
    const uint64_t spread = Detail::CBlockSlotIndex::Spread(id);
    return ShardOf(spread).Lookup(id, spread);
}

bool CDataBlockCache::CopyFrom(const CChunkUid& id, uint32_t offset, std::span<uint8_t> destination)
{
    const uint64_t spread = Detail::CBlockSlotIndex::Spread(id);
    return ShardOf(spread).CopyFrom(id, spread, offset, destination);
}

void CDataBlockCache::Clear()
{
    for (const std::unique_ptr<CShard>& shard : m_shards)
        shard->Clear();
}

size_t CDataBlockCache::GetCount() const
{
    size_t count = 0;
    for (const std::unique_ptr<CShard>& shard : m_shards)
        count += shard->GetCount();
    return count;
}
}  // namespace Library
