#pragma once

#include "PAL/System/CLowMem.h"
#include "Root/Source/Debug/Check.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace Root
{
// A growable array over the platform allocator. It grows by a step, the grow-by or, when that is 0, an
// eighth of the size between 4 and 1024 elements, and never reallocates to shrink.
//
//   Root::CArray<int, int> values;
//   values.SetSize(3);  // three zeros
//   values[0] = 7;
//
// Index access is not checked. SetSize with construct = false leaves new elements raw and old ones alive, which
// only trivial element types can afford.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() { SetSize(-1); }

    // A negative size frees the storage; growBy -1 keeps the current grow-by.
    void SetSize(int newSize, int growBy = -1, bool construct = true);
    void Copy(const CArray& other);

    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nCapacity; }

    TYPE& operator[](int index)
    {
        MORVA_DEBUG_ASSERT(index >= 0 && index < m_nSize, index, m_nSize);
        return m_pData[index];
    }
    const TYPE& operator[](int index) const
    {
        MORVA_DEBUG_ASSERT(index >= 0 && index < m_nSize, index, m_nSize);
        return m_pData[index];
    }

private:
    static TYPE* Allocate(int count);
    int GrowthStep() const;
    void Reallocate(int newSize, int newCapacity, bool construct);

    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
    int m_nGrowBy = 0;
};

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::SetSize(int newSize, int growBy, bool construct)
{
    MORVA_DEBUG_ASSERT(construct ||
                       (std::is_trivially_default_constructible_v<TYPE> && std::is_trivially_destructible_v<TYPE>));
    if (growBy != -1)
    {
        m_nGrowBy = growBy;
    }

    if (newSize < 0)
    {
        if (m_pData != nullptr)
        {
            if (construct)
            {
                std::destroy_n(m_pData, m_nSize);
            }
            CLowMem::MemFree(m_pData);
            m_pData = nullptr;
        }
        m_nSize = 0;
        m_nCapacity = 0;
    }
    else if (m_pData == nullptr)
    {
        m_pData = Allocate(newSize);
        if (construct)
        {
            std::uninitialized_value_construct_n(m_pData, newSize);
        }
        m_nSize = newSize;
        m_nCapacity = newSize;
    }
    else if (newSize <= m_nCapacity)
    {
        if (construct && newSize < m_nSize)
        {
            std::destroy(m_pData + newSize, m_pData + m_nSize);
        }
        else if (construct && newSize > m_nSize)
        {
            std::uninitialized_value_construct(m_pData + m_nSize, m_pData + newSize);
        }
        m_nSize = newSize;
    }
    else
    {
        const long long grown = static_cast<long long>(m_nCapacity) + GrowthStep();
        Reallocate(newSize, static_cast<int>(std::clamp<long long>(grown, newSize, INT_MAX)), construct);
    }
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Copy(const CArray& other)
{
    SetSize(other.m_nSize, -1, true);
    for (int i = 0; i < m_nSize; ++i)
    {
        m_pData[i] = other.m_pData[i];
    }
}

template <class TYPE, class ARG_TYPE> TYPE* CArray<TYPE, ARG_TYPE>::Allocate(int count)
{
    void* storage = CLowMem::MemMalloc(static_cast<size_t>(count) * sizeof(TYPE));
    if (storage == nullptr)
    {
        throw std::bad_alloc();
    }
    return static_cast<TYPE*>(storage);
}

template <class TYPE, class ARG_TYPE> int CArray<TYPE, ARG_TYPE>::GrowthStep() const
{
    return m_nGrowBy != 0 ? m_nGrowBy : std::clamp(m_nSize / 8, 4, 1024);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(int newSize, int newCapacity, bool construct)
{
    std::unique_ptr<TYPE, decltype(&CLowMem::MemFree)> data(Allocate(newCapacity), &CLowMem::MemFree);
    // New elements first: should a copy of an old one throw, the array is still as it was.
    if (construct)
    {
        std::uninitialized_value_construct(data.get() + m_nSize, data.get() + newSize);
    }
    if constexpr (std::is_nothrow_move_constructible_v<TYPE>)
    {
        std::uninitialized_move_n(m_pData, m_nSize, data.get());
    }
    else
    {
        std::uninitialized_copy_n(m_pData, m_nSize, data.get());
    }
    std::destroy_n(m_pData, m_nSize);
    CLowMem::MemFree(m_pData);
    m_pData = data.release();
    m_nSize = newSize;
    m_nCapacity = newCapacity;
}
}  // namespace Root
