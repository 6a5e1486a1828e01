/*
 * Describes element layouts for typed streams and moves their elements from client memory to
 * upload. Lock sizes m_vecData, marks the range to be written and returns a pointer into it;
 * Unlock then passes the whole vector to Upload. CopyAndDiscard skips the vector and uploads from
 * the caller's memory, while DiscardData frees the vector.
 */
#pragma once

// The typed stream's templates, included at the end of CVertexStream.h (which, included here first, is whole when
// they follow).

#include "Library/Source/Math/Point2.h"
#include "Renderer/Source/3D/Resources/CVertexStream.h"
#include "Library/Source/Math/Point3.h"

#include <algorithm>
#include <cstring>

namespace Renderer
{
template <class T> std::vector<StreamComponent> StreamComponentsOf()
{
    return T::GetStreamComponents();
}
// A full specialization is an ordinary function, so inline is needed to let several source files
// include this header.
template <> inline std::vector<StreamComponent> StreamComponentsOf<Library::Point3>()
{
    return {{StreamComponent::UsPosition0, Library::C3DTypes::DtFloatVec3, 0, true}};
}
template <> inline std::vector<StreamComponent> StreamComponentsOf<Library::Point2>()
{
    return {{StreamComponent::UsTexCoord0, Library::C3DTypes::DtFloatVec2, 0, true}};
}
// A bare uint32_t stream is taken as colours; of the plain types here, uint16_t alone is described
// as indices.
template <> inline std::vector<StreamComponent> StreamComponentsOf<uint32_t>()
{
    return {{StreamComponent::UsColor0, Library::C3DTypes::DtDword, 0, true}};
}
template <> inline std::vector<StreamComponent> StreamComponentsOf<uint16_t>()
{
    return {{StreamComponent::UsIndex, Library::C3DTypes::DtWord, 0, true}};
}

template <class T> T* CVertexStream<T>::Lock(int32_t first, int32_t count, int32_t size)
{
    if (first < 0)
        return nullptr;
    // In 64 bits, so first plus count cannot overflow.
    const int64_t end = int64_t{first} + std::max(count, 0);
    if (m_eAllocation == SaDynamic)
    {
        if (end > static_cast<int64_t>(m_vecData.size()))
        {
            if (m_vecData.empty())
                m_vecData.resize(static_cast<size_t>(m_nInitialCount > 0 ? m_nInitialCount : std::max(size, 0)));
            // With 100 elements, an end of 150 and a growth of 0.5, the vector goes to 225, or to
            // m_nReserve if that is larger. Resizing can move the data, so pointers from earlier
            // Locks must not be used after it.
            if (end > static_cast<int64_t>(m_vecData.size()))
                m_vecData.resize(std::max(static_cast<size_t>(static_cast<double>(end) * (1.0 + m_fGrowth)),
                                          static_cast<size_t>(m_nReserve)));
        }
    }
    else if (size > 0 && static_cast<size_t>(size) != m_vecData.size())
    {
        // Resizes exactly, down as well as up; a size of 0 keeps the present data.
        m_vecData.resize(static_cast<size_t>(size));
    }
    // A range outside the local data marks nothing.
    if (end > static_cast<int64_t>(m_vecData.size()))
        return nullptr;
    if (count > 0)
    {
        // Both ends are inclusive: first 10 with count 5 marks 10 to 14.
        m_LockRange.Add(first, first + count - 1);
        m_ValidRange.Add(first, first + count - 1);
        m_ChangedRange.Add(first, first + count - 1);
    }
    m_bLocked = true;
    return m_vecData.data() + first;
}

template <class T> bool CVertexStream<T>::Unlock(UnlockCommand command, bool dynamic, const char* label)
{
    if (!m_bLocked)
        return false;
    m_bLocked = false;
    // Unset when the Lock had a count of 0 and so marked nothing: there is nothing to upload.
    if (!m_LockRange.m_bSet)
    {
        m_RenderData.m_nCount = 0;
        return false;
    }
    m_ValidRange.Add(m_LockRange);
    m_ChangedRange.Add(m_LockRange);
    m_LockRange.Reset();
    return Upload(command, reinterpret_cast<const uint8_t*>(m_vecData.data()), static_cast<int32_t>(m_vecData.size()),
                  static_cast<int32_t>(sizeof(T)), dynamic, label);
}

template <class T>
bool CVertexStream<T>::CopyAndDiscard(const T* data, int32_t first, int32_t count, const char* label)
{
    if (count >= 1)
        m_LockRange.Add(first, first + count - 1);
    if (m_LockRange.m_bSet)
    {
        // UploadDirect is not passed first and count; they reach the stream through these ranges,
        // which must be marked before the call.
        m_ValidRange.Add(m_LockRange);
        m_ChangedRange.Add(m_LockRange);
    }
    m_LockRange.Reset();
    m_bLocked = false;
    return UploadDirect(reinterpret_cast<const uint8_t*>(data), static_cast<int32_t>(sizeof(T)), label);
}

template <class T> int32_t CVertexStream<T>::GetSize(Library::CResource::EMemTarget target) const
{
    if (target == Library::CResource::MtMem)
        return static_cast<int32_t>(m_vecData.capacity() * sizeof(T));
    if (target == Library::CResource::MtVideoMem)
        return static_cast<int32_t>(ServerBytes());
    return 0;
}

template <class T> uint32_t CVertexStream<T>::DiscardData()
{
    // Taken before the swap. Swapping with an empty vector gives the memory back, which clear()
    // would not do.
    const uint32_t released = static_cast<uint32_t>(m_vecData.capacity() * sizeof(T));
    std::vector<T>().swap(m_vecData);
    m_bDiscarded = true;
    m_RenderData.m_pClientData = nullptr;
    return released;
}
}  // namespace Renderer
