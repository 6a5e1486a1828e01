#pragma once

#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/Internal/SharedNodeSize.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace MapReader::Detail
{
// Hands std::allocate_shared one node of a pool whose nodes fit the shared object with its bookkeeping. The
// allocator, which the bookkeeping holds, keeps the pool alive until the node is back in it.
template <class T> class CPoolAllocator
{
public:
    using value_type = T;

    explicit CPoolAllocator(std::shared_ptr<CNodePool> pool) : m_pPool(std::move(pool)) {}
    template <class U> CPoolAllocator(const CPoolAllocator<U>& other) : m_pPool(other.m_pPool) {}

    T* allocate(size_t count)
    {
        if (count * sizeof(T) > m_pPool->GetNodeSize())
            throw std::bad_alloc();
        return static_cast<T*>(m_pPool->AllocateNode());
    }
    void deallocate(T* node, size_t /*count*/) { m_pPool->DeallocateNode(node); }
    template <class U> bool operator==(const CPoolAllocator<U>& other) const { return m_pPool == other.m_pPool; }

    std::shared_ptr<CNodePool> m_pPool;
};
static_assert(sizeof(CPoolAllocator<int>) == sizeof(CSizeRecorder<int>),
              "the node size is measured with an allocator of the pool allocator's size");

// The object in a node of the pool, or on the heap without one.
template <class T, class... Args> std::shared_ptr<T> MakeShared(CNodePool* pool, Args&&... args)
{
    if (!pool)
        return std::make_shared<T>(std::forward<Args>(args)...);
    return std::allocate_shared<T>(CPoolAllocator<T>(pool->shared_from_this()), std::forward<Args>(args)...);
}
}  // namespace MapReader::Detail
