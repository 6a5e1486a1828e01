#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace MapReader::Detail
{
// Allocates from the heap and keeps the largest size it was asked for. As large as the pool allocator, which the
// shared-pointer bookkeeping holds as well.
template <class T> struct CSizeRecorder
{
    using value_type = T;

    explicit CSizeRecorder(size_t& largest) : m_pLargest(&largest) {}
    template <class U> CSizeRecorder(const CSizeRecorder<U>& other) : m_pLargest(other.m_pLargest) {}

    T* allocate(size_t count)
    {
        *m_pLargest = std::max(*m_pLargest, count * sizeof(T));
        return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* node, size_t /*count*/) { ::operator delete(node, std::align_val_t{alignof(T)}); }
    template <class U> bool operator==(const CSizeRecorder<U>& other) const { return m_pLargest == other.m_pLargest; }

    size_t* m_pLargest;
    void* m_pPoolSizedSlot = nullptr;
};

// The bytes one std::allocate_shared<T> asks its allocator for in one piece: the object and its shared-pointer
// bookkeeping as the standard library lays them out. Measured once per type, on first use, with a stand-in of the
// same size and alignment, so that T need not be default-constructible.
template <class T> size_t SharedNodeSize()
{
    struct alignas(T) TStandIn
    {
        std::byte bytes[sizeof(T)];
    };
    static const size_t bytes = []
    {
        size_t largest = 0;
        std::allocate_shared<TStandIn>(CSizeRecorder<TStandIn>(largest));
        return largest;
    }();
    return bytes;
}
}  // namespace MapReader::Detail
