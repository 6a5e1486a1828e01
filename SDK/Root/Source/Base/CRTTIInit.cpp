/*
 * Completes the type registry once the static registrations have run. Init logs the names that
 * were requested but not registered, then swaps placeholder descriptors for registered ones in the
 * members of POD types, template specializations and classes, and only afterwards lets go of the
 * placeholder maps. Member keys and base type sizes are checked last. The steps share the
 * registry's unresolved and registered maps, so their order matters: a placeholder must outlive
 * the last member that is still to be switched away from it.
 */
#include "Root/Source/Base/CBaseType.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/Debug/CDebug.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace Root
{

namespace
{

// Changes nothing, only logs. It has to run before ReleaseUnresolved, which empties the map read
// here.
template <class T>
void ReportUnresolved(CRTTI::PlaceholderMap<T> const& unresolved, CRTTI::NameMap<T> const& registered,
                      char const* format)
{
    for (auto const& [name, placeholder] : unresolved)
    {
        if (registered.count(name) == 0)
            CDebug::OutputPrint(format, name.GetBuffer());
    }
}

// A placeholder whose name has been registered meanwhile is freed; the others stay, members use them.
template <class T> void ReleaseUnresolved(CRTTI::PlaceholderMap<T>& unresolved, CRTTI::NameMap<T> const& registered)
{
    for (auto& [name, placeholder] : unresolved)
    {
        // The shared_ptr<void const> takes over the deleter of the unique_ptr, so the placeholder
        // is still destroyed as a T although its type is no longer visible.
        if (registered.count(name) == 0)
            CRTTI::GetOrphanedPlaceholders().emplace_back(std::move(placeholder));
    }
    // Entries moved out above hold null by now, so this destroys just the placeholders that have a
    // registered replacement.
    unresolved.clear();
}

// The registered descriptor for a member still typed with a placeholder of this kind.
template <class T>
void Resolve(TMember& member, CType::EType kind, CRTTI::PlaceholderMap<T> const& unresolved,
             CRTTI::NameMap<T> const& registered)
{
    CType const* type = member.GetType();
    if (!type || type->GetKind() != kind)
        return;
    CString const name(type->GetName());
    auto const found = registered.find(name);
    // The name must have been handed out as a placeholder and also have a registration; otherwise
    // the member keeps the descriptor it has.
    if (unresolved.count(name) != 0 && found != registered.end())
        member.SetType(found->second);
}

void UpdateMembers(CClassyType const& type)
{
    for (TMember& member : type.GetMutableMembers())
        CRTTI::UpdateMember(member);
}

void CheckUniqueKeys(CClassyType const& type, char const* format)
{
    std::unordered_set<std::string> keys;
    for (TMember const& member : type.GetMembers())
    {
        // The set holds std::string, so keys are compared by their text, not by pointer. With the
        // keys a, b, a the third insert reports false and the exception names a.
        if (keys.insert(member.GetKey()).second)
            continue;
        char message[512];
        std::snprintf(message, sizeof(message), format, type.GetName(), member.GetKey());
        throw std::invalid_argument(message);
    }
}

}  // namespace

bool CRTTI::Init()
{
    if (ms_bInitialized)
        return true;

    // A type that a member names but no registration defines: the messages are the engine's fixed diagnostics,
    // which developers search their logs for; start-up goes on without the type.
    ReportUnresolved(
        GetUnresolvedEnumsMap(), GetEnumsMap(),
        "RTTI error: enum type '%s' is not registered, did you use DECLARE_ENUM/BEGIN_REGISTER_ENUM macro? "
        "or it was removed by linker!!!\r\n");
    ReportUnresolved(GetUnresolvedPodsMap(), GetPodsMap(),
                     "RTTI error: pod type '%s' is not registered, did you use DECLARE_POD/BEGIN_REGISTER_POD macro? "
                     "or it was removed by linker!!!\r\n");
    ReportUnresolved(GetUnresolvedCustomsMap(), GetCustomsMap(),
                     "RTTI error: custom type '%s' is not registered, did you use "
                     "DECLARE_CUSTOM_TYPE/IMPLEMENT_CUSTOM_TYPE macro? or it was removed by linker!!!\r\n");

    for (CPodType const* pod : GetPods())
        UpdateMembers(*pod);
    // The element member of a container lives in its template descriptor, not in the class that
    // uses the container, so it needs a pass of its own.
    for (CTemplateType const* specialization : GetTemplateSpecializations())
        UpdateMembers(*specialization);
    for (CClassInfo const* info : GetClasses())
        UpdateMembers(*info);

    // Must follow the three loops above: Resolve reads the type name out of the very placeholder
    // that is freed here.
    ReleaseUnresolved(GetUnresolvedEnumsMap(), GetEnumsMap());
    ReleaseUnresolved(GetUnresolvedPodsMap(), GetPodsMap());
    ReleaseUnresolved(GetUnresolvedCustomsMap(), GetCustomsMap());

    for (CClassInfo const* info : GetClasses())
        CheckUniqueKeys(*info, "Class '%s' contains more members with same alias '%s'.");
    for (CPodType const* pod : GetPods())
        CheckUniqueKeys(*pod, "Pod '%s' contains more members with same alias '%s'.");

    // The result is not used: a size mismatch is logged and start-up goes on.
    CheckBaseTypesSizes();
    // Set last, so a duplicate key that throws above leaves the registry marked as not
    // initialised.
    ms_bInitialized = true;
    return true;
}

void CRTTI::UpdateMember(TMember& member)
{
    // Each call handles one kind of descriptor, so at most one of the three changes the member.
    Resolve(member, CType::DtEnum, GetUnresolvedEnumsMap(), GetEnumsMap());
    Resolve(member, CType::DtCustom, GetUnresolvedCustomsMap(), GetCustomsMap());
    Resolve(member, CType::DtPod, GetUnresolvedPodsMap(), GetPodsMap());
    // The mask enumeration is known by name until here and is looked up independently of the
    // member's own type.
    if (member.GetEnumMaskName())
        member.SetEnumMask(GetEnumInfo(member.GetEnumMaskName()));
}

void CRTTI::Clear()
{
    // Members refer to these descriptors by plain pointer, so the type of such a member must not
    // be read afterwards.
    GetUnknowns().clear();
}

bool CRTTI::CheckBaseTypesSizes()
{
    // The descriptors' sizes are those of the host's types, so members are read with the right width.
    static constexpr struct
    {
        CBaseType::EType m_eCode;
        uint64_t m_nHostSize;
    } s_expected[] = {
        {CBaseType::BtBool, sizeof(bool)},       {CBaseType::BtInt8, sizeof(int8_t)},
        {CBaseType::BtInt16, sizeof(int16_t)},   {CBaseType::BtInt32, sizeof(int32_t)},
        {CBaseType::BtInt64, sizeof(int64_t)},   {CBaseType::BtUInt8, sizeof(uint8_t)},
        {CBaseType::BtUInt16, sizeof(uint16_t)}, {CBaseType::BtUInt32, sizeof(uint32_t)},
        {CBaseType::BtUInt64, sizeof(uint64_t)}, {CBaseType::BtFloat, sizeof(float)},
        {CBaseType::BtDouble, sizeof(double)},
    };
    bool consistent = true;
    for (auto const& expected : s_expected)
    {
        CBaseType const* type = CBaseType::GetType(expected.m_eCode);
        if (type->GetSize() == expected.m_nHostSize)
            continue;
        // %d takes an int, so the 64-bit sizes are narrowed before they enter the variadic call.
        CDebug::OutputPrint("RTTI error: base type '%s' has %d bytes, the host %d\r\n", type->GetName(),
                            static_cast<int>(type->GetSize()), static_cast<int>(expected.m_nHostSize));
        // The loop carries on, so one run logs each type that differs.
        consistent = false;
    }
    return consistent;
}

}  // namespace Root
