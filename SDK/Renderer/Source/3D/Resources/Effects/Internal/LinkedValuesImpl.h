/*
 * Implements the links that fetch an effect uniform's value from a static member, a member of the
 * drawn object or a resource's value interface. A constructor checks its source once and leaves
 * its fields empty when it does not fit; Get then turns that state into a value or the type's
 * default. Both member links pass CanFeed first, and ReadMember relies on that check. The resource
 * link goes through LoadedResource and InterfaceOf at each Get instead.
 */
#pragma once

// The link templates, included at the end of LinkedValues.h (which, included here first, is whole when they follow).

#include "Renderer/Source/3D/Resources/Effects/LinkedValues.h"
#include "Root/Source/Base/CBaseType.h"
#include "Root/Source/Base/CClassyType.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Library
{
namespace Details
{
// Numbers of any base type, converted through double; false for a type that is no number.
bool ReadNumber(const Root::CType* type, const void* address, double& value);
void WriteNumber(const Root::CType* type, void* address, double value);
// The float vectors and the matrix: the PODs a vector or matrix uniform may read from their start.
bool IsFloatRecord(const Root::CType* type);
void LogLinkError(const Root::CString& text);

template <class T> constexpr bool IsNumber = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>;
template <class T> constexpr bool IsTexture = std::is_same_v<T, ResPtr<CTexture>>;

// Decides at link time, so ReadMember and WriteMember do not test the type again. A pointer member
// is refused because its storage holds an address, not the value.
template <class T> bool CanFeed(const Root::TMember& member)
{
    const Root::CType* type = member.GetType();
    if (type == nullptr || member.IsPointer())
        return false;
    if constexpr (IsNumber<T>)
        return type->GetKind() == Root::CType::DtBase && static_cast<const Root::CBaseType*>(type)->GetSize() > 0;
    else if constexpr (IsTexture<T>)
        return type->GetKind() == Root::CType::DtTemplate && std::strcmp(type->GetName(), "Library::ResPtr") == 0;
    else
        return IsFloatRecord(type) && static_cast<const Root::CClassyType*>(type)->GetSize() >= sizeof(T);
}

// Needs a member that passed CanFeed for the same T, and the address of the value itself, not of
// its object.
template <class T> T ReadMember(const Root::TMember& member, const void* address)
{
    if constexpr (IsNumber<T>)
    {
        // Stays 0.0 when ReadNumber does not know the base type, so the uniform gets 0 or false. A
        // double member of 2.9 gives 2 for int; 0.25 gives true for bool, as the test is against
        // zero.
        double value = 0.0;
        ReadNumber(member.GetType(), address, value);
        if constexpr (std::is_same_v<T, bool>)
            return value != 0.0;
        else
            return static_cast<T>(value);
    }
    else if constexpr (IsTexture<T>)
    {
        // Every handle is laid out alike: one of another resource type yields no texture.
        return ResPtr<CTexture>(*static_cast<const ResPtr<CResource>*>(address));
    }
    else
    {
        // Copies just sizeof(T) bytes, so a Point2 takes the leading part of a Point3 member and
        // the rest is not looked at.
        T value;
        std::memcpy(&value, address, sizeof(T));
        return value;
    }
}

// The reverse of ReadMember under the same precondition. A record larger than T keeps its bytes
// past sizeof(T).
template <class T> void WriteMember(const Root::TMember& member, void* address, const T& value)
{
    if constexpr (IsNumber<T>)
        WriteNumber(member.GetType(), address, static_cast<double>(value));
    else if constexpr (IsTexture<T>)
        *static_cast<ResPtr<CResource>*>(address) = ResPtr<CResource>(value);
    else
        std::memcpy(address, &value, sizeof(T));
}

template <class T> const char* ValueTypeName()
{
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int32";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, Point2>)
        return "Library::Point2";
    else if constexpr (std::is_same_v<T, Point3>)
        return "Library::Point3";
    else if constexpr (std::is_same_v<T, Point4>)
        return "Library::Point4";
    else if constexpr (std::is_same_v<T, Matrix4>)
        return "Library::Matrix4";
    else
        return "Library::ResPtr";
}

// The value interface a resource publishes T through, and its getter.
template <class T> struct TValueInterface;
// The primary template has no body, so a link to a resource value compiles just for the types
// specialized here; bool and int have none.
template <> struct TValueInterface<float>
{
    using Type = IResourceFloat;
    static float Read(const Type& i, const Root::CString& key) { return i.GetFloat(key); }
};
template <> struct TValueInterface<Point2>
{
    using Type = IResourceFloatVec2;
    static Point2 Read(const Type& i, const Root::CString& key) { return i.GetFloatVec2(key); }
};
template <> struct TValueInterface<Point3>
{
    using Type = IResourceFloatVec3;
    static Point3 Read(const Type& i, const Root::CString& key) { return i.GetFloatVec3(key); }
};
template <> struct TValueInterface<Point4>
{
    using Type = IResourceFloatVec4;
    static Point4 Read(const Type& i, const Root::CString& key) { return i.GetFloatVec4(key); }
};
template <> struct TValueInterface<Matrix4>
{
    using Type = IResourceFloatMatrix4;
    static Matrix4 Read(const Type& i, const Root::CString& key) { return i.GetFloatMatrix4(key); }
};
template <> struct TValueInterface<ResPtr<CTexture>>
{
    using Type = IResourceTexture2D;
    static ResPtr<CTexture> Read(const Type& i, const Root::CString& key) { return i.GetTexture2D(key); }
};

// The resource's part that offers the interface, found on its class or a base; null when none does.
template <class I> const I* InterfaceOf(CResource* resource)
{
    if (resource == nullptr)
        return nullptr;
    // The entry's cast function yields the interface part, which under multiple inheritance may
    // lie at another address than the resource itself.
    const Root::TInterface* entry = resource->GetClassInfo()->GetInterface(I::GetInfo());
    return entry != nullptr ? static_cast<const I*>(entry->m_pfnCast(resource)) : nullptr;
}

// The holder's resource, loaded on the calling thread when it was not resident; null when it cannot be.
CResource* LoadedResource(const ResPtr<CResource>& handle);
// The key text of the handle's loader, for messages.
Root::CString LoaderKeyOf(const ResPtr<CResource>& handle);
}  // namespace Details

template <class T> T ILinkedValue<T>::Default()
{
    if constexpr (std::is_same_v<T, Matrix4>)
        return Matrix4::m_Identity;
    else
        return T{};
}

template <class T> std::vector<T> ILinkedValue<T>::GetArray(int /*count*/, const Root::CBaseObject* /*object*/) const
{
    return {};
}

// Both fields stay null for a member that is not static or does not fit, and the other methods
// test m_pValue alone. The member description is kept by address, so it must outlive the link.
template <class T> CLinkedStaticMemberValue<T>::CLinkedStaticMemberValue(const Root::TMember& member)
{
    if (member.IsStatic() && Details::CanFeed<T>(member))
    {
        m_pMember = &member;
        // A static member belongs to no object, hence the null; the address is taken once, while
        // the value is read anew at each Get.
        m_pValue = member.GetRealAddress(static_cast<void*>(nullptr));
    }
}

template <class T> CLinkedStaticMemberValue<T>::~CLinkedStaticMemberValue()
{
    if constexpr (Details::IsTexture<T>)
        if (m_pValue != nullptr)
            static_cast<ResPtr<CResource>*>(m_pValue)->Reset();
}

template <class T> bool CLinkedStaticMemberValue<T>::Get(const Root::CBaseObject* /*object*/, T& out) const
{
    out = m_pValue != nullptr ? Details::ReadMember<T>(*m_pMember, m_pValue) : ILinkedValue<T>::Default();
    return m_pValue != nullptr;
}

template <class T> void CLinkedStaticMemberValue<T>::Set(const T& value)
{
    if (m_pValue != nullptr)
        Details::WriteMember<T>(*m_pMember, m_pValue, value);
}

template <class T>
CLinkedMemberValue<T>::CLinkedMemberValue(const Root::CClassInfo* classInfo, const Root::TMember* member)
{
    if (classInfo == nullptr || member == nullptr)
    {
        Details::LogLinkError("CLinkedMemberValue(): Missing class or member info.");
        return;
    }
    if (!Details::CanFeed<T>(*member))
    {
        Root::CString text;
        text.FormatPriv("CLinkedMemberValue(): Data types do not match: %s and %s", Details::ValueTypeName<T>(),
                        member->GetType() != nullptr ? member->GetType()->GetName() : "[none]");
        Details::LogLinkError(text);
        return;
    }
    m_pClassInfo = classInfo;
    m_pMember = member;
}

// Null for no object, a refused link or an object of an unrelated class. The member's place has
// meaning only inside m_pClassInfo and classes derived from it, so the class test must precede the
// address.
template <class T> const void* CLinkedMemberValue<T>::AddressIn(const Root::CBaseObject* object) const
{
    if (object == nullptr || !IsValid() || !object->GetClassInfo()->IsDerivedFrom(m_pClassInfo))
        return nullptr;
    return m_pMember->GetRealAddress(static_cast<const void*>(object));
}

// A missing or unrelated object is no failure here: out gets the default and the result is still
// true.
template <class T> bool CLinkedMemberValue<T>::Get(const Root::CBaseObject* object, T& out) const
{
    const void* address = AddressIn(object);
    out = address != nullptr ? Details::ReadMember<T>(*m_pMember, address) : ILinkedValue<T>::Default();
    return true;
}

// All or nothing: with a member of 4 elements, a count of 3 gives the first 3, while 5 gives an
// empty vector rather than 4 values.
template <class T> std::vector<T> CLinkedMemberValue<T>::GetArray(int count, const Root::CBaseObject* object) const
{
    const auto* address = static_cast<const uint8_t*>(AddressIn(object));
    // A plain member counts as an array of one.
    const uint32_t available = address != nullptr ? std::max(m_pMember->GetTotalArraySize(), 1u) : 0u;
    if (count < 0 || available < static_cast<uint32_t>(count))
        return {};
    std::vector<T> values;
    values.reserve(static_cast<size_t>(count));
    // The step is the member's element size, not sizeof(T): Point3 elements read as Point2 must
    // advance by a whole Point3.
    const size_t step = Details::ElementSize(*m_pMember);
    for (int i = 0; i < count; ++i)
        values.push_back(Details::ReadMember<T>(*m_pMember, address + static_cast<size_t>(i) * step));
    return values;
}

// Loads the resource at once to look for the interface. If that fails, m_resObject stays empty,
// and IsValid and Get fail from then on.
template <class T>
CLinkedObjectInterface<T>::CLinkedObjectInterface(const ResPtr<CResource>& resource, const Root::CString& key)
{
    if (resource.GetHolder() == nullptr || resource.GetHolder()->GetLoader() == nullptr)
        return;
    if (Details::InterfaceOf<typename Details::TValueInterface<T>::Type>(Details::LoadedResource(resource)) == nullptr)
        return;
    m_resObject = resource;
    m_strKey = key;
}

// May load the resource. The interface is not looked up again here, so its loss shows in Get
// alone.
template <class T> bool CLinkedObjectInterface<T>::IsValid() const
{
    return Details::LoadedResource(m_resObject) != nullptr;
}

template <class T> bool CLinkedObjectInterface<T>::Get(const Root::CBaseObject* /*object*/, T& out) const
{
    using Interface = typename Details::TValueInterface<T>::Type;
    // Set first, so both failure returns below leave the default in out.
    out = ILinkedValue<T>::Default();
    CResource* resource = Details::LoadedResource(m_resObject);
    const Root::CString key = Details::LoaderKeyOf(m_resObject);
    if (resource == nullptr)
    {
        Root::CString text;
        text.FormatPriv("CLinkedObjectInterface: Cannot load object %s", key.GetBuffer());
        Details::LogLinkError(text);
        return false;
    }
    // Looked up at every call, since a reload can put an object of another class behind the same
    // handle.
    const Interface* part = Details::InterfaceOf<Interface>(resource);
    if (part == nullptr)
    {
        Root::CString text;
        text.FormatPriv("CLinkedObjectInterface: Interface %s is not implemented by %s in object %s; the default is "
                        "used",
                        Interface::GetInfo()->GetName().GetBuffer(),
                        resource->GetClassInfo()->GetClassName().GetBuffer(), key.GetBuffer());
        // Said when the interface goes, not again at every frame while it stays gone.
        if (!std::exchange(m_bLostSaid, true))
            Details::LogLinkError(text);
        return false;
    }
    // Arms the message again, so losing the interface a second time is logged too.
    m_bLostSaid = false;
    out = Details::TValueInterface<T>::Read(*part, m_strKey);
    return true;
}
}  // namespace Library
