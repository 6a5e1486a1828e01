#pragma once

#include "Renderer/Source/Resources/CResourceHolder.h"

#include "Root/Source/Base/Serialize/IRTTISerializable.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Library
{
// What every handle holds, whatever resource type it is seen as: the holder and the count it shares with the other
// handles of the holder and the manager's map entry. Code that meets a handle member of an unknown type (the skin
// editor) reads it through this.
class CResPtrBase
{
public:
    CResourceHolder* GetHolder() const { return m_pHolder; }
    // 0 for an empty handle.
    uint32_t GetRefCount() const { return m_pRefCount != nullptr ? *m_pRefCount : 0; }
    // Whether the handle has a holder (it may still yield no resource).
    explicit operator bool() const { return m_pHolder != nullptr; }
    bool IsEmpty() const { return m_pHolder == nullptr; }

protected:
    CResPtrBase() = default;
    CResPtrBase(uint32_t* count, CResourceHolder* holder) : m_pRefCount(count), m_pHolder(holder) { AddRef(); }
    ~CResPtrBase() { Release(); }

    void AddRef()
    {
        if (m_pRefCount != nullptr)
        {
            ++*m_pRefCount;
        }
    }
    // The release that brings the count to 0 destroys the holder.
    void Release()
    {
        if (m_pRefCount != nullptr && --*m_pRefCount == 0)
        {
            delete m_pHolder;
            delete m_pRefCount;
        }
        m_pRefCount = nullptr;
        m_pHolder = nullptr;
    }
    void Swap(CResPtrBase& other) noexcept
    {
        std::swap(m_pRefCount, other.m_pRefCount);
        std::swap(m_pHolder, other.m_pHolder);
    }

    uint32_t* m_pRefCount = nullptr;
    CResourceHolder* m_pHolder = nullptr;
};

// A reference-counted handle to a resource holder, seen as a resource of type T. Touching the resource through it
// stamps the holder and, when the resource was unloaded, loads it again on the spot, so that managers may unload
// old resources while their users keep valid handles.
//
//   Library::ResPtr<Library::CFont> font = fonts.FindOrCreate(key);
//   if (const Library::CFont* f = font.Get()) ...   // null when the resource cannot be made
//
// The count is shared by every copy of the handle and by the manager's map entry; it is a plain counter, so handles
// live on the thread that owns their manager (the engine thread). A holder whose resource is no T yields null.
template <class T> class ResPtr : public CResPtrBase
{
public:
    ResPtr() = default;
    // A fresh count of 1 for a bare holder (the manager does it once, when it creates the holder).
    explicit ResPtr(CResourceHolder* holder)
    {
        m_pRefCount = holder != nullptr ? new uint32_t(1) : nullptr;
        m_pHolder = holder;
    }
    ResPtr(const ResPtr& other) : CResPtrBase(other.m_pRefCount, other.m_pHolder) {}
    ResPtr(ResPtr&& other) noexcept { Swap(other); }
    // The same holder seen as another resource type.
    template <class U> explicit ResPtr(const ResPtr<U>& other) : CResPtrBase(other.m_pRefCount, other.m_pHolder) {}
    // Taken over from a handle of another resource type, the count untouched.
    template <class U> explicit ResPtr(ResPtr<U>&& other) noexcept { Swap(other); }

    ResPtr& operator=(const ResPtr& other)
    {
        ResPtr copy(other);
        Swap(copy);
        return *this;
    }
    ResPtr& operator=(ResPtr&& other) noexcept
    {
        ResPtr taken(std::move(other));
        Swap(taken);
        return *this;
    }
    void Reset() { Release(); }

    // The resource, loaded when needed; null for an empty handle and when the resource cannot be made.
    T* Get() const { return m_pHolder != nullptr ? Cast(m_pHolder->Access()) : nullptr; }
    T* operator->() const { return Get(); }

    // Two handles designate the same resource exactly when they hold the same holder.
    template <class U> bool operator==(const ResPtr<U>& other) const { return m_pHolder == other.GetHolder(); }

private:
    template <class U> friend class ResPtr;

    static T* Cast(CResource* resource)
    {
        if constexpr (std::is_same_v<T, CResource>)
        {
            return resource;
        }
        else if (resource != nullptr && typeid(*resource) == typeid(T))
        {
            return static_cast<T*>(resource);  // the common case, without the walk of a dynamic cast
        }
        else
        {
            return dynamic_cast<T*>(resource);
        }
    }
};
}  // namespace Library

// A handle member of a reflected class is written as its loader's key and read back through the resolver of the
// loading context (ResPtrSerializer.h, which the registration of such a class includes).
namespace Root::Serialize::StringTree
{
template <class T> struct TypeSerializer<Library::ResPtr<T>, void>;
}  // namespace Root::Serialize::StringTree
