/*
 * Defines what the declaration macros announced and fills the descriptors before main through the
 * initialisers of the ms_bRegistered flags. A BEGIN macro defines the descriptor and leaves a
 * function body open, the member or constant lines add to it, and the matching END macro closes
 * it, so the three must appear together and in that order. Within one expansion the descriptor and
 * its list are defined ahead of the flag, because the flag's initialiser uses both. Across source
 * files the order is open, so registration code should not read another type's descriptor.
 */
#pragma once

// Registrations of reflected types, used in each type's source file at global scope. They run as static
// initialisers; CRTTI::Init completes them at engine start-up.
//
//   BEGIN_REGISTER_CLASS(Routing::CRoutingSettings, Root::CBaseObject)
//       REGISTER_MEMBER_ALIAS(m_eRouteComputeType, "route_compute_type", Root::MfSer)
//       REGISTER_MEMBER(m_nMaxDetour, Root::MfSer | Root::MfOptional)
//   END_REGISTER_CLASS()
//
//   BEGIN_REGISTER_ENUM(Routing::ERouteComputeType)
//       ENUM_CONST(Fastest)
//       ENUM_CONST(Shortest)
//   END_REGISTER_ENUM()

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumConstTable.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/Base/Serialize/TypeSerializer.h"

#include <cstddef>
#include <type_traits>

namespace Root
{

namespace Details
{

// Backs the CreateInstance of each registered class. The object comes from plain new and is handed
// over as a raw pointer; a null result means the class cannot be created this way, so callers have
// to check for it.
template <class T> CBaseObject* CreateDefault()
{
    // The trait judges access from outside the class, so a private or protected default
    // constructor also leads to nullptr. With if constexpr the new expression is dropped for such
    // classes and they still compile.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        return new T();
    else
        return nullptr;
}

// Runs during static initialisation, called from the initialiser of ms_bRegistered. The return
// value only gives that flag something to hold.
template <class T> bool RegisterClass()
{
    // The descriptor enters the registry before its member list is filled, so code reached from
    // Register cannot count on finding members yet.
    CClassInfo::Register(&T::m_ClassInfo);
    CClassInfoRegistrationClass<T>::BuildVecMembers();
    return true;
}

}  // namespace Details

// The interfaces a class implements, built once for its descriptor.
template <class T, class... Interfaces> class CInterfaceInfoRegistrationImplementationClass
{
public:
    // Building the list calls GetInfo on each listed interface, which also registers any interface
    // not seen before. The vector is a function static, so the returned pointer stays valid after
    // the call and later calls return the same one.
    static std::vector<TInterface> const* GetInterfaces()
    {
        static std::vector<TInterface> const s_interfaces{
            TInterface{Interfaces::GetInfo(), [](CBaseObject* object) -> void* {
                           // Two casts are needed: the first goes down from CBaseObject to T, the
                           // second up to the interface, moving the pointer to that base's place
                           // within the object. The object must really be a T, and the void
                           // pointer must be cast back to exactly this interface type.
                           return static_cast<Interfaces*>(static_cast<T*>(object));
                       }}...};
        return &s_interfaces;
    }
};

}  // namespace Root

// offsetof of members of classes that are not standard-layout: supported by both compilers for classes
// without virtual bases.
#define MORVA_RTTI_OFFSETS_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define MORVA_RTTI_OFFSETS_END _Pragma("GCC diagnostic pop")

// The usual form: flag word 0 and nullptr as INSTANCE, so GetStaticInstance returns null for the
// class.
#define BEGIN_REGISTER_CLASS(T, BASE) BEGIN_REGISTER_CLASS_FLAGS(T, BASE, 0)

// FLAGS: the descriptor's flag word (1 for the skin style classes).
#define BEGIN_REGISTER_CLASS_FLAGS(T, BASE, FLAGS) BEGIN_REGISTER_CLASS_FULL(T, BASE, FLAGS, nullptr)

// A class with one shared instance: INSTANCE is the expression that GetStaticInstance returns.
#define BEGIN_REGISTER_SINGLETON_CLASS(T, BASE, INSTANCE) BEGIN_REGISTER_CLASS_FULL(T, BASE, 0, INSTANCE)

