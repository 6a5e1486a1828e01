/*
 * Gives classes, enums and interfaces the static descriptors and hooks through which the registry
 * finds them. The class and enum macros mostly declare: descriptors, member list and registration
 * flag get their definitions from the registration macros in one source file, and initialising the
 * flag there performs the registration. Interfaces work differently, since their descriptor is
 * built in place inside GetInfo and registered the first time that function runs.
 */
#pragma once

// Declarations that make a type known to the class registry; used in the type's own header. The matching
// registrations (RTTIRegistration.h) go into the type's source file.
//
//   class CRoutingSettings : public Root::CBaseObject
//   {
//       DECLARE_CLASS(Routing::CRoutingSettings)
//   public:
//       ERouteComputeType m_eRouteComputeType;
//   };
//   DECLARE_ENUM(Routing::ERouteComputeType)   // at global scope, fully qualified
//
// A reflected class names Root::CBaseObject, or another reflected class, as its first base: member offsets
// are taken from the start of the object.

#include "Root/Source/Base/CInterfaceInfo.h"
#include "Root/Source/Base/RTTIDeclareValue.h"

#include <vector>

namespace Root
{

// Forward declarations suffice for types that the macros use as pointers or as declared static
// members. CInterfaceInfo needs its full header, because DECLARE_INTERFACE constructs one inside
// GetInfo.
class CBaseObject;
class CClassInfo;
class CEnumInfo;
class CInterfaceInfo;
class TMember;

// Holds the member list of one reflected class. The primary template defines none of its members;
// BEGIN_REGISTER_CLASS_FULL supplies them as explicit specialisations. DECLARE_CLASS makes it a
// friend, so BuildVecMembers can take offsets of private fields.
template <class T> class CClassInfoRegistrationClass
{
public:
    // The class descriptor is given the address of this vector before it is filled, so
    // BuildVecMembers has to add to this same object.
    static std::vector<TMember> m_vecMembers;
    static void BuildVecMembers();

private:
    // Exists for its initialiser, which runs RegisterClass. Being explicitly specialised, it is
    // initialised without being read; a generic definition would be instantiated only on use.
    static bool const ms_bRegistered;
};

// Specialised by DECLARE_ENUM.
template <class E> struct CEnumRegistration
{
    // Lets templates test at compile time whether an enum is reflected. DECLARE_ENUM must be seen
    // before the first use of CEnumRegistration<E>, since a specialisation may not follow an
    // implicit instantiation.
    static constexpr bool IsRegistered = false;
};

}  // namespace Root

// Inside the class body; leaves the access at private.
#define DECLARE_CLASS(T)                                                                                               \
    friend class Root::CClassInfoRegistrationClass<T>;                                                                 \
                                                                                                                       \
public:                                                                                                                \
    static Root::CClassInfo m_ClassInfo;                                                                               \
    static bool ms_bDebugging;                                                                                         \
    static Root::CBaseObject* CreateInstance();                                                                        \
    static Root::CBaseObject* GetStaticInstance();                                                                     \
    bool Debugging() const override;                                                                                   \
    Root::CClassInfo const* GetClassInfo() const override;                                                             \
                                                                                                                       \
private:

// Opens namespace Root itself, so a use inside another namespace would declare a nested Root
// instead. The name is the argument as spelled: DECLARE_ENUM(Routing::ERouteComputeType) makes
// GetName return "Routing::ERouteComputeType". Use the same spelling in the registration, which
// turns its own argument into the descriptor's name.
#define DECLARE_ENUM(E)                                                                                                \
    namespace Root                                                                                                     \
    {                                                                                                                  \
    template <> struct CEnumRegistration<E>                                                                            \
    {                                                                                                                  \
        static constexpr bool IsRegistered = true;                                                                     \
        static constexpr char const* GetName() { return #E; }                                                          \
        static CEnumInfo m_enumInfo;                                                                                   \
        static void Register();                                                                                        \
                                                                                                                       \
    private:                                                                                                           \
        static bool const ms_bRegistered;                                                                              \
    };                                                                                                                 \
    }

// Inside an interface's body: its descriptor, registered on the first call.
#define DECLARE_INTERFACE(I)                                                                                           \
public:                                                                                                                \
    static Root::CInterfaceInfo const* GetInfo()                                                                       \
    {                                                                                                                  \
        static Root::CInterfaceInfo const s_info(#I);                                                                  \
        static bool const s_registered = (Root::CInterfaceInfo::Register(&s_info), true);                              \
        (void)s_registered;                                                                                            \
        return &s_info;                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
private:
