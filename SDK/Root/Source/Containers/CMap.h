#pragma once

#include "Root/Source/Containers/HashKey.h"
#include "Root/Source/Containers/Internal/CNodePool.h"

#include "PAL/System/CLowMem.h"
#include "Root/Source/Debug/Check.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace Root
{
// A chained hash map. The bucket count is fixed at construction and the bucket table is allocated on the
// first insertion; nodes come from plex blocks and removed ones wait on a free list, so that many small
// insertions and removals cost no allocation. Keys are hashed with HashKey and compared with operator==.
//
//   Root::CMap<int, int, float, float> speeds;
//   speeds[12] = 50.0f;
//   float speed = 0.0f;
//   if (speeds.Lookup(12, speed)) ...
//   for (auto& assoc : speeds) ...  // assoc.m_key, assoc.m_value, in no particular order
//
// Nodes of another map, or removed ones, are outside the contract. Removing a node invalidates iterators to it.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap
{
public:
    struct CAssoc
    {
        CAssoc() {}
        ~CAssoc() {}

        CAssoc* m_pNext;
        unsigned int m_nBucket;
        // Alive only while the node is in the map.
        union
        {
            KEY m_key;
        };
        union
        {
            VALUE m_value;
        };
    };

    template <class ASSOC> class CIterator
    {
    public:
        CIterator(CAssoc* const* table, unsigned int bucketCount, CAssoc* assoc)
            : m_ppTable(table), m_nBucketCount(bucketCount), m_pAssoc(assoc)
        {
        }

        ASSOC& operator*() const { return *m_pAssoc; }
        ASSOC* operator->() const { return m_pAssoc; }
        bool operator==(const CIterator& other) const { return m_pAssoc == other.m_pAssoc; }

        CIterator& operator++()
        {
            unsigned int bucket = m_pAssoc->m_nBucket;
            m_pAssoc = m_pAssoc->m_pNext;
            while (m_pAssoc == nullptr && ++bucket < m_nBucketCount)
            {
                m_pAssoc = m_ppTable[bucket];
            }
            return *this;
        }

    private:
        CAssoc* const* m_ppTable;
        unsigned int m_nBucketCount;
        CAssoc* m_pAssoc;
    };

    explicit CMap(unsigned int bucketCount = 17, int blockSize = 10)
        : m_nBucketCount(std::max(bucketCount, 1u)), m_pool(blockSize)
    {
    }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() { RemoveAll(true); }

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    // Stores the key's bucket index in bucket; the node of the key, or null.
    CAssoc* GetAssocAt(const KEY& key, unsigned int& bucket) const;

    // Inserts the key with a default value when it is absent.
    VALUE& operator[](ARG_KEY key) { return FindOrInsert(key)->m_value; }
    CAssoc* SetAtAssoc(ARG_KEY key, ARG_VALUE value);
    bool Lookup(ARG_KEY key, VALUE& value) const;

    // With freeMemory, removing the last entry also frees the bucket table and the blocks.
    void RemoveAssoc(CAssoc* assoc, bool freeMemory = false);
    // Without freeMemory, the table and the blocks stay for later insertions.
    void RemoveAll(bool freeMemory);

    CIterator<CAssoc> begin() { return {m_ppTable, m_nBucketCount, First()}; }
    CIterator<CAssoc> end() { return {m_ppTable, m_nBucketCount, nullptr}; }
    CIterator<const CAssoc> begin() const { return {m_ppTable, m_nBucketCount, First()}; }
    CIterator<const CAssoc> end() const { return {m_ppTable, m_nBucketCount, nullptr}; }

private:
    CAssoc* FindOrInsert(ARG_KEY key);
    void FreeAssoc(CAssoc* assoc, bool freeMemory);
    CAssoc* First() const;

    CAssoc** m_ppTable = nullptr;
    unsigned int m_nBucketCount;
    int m_nCount = 0;
    Internal::CNodePool<CAssoc> m_pool;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(const KEY& key, unsigned int& bucket) const
{
    bucket = HashKey(key) % m_nBucketCount;
    if (m_ppTable == nullptr)
    {
        return nullptr;
    }
    for (CAssoc* assoc = m_ppTable[bucket]; assoc != nullptr; assoc = assoc->m_pNext)
    {
        if (assoc->m_key == key)
        {
            return assoc;
        }
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::SetAtAssoc(ARG_KEY key,
                                                                                                        ARG_VALUE value)
{
    CAssoc* assoc = FindOrInsert(key);
    assoc->m_value = value;
    return assoc;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
bool CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& value) const
{
    unsigned int bucket = 0;
    const CAssoc* assoc = GetAssocAt(key, bucket);
    if (assoc == nullptr)
    {
        return false;
    }
    value = assoc->m_value;
    return true;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAssoc(CAssoc* assoc, bool freeMemory)
{
    // A node of another map is refused: unlinking it here would corrupt both maps.
    const bool nodeOfThisMap = m_ppTable != nullptr && assoc->m_nBucket < m_nBucketCount;
    CAssoc** link = nodeOfThisMap ? &m_ppTable[assoc->m_nBucket] : nullptr;
    while (link != nullptr && *link != nullptr && *link != assoc)
        link = &(*link)->m_pNext;
    if (!MORVA_CHECK(nodeOfThisMap && *link == assoc, assoc->m_nBucket, m_nBucketCount))
        return;
    *link = assoc->m_pNext;
    FreeAssoc(assoc, freeMemory);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll(bool freeMemory)
{
    if (m_ppTable != nullptr)
    {
        for (unsigned int bucket = 0; bucket < m_nBucketCount; ++bucket)
        {
            CAssoc* assoc = std::exchange(m_ppTable[bucket], nullptr);
            while (assoc != nullptr)
            {
                FreeAssoc(std::exchange(assoc, assoc->m_pNext), /*freeMemory=*/false);
            }
        }
    }
    if (freeMemory)
    {
        CLowMem::MemFree(std::exchange(m_ppTable, nullptr));
        m_pool.FreeAll();
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FindOrInsert(ARG_KEY key)
{
    unsigned int bucket = 0;
    if (CAssoc* found = GetAssocAt(key, bucket))
    {
        return found;
    }
    if (m_ppTable == nullptr)
    {
        void* table = CLowMem::MemMalloc(sizeof(CAssoc*) * m_nBucketCount);
        if (table == nullptr)
        {
            throw std::bad_alloc();
        }
        m_ppTable = static_cast<CAssoc**>(table);
        std::fill_n(m_ppTable, m_nBucketCount, nullptr);
    }
    // Should a constructor throw, the node is merely lost to the free list until the blocks are freed.
    CAssoc* assoc = m_pool.Take();
    std::construct_at(&assoc->m_key, key);
    std::construct_at(&assoc->m_value);
    assoc->m_nBucket = bucket;
    assoc->m_pNext = m_ppTable[bucket];
    m_ppTable[bucket] = assoc;
    ++m_nCount;
    return assoc;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeAssoc(CAssoc* assoc, bool freeMemory)
{
    std::destroy_at(&assoc->m_key);
    std::destroy_at(&assoc->m_value);
    m_pool.Give(assoc);
    if (--m_nCount == 0 && freeMemory)
    {
        RemoveAll(true);
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::First() const
{
    for (unsigned int bucket = 0; m_ppTable != nullptr && bucket < m_nBucketCount; ++bucket)
    {
        if (m_ppTable[bucket] != nullptr)
        {
            return m_ppTable[bucket];
        }
    }
    return nullptr;
}
}  // namespace Root
