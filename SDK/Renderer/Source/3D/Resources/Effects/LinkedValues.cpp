/*
 * Does the part of linking that depends on runtime type descriptions and on the resource system
 * rather than on the uniform's value type. Numbers pass through ForBaseType, which picks the C++
 * type for a base type and hands it to Load or Store, with double as the common form. The
 * remaining functions recognise float records, measure array elements, load a link's resource on
 * demand and log errors.
 */
#include "Renderer/Source/3D/Resources/Effects/LinkedValues.h"

#include "Renderer/Source/Resources/CResourceLoader.h"
#include "Renderer/Source/Resources/CResourceManagers.h"

#include "Root/Source/Log/Log.h"

#include <cstring>
#include <string>

namespace Library::Details
{
namespace
{
// The memcpy reads the bytes without asking for alignment. A double holds integers exactly up to
// 2^53, so the int64_t 9007199254740993 reads as 9007199254740992.
template <class N> double Load(const void* address)
{
    N value;
    std::memcpy(&value, address, sizeof(N));
    return static_cast<double>(value);
}

// The cast to N drops a fraction, so 2.9 goes into an int32_t as 2; for bool, a nonzero value
// stores true.
template <class N> void Store(void* address, double value)
{
    const auto converted = static_cast<N>(value);
    std::memcpy(address, &converted, sizeof(N));
}

// The same dispatch for reading and writing: F is called with a value of the base type's C++ type.
template <class F> bool ForBaseType(const Root::CType* type, F&& f)
{
    if (type == nullptr || type->GetKind() != Root::CType::DtBase)
        return false;
    switch (static_cast<const Root::CBaseType*>(type)->GetBaseType())
    {
    case Root::CBaseType::BtBool:
        // Just the argument's type matters: the callers take it with decltype and ignore the
        // value.
        return f(bool{});
    case Root::CBaseType::BtInt8:
        return f(int8_t{});
    case Root::CBaseType::BtInt16:
        return f(int16_t{});
    case Root::CBaseType::BtInt32:
    case Root::CBaseType::BtLong:
        return f(int32_t{});
    case Root::CBaseType::BtInt64:
        return f(int64_t{});
    case Root::CBaseType::BtUInt8:
        return f(uint8_t{});
    case Root::CBaseType::BtUInt16:
        return f(uint16_t{});
    case Root::CBaseType::BtUInt32:
    case Root::CBaseType::BtULong:
        return f(uint32_t{});
    case Root::CBaseType::BtUInt64:
        return f(uint64_t{});
    case Root::CBaseType::BtFloat:
        return f(float{});
    case Root::CBaseType::BtDouble:
        return f(double{});
    default:
        return false;
    }
}
}  // namespace

// Leaves value as it was when the result is false, which ReadMember relies on for its 0.0.
bool ReadNumber(const Root::CType* type, const void* address, double& value)
{
    return ForBaseType(type, [&](auto kind) {
        value = Load<decltype(kind)>(address);
        return true;
    });
}

void WriteNumber(const Root::CType* type, void* address, double value)
{
    ForBaseType(type, [&](auto kind) {
        Store<decltype(kind)>(address, value);
        return true;
    });
}

bool IsFloatRecord(const Root::CType* type)
{
    if (type == nullptr || type->GetKind() != Root::CType::DtPod)
        return false;
    // Matched by exact name; a type added here must be plain bytes, as ReadMember copies it with
    // memcpy.
    for (const char* name : {"Library::Point2", "Library::Point3", "Library::Point4", "Library::Matrix4"})
        if (std::strcmp(type->GetName(), name) == 0)
            return true;
    return false;
}

// The member's type must not be null, which CanFeed checks when the link is made.
size_t ElementSize(const Root::TMember& member)
{
    const Root::CType* type = member.GetType();
    switch (type->GetKind())
    {
    case Root::CType::DtBase:
        return static_cast<size_t>(static_cast<const Root::CBaseType*>(type)->GetSize());
    case Root::CType::DtPod:
    case Root::CType::DtTemplate:
        return static_cast<size_t>(static_cast<const Root::CClassyType*>(type)->GetSize());
    default:
        return 0;
    }
}

void LogLinkError(const Root::CString& text)
{
    MORVA_LOG(Error) << text;
}

CResource* LoadedResource(const ResPtr<CResource>& handle)
{
    CResourceHolder* holder = handle.GetHolder();
    if (holder == nullptr || holder->GetLoader() == nullptr)
        return nullptr;
    holder->SetTimeStamp();
    // Loads only when nothing is resident; the holder is asked again afterwards, so a failed load
    // comes back as null.
    if (holder->GetResource() == nullptr && holder->GetManager() != nullptr)
        holder->GetManager()->LoadResource(holder, true);
    return holder->GetResource();
}

Root::CString LoaderKeyOf(const ResPtr<CResource>& handle)
{
    const CResourceHolder* holder = handle.GetHolder();
    return holder != nullptr && holder->GetLoader() != nullptr ? holder->GetLoader()->GetKeyStr() : Root::CString("[none]");
}
}  // namespace Library::Details
