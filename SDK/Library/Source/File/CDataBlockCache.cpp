#include "Library/Source/File/DataBlock.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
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
    explicit CShard(size_t capacity) : m_nCapacity(capacity) { m_slots.reserve(capacity); }

    BlockPtr Insert(const CChunkUid& id, BlockPtr block)
    {
        BlockPtr evicted;
        // The evicted block may be the last reference to it: freed after the lock is given up.
        std::lock_guard lock(m_mutex);
        if (const auto found = m_slotOf.find(id); found != m_slotOf.end())
        {
            m_slots[found->second].MarkUsed();
            return block;
        }
        if (m_nCapacity == 0 || m_slots.size() < m_nCapacity)
        {
            m_slotOf.emplace(id, m_slots.size());
            m_slots.emplace_back(id, block);
            return block;
        }
        const size_t victim = AdvanceHand();
        CSlot& slot = m_slots[victim];
        auto node = m_slotOf.extract(slot.m_id);
        node.key() = id;
        m_slotOf.insert(std::move(node));
        evicted = std::exchange(slot.m_pBlock, block);
        slot.m_id = id;
        slot.m_bUsed.store(false, std::memory_order_relaxed);
        return block;
    }

    // Lookups of many threads share the lock: a hit changes nothing but its entry's mark.
    std::optional<BlockPtr> Lookup(const CChunkUid& id)
    {
        std::shared_lock lock(m_mutex);
        const auto found = m_slotOf.find(id);
        if (found == m_slotOf.end())
            return std::nullopt;
        CSlot& slot = m_slots[found->second];
        slot.MarkUsed();
        return slot.m_pBlock;
    }

    void Clear()
    {
        std::vector<CSlot> slots;
        std::lock_guard lock(m_mutex);
        slots.swap(m_slots);
        m_slotOf.clear();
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
    size_t AdvanceHand()
    {
        while (m_slots[m_nHand].m_bUsed.exchange(false, std::memory_order_relaxed))
            m_nHand = (m_nHand + 1) % m_slots.size();
        const size_t victim = m_nHand;
        m_nHand = (m_nHand + 1) % m_slots.size();
        return victim;
    }

    const size_t m_nCapacity;
    std::vector<CSlot> m_slots;
    std::unordered_map<CChunkUid, size_t> m_slotOf;
    size_t m_nHand = 0;
    // Shared by lookups, held alone to insert or clear. On a cache line of its own: taking it must not evict the
    // fields that a lookup reads next from the other threads' caches.
    alignas(64) mutable std::shared_mutex m_mutex;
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

CDataBlockCache::CShard& CDataBlockCache::ShardOf(const CChunkUid& id)
{
    if (m_nShardBits == 0)
        return *m_shards.front();
    // The id's own hash moves in steps of 64 from block to block: mixed, so that neighbours spread.
    const uint64_t mixed = id.GetHash() * 0x9E3779B97F4A7C15ull;
    return *m_shards[mixed >> (64 - m_nShardBits)];
}

CDataBlockCache::BlockPtr CDataBlockCache::Insert(const CChunkUid& id, BlockPtr block)
{
    return ShardOf(id).Insert(id, std::move(block));
}

std::optional<CDataBlockCache::BlockPtr> CDataBlockCache::Lookup(const CChunkUid& id)
{
    return ShardOf(id).Lookup(id);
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