// Order matters here. The empty braces make the m_vecMembers line a definition; without an
// initialiser an explicit specialisation of a static member is only a declaration. BuildVecMembers
// is declared early because RegisterClass calls it before its body appears. BASE is passed by
// address, as its descriptor may live in another source file and not be constructed yet. The body
// stays open, and the member macros rely on the names TOwner and members inside it.
#define BEGIN_REGISTER_CLASS_FULL(T, BASE, FLAGS, INSTANCE)                                                            \
    template <> std::vector<Root::TMember> Root::CClassInfoRegistrationClass<T>::m_vecMembers{};                       \
    template <> void Root::CClassInfoRegistrationClass<T>::BuildVecMembers();                                          \
    bool T::ms_bDebugging = false;                                                                                     \
    Root::CClassInfo T::m_ClassInfo(#T, sizeof(T), &Root::CClassInfoRegistrationClass<T>::m_vecMembers, FLAGS,         \
                                    &BASE::m_ClassInfo, &T::CreateInstance, &T::GetStaticInstance);                    \
    Root::CBaseObject* T::CreateInstance()                                                                             \
    {                                                                                                                  \
        return Root::Details::CreateDefault<T>();                                                                      \
    }                                                                                                                  \
    Root::CBaseObject* T::GetStaticInstance()                                                                          \
    {                                                                                                                  \
        return INSTANCE;                                                                                               \
    }                                                                                                                  \
    bool T::Debugging() const                                                                                          \
    {                                                                                                                  \
        return ms_bDebugging;                                                                                          \
    }                                                                                                                  \
    Root::CClassInfo const* T::GetClassInfo() const                                                                    \
    {                                                                                                                  \
        return &m_ClassInfo;                                                                                           \
    }                                                                                                                  \
    template <> bool const Root::CClassInfoRegistrationClass<T>::ms_bRegistered = Root::Details::RegisterClass<T>();   \
    template <> void Root::CClassInfoRegistrationClass<T>::BuildVecMembers()                                           \
    {                                                                                                                  \
        using TOwner = T;                                                                                              \
        std::vector<Root::TMember>& members = m_vecMembers;                                                            \
        MORVA_RTTI_OFFSETS_BEGIN

// Adds the class's own ms_bDebugging switch after the listed members, with no member flag set.
// Even a class that lists no members therefore passes one to the registrar.
#define END_REGISTER_CLASS()                                                                                           \
    REGISTER_STATIC_MEMBER(ms_bDebugging, 0)                                                                           \
    MORVA_RTTI_OFFSETS_END                                                                                             \
    }

// Inside a class registration: the interfaces the class implements.
#define REGISTER_INTERFACES(...)                                                                                       \
    TOwner::m_ClassInfo.Register(                                                                                      \
        Root::CInterfaceInfoRegistrationImplementationClass<TOwner, __VA_ARGS__>::GetInterfaces());

