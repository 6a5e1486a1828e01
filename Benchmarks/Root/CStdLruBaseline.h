#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

// Another design to measure CLRUCache against, built from std containers: the keys are spread by hash over 16
// shards, each a least-recently-used list of its own behind its own mutex and holding an even share of the
// capacity (a capacity of 0 means no limit). Threads seldom wait for one another, but a shard evicts its own oldest
// entry rather than the cache's, so the hit rate may differ from one LRU over all entries.
template <class KEY, class VALUE> class CStdLruBaseline
{
public:
    explicit CStdLruBaseline(size_t capacity) : m_nShardCapacity((capacity + kShards - 1) / kShards) {}

    VALUE Insert(const KEY& key, VALUE value)
    {
        CShard& shard = ShardOf(key);
        std::lock_guard lock(shard.m_mutex);
        if (auto found = shard.m_index.find(key); found != shard.m_index.end())
        {
            shard.MakeMostRecent(found->second);
            return value;
        }
        if (m_nShardCapacity != 0 && shard.m_index.size() >= m_nShardCapacity)
        {
            // The oldest entry's list and index nodes take the new one: a full shard allocates nothing.
            auto oldest = shard.m_order.begin();
            auto indexNode = shard.m_index.extract(oldest->first);
            *oldest = {key, value};
            indexNode.key() = key;
            shard.m_index.insert(std::move(indexNode));
            shard.MakeMostRecent(oldest);
        }
        else
        {
            shard.m_order.emplace_back(key, value);
            shard.m_index.emplace(key, std::prev(shard.m_order.end()));
        }
        return value;
    }

    std::optional<VALUE> Lookup(const KEY& key)
    {
        CShard& shard = ShardOf(key);
        std::lock_guard lock(shard.m_mutex);
        auto found = shard.m_index.find(key);
        if (found == shard.m_index.end())
        {
            return std::nullopt;
        }
        shard.MakeMostRecent(found->second);
        return found->second->second;
    }

private:
    static constexpr int kShardBits = 4;
    static constexpr size_t kShards = size_t(1) << kShardBits;

    struct CShard
    {
        using COrder = std::list<std::pair<KEY, VALUE>>;

        void MakeMostRecent(typename COrder::iterator entry) { m_order.splice(m_order.end(), m_order, entry); }

        std::mutex m_mutex;
        // Least recently used first.
        COrder m_order;
        std::unordered_map<KEY, typename COrder::iterator> m_index;
    };

    CShard& ShardOf(const KEY& key)
    {
        // The top bits of a multiplicative hash, so that keys in sequence spread over the shards too.
        const uint64_t mixed = uint64_t(std::hash<KEY>()(key)) * 0x9E3779B97F4A7C15ULL;
        return m_shards[size_t(mixed >> (64 - kShardBits))];
    }

    const size_t m_nShardCapacity;
    std::array<CShard, kShards> m_shards;
};
