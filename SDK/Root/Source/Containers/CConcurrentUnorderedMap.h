#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace Root::Concurrency
{
// A hash map for keys that many threads look up while a few insert and erase: a fixed array of 1031 buckets, each a
// list guarded by a reader-writer lock of its own, so that threads working on different buckets never wait for each
// other. The bucket of a key is its hash modulo 1031.
//
//   Root::Concurrency::UnorderedMap<Map::CTile, bool, std::hash<Map::CTile>> pending;
//   bool found = false;
//   if (!pending.Find(tile, found))
//       pending.Insert(tile, true);   // a worker erases it when the tile's read ends
//   pending.Erase(tile);
template <class KEY, class VALUE, class HASH = std::hash<KEY>> class UnorderedMap
{
public:
    static constexpr size_t kBucketCount = 1031;

    UnorderedMap() : m_pBuckets(std::make_unique<CBucket[]>(kBucketCount)) {}
    UnorderedMap(const UnorderedMap&) = delete;
    UnorderedMap& operator=(const UnorderedMap&) = delete;

    // Whether the key is present; its value into value when it is.
    bool Find(const KEY& key, VALUE& value) const
    {
        const CBucket& bucket = BucketOf(key);
        std::shared_lock lock(bucket.m_mutex);
        for (const auto& [stored, item] : bucket.m_entries)
        {
            if (stored == key)
            {
                value = item;
                return true;
            }
        }
        return false;
    }

    // Adds the key, or overwrites the value of a key present.
    void Insert(const KEY& key, const VALUE& value)
    {
        CBucket& bucket = BucketOf(key);
        std::unique_lock lock(bucket.m_mutex);
        for (auto& [stored, item] : bucket.m_entries)
        {
            if (stored == key)
            {
                item = value;
                return;
            }
        }
        bucket.m_entries.emplace_back(key, value);
    }

    // Nothing for a key that is absent.
    void Erase(const KEY& key)
    {
        CBucket& bucket = BucketOf(key);
        std::unique_lock lock(bucket.m_mutex);
        bucket.m_entries.remove_if([&key](const std::pair<KEY, VALUE>& entry) { return entry.first == key; });
    }

private:
    struct CBucket
    {
        mutable std::shared_mutex m_mutex;
        std::list<std::pair<KEY, VALUE>> m_entries;
    };

    CBucket& BucketOf(const KEY& key) const { return m_pBuckets[HASH{}(key) % kBucketCount]; }

    std::unique_ptr<CBucket[]> m_pBuckets;
};
}  // namespace Root::Concurrency