// Plain records have no base, flag word or factory, only name, size and members. The descriptor
// takes just the address of the vector defined after it; filling waits for ms_bRegistered, which
// comes third. No template<> is written, since these are members of the specialisation that
// DECLARE_POD already declared.
#define BEGIN_REGISTER_POD(T)                                                                                          \
    Root::CPodType Root::CPodRegistration<T>::m_podType(#T, sizeof(T), &Root::CPodRegistration<T>::m_vecMembers);      \
    std::vector<Root::TMember> Root::CPodRegistration<T>::m_vecMembers{};                                              \
    bool const Root::CPodRegistration<T>::ms_bRegistered =                                                             \
        (Root::CPodType::Register(&m_podType), BuildVecMembers(), true);                                               \
    void Root::CPodRegistration<T>::BuildVecMembers()                                                                  \
    {                                                                                                                  \
        using TOwner = T;                                                                                              \
        std::vector<Root::TMember>& members = m_vecMembers;                                                            \
        MORVA_RTTI_OFFSETS_BEGIN

// Unlike the class version it adds no entry of its own, so a record without member lines keeps an
// empty list.
#define END_REGISTER_POD()                                                                                             \
    MORVA_RTTI_OFFSETS_END                                                                                             \
    }

// Members of a class or POD registration, in declaration order. ALIAS is the serialized key or nullptr;
// FLAGS a sum of Root::EMemberFlag.
#define REGISTER_MEMBER_FULL(NAME, ALIAS, FLAGS, MASK_NAME)                                                            \
    Root::Details::CMemberRegistrar::Add<decltype(TOwner::NAME)>(members, #NAME, ALIAS, FLAGS, false,                  \
                                                                 offsetof(TOwner, NAME), MASK_NAME);
// Passes the field's C++ name and no alias, so renaming the field changes the only name the
// registrar receives.
#define REGISTER_MEMBER(NAME, FLAGS) REGISTER_MEMBER_FULL(NAME, nullptr, FLAGS, nullptr)
// The alias is independent of the field name: m_eRouteComputeType can be renamed in the code while
// "route_compute_type" stays as it is.
#define REGISTER_MEMBER_ALIAS(NAME, ALIAS, FLAGS) REGISTER_MEMBER_FULL(NAME, ALIAS, FLAGS, nullptr)
// An unsigned member holding a set of ENUM's flags, written as their names joined by ";".
#define REGISTER_MEMBER_MASK(NAME, ALIAS, FLAGS, ENUM)                                                                 \
    REGISTER_MEMBER_FULL(NAME, ALIAS, FLAGS, Root::CEnumRegistration<ENUM>::GetName())
// For a static member the position argument carries the variable's address instead of an offset,
// and the argument before it is true to mark this. Code using the entry must test that mark before
// adding the position to an object's address.
#define REGISTER_STATIC_MEMBER_ALIAS(NAME, ALIAS, FLAGS)                                                               \
    Root::Details::CMemberRegistrar::Add<decltype(TOwner::NAME)>(members, #NAME, ALIAS, FLAGS, true,                   \
                                                                 Root::Details::AddressOf(&TOwner::NAME), nullptr);
// Takes static members without an alias; END_REGISTER_CLASS uses it for ms_bDebugging.
#define REGISTER_STATIC_MEMBER(NAME, FLAGS) REGISTER_STATIC_MEMBER_ALIAS(NAME, nullptr, FLAGS)

// Ends in the middle of a braced list, so only ENUM_CONST rows may follow until END_REGISTER_ENUM.
// The table is static, which keeps the constants alive after Register returns.
#define BEGIN_REGISTER_ENUM(E)                                                                                         \
    Root::CEnumInfo Root::CEnumRegistration<E>::m_enumInfo(#E, sizeof(E));                                             \
    bool const Root::CEnumRegistration<E>::ms_bRegistered = (Root::CEnumRegistration<E>::Register(), true);            \
    void Root::CEnumRegistration<E>::Register()                                                                        \
    {                                                                                                                  \
        using TEnum = E;                                                                                               \
        static Root::Details::CEnumConstTable const s_table(#E, {

// The same for an enumeration whose constants are named after the class that owns it ("Library::C3DTypes::PfRGB565"
// for Library::C3DTypes::EPixelFormat), SCOPE being that class's name.
#define BEGIN_REGISTER_ENUM_IN_SCOPE(E, SCOPE)                                                                         \
    Root::CEnumInfo Root::CEnumRegistration<E>::m_enumInfo(#E, sizeof(E));                                             \
    bool const Root::CEnumRegistration<E>::ms_bRegistered = (Root::CEnumRegistration<E>::Register(), true);            \
    void Root::CEnumRegistration<E>::Register()                                                                        \
    {                                                                                                                  \
        using TEnum = E;                                                                                               \
        static Root::Details::CEnumConstTable const s_table(SCOPE, {

// Naming the constant through TEnum works for scoped and unscoped enums alike. Values are widened
// to 64 bits with their sign: -1 stays -1, and an unsigned 32-bit 0xFFFFFFFF becomes 4294967295.
#define ENUM_CONST(C) {#C, static_cast<int64_t>(TEnum::C)},

// The constants are set before the descriptor is registered, so the registry receives an enum that
// is already filled. Classes go the other way round.
#define END_REGISTER_ENUM()                                                                                            \
    });                                                                                                                \
    m_enumInfo.SetConsts(s_table.GetConsts(), s_table.GetCount());                                                     \
    Root::CEnumInfo::Register(&m_enumInfo);                                                                            \
    }

// Needs no BEGIN and END pair because a custom type has no member list; the descriptor gets only
// name and size. DECLARE_CUSTOM_TYPE for the same type must be visible first.
#define IMPLEMENT_CUSTOM_TYPE(T)                                                                                       \
    Root::CCustomType Root::CCustomRegistration<T>::m_customType(#T, sizeof(T));                                       \
    bool const Root::CCustomRegistration<T>::ms_bRegistered = (Root::CCustomType::Register(&m_customType), true);
