#pragma once

#include "Root/Source/Base/CStringhHash.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Root
{

template <class TYPE, class ARG_TYPE> class CArray;
class CClassInfo;
class CCustomType;
class CEnumInfo;
class CInterfaceInfo;
class CPodType;
class CTemplateType;
class CUnknownType;
class CBaseObject;
class TMember;

// The process-wide type registry. Filled by the registration macros during static initialisation,
// completed by Init at engine start-up, then only read. Nothing here locks: registration and Init run
// before other engine threads exist.
//
//   Root::CRTTI::Init();
//   CBaseObject* renderer = Root::CRTTI::Create("Map::CGlRenderer", &Map::CRenderer::m_ClassInfo);
class CRTTI
{
public:
    CRTTI() = delete;

    template <class T> using NameMap = std::unordered_map<CString, T const*, CStringhHash>;
    // Placeholders are owned by the registry until Init frees or keeps them.
    template <class T> using PlaceholderMap = std::unordered_map<CString, std::unique_ptr<T const>, CStringhHash>;
    using ClassMemberPair = std::pair<CClassInfo const*, TMember const*>;

    // A second class under one name takes over the map entry; both stay in the list.
    static void Register(CClassInfo const* info);
    // The first enumeration, POD or custom type under a name keeps the map entry.
    static void Register(CEnumInfo const* info);
    static void Register(CPodType const* type);
    static void Register(CCustomType const* type);
    static void Register(CInterfaceInfo const* info);
    // The unknown-type descriptor of a size, made on first request.
    static CUnknownType const* Register(uint64_t size);
    // False when a class of that name is registered already.
    static bool RegisterManually(CClassInfo const* info);
    static void InsertTemplateSpecialization(CTemplateType const* type);

    static CClassInfo const* GetClassInfo(CString const& name);
    // Before Init an unregistered name yields a placeholder of the right kind (the same one on every call),
    // which Init replaces in the members that use it; after Init it yields null.
    static CEnumInfo const* GetEnumInfo(char const* name);
    static CPodType const* GetPodType(char const* name);
    static CCustomType const* GetCustomType(char const* name);
    static CEnumInfo const* GetEnumInfo(CString const& name);
    // An enumeration declared inside a class: "<class name>::<name>".
    static CEnumInfo const* GetEnumInfo(CClassInfo const* owner, char const* name);

    // A new object of the named class, or null when the class is unknown, not derived from base, or abstract.
    static CBaseObject* Create(CString const& name, CClassInfo const* base);
    static CBaseObject* Create(char const* name, CClassInfo const* base);
    static void GetChildren(CArray<CClassInfo const*, CClassInfo const*>& children, CClassInfo const* parent,
                            bool directOnly);

    // "<class name>::<member name or key>"; the pair of nulls when either part is not found.
    static ClassMemberPair GetClassMember(CString const& path, bool staticOnly);
    static ClassMemberPair GetClassMemberByAlias(CString const& path, bool staticOnly);
    static TMember const* GetStaticMember(CString const& path);
    static TMember const* GetStaticMemberByAlias(CString const& path);

    // Resolves placeholders, reports registrations that never came and checks that no descriptor uses a
    // serialized key twice (std::invalid_argument). Runs once; later calls return true.
    static bool Init();
    static void UpdateMember(TMember& member);
    // Engine shutdown: frees the unknown-type descriptors.
    static void Clear();
    static bool CheckBaseTypesSizes();

    static void PrintClassInfo(CClassInfo const* info, bool withBases);
    static void PrintMembers(std::vector<TMember> const& members);
    static void PrintEnumInfo(CEnumInfo const* info);
    static void PrintPodType(CPodType const* type);
    static void PrintCustomType(CCustomType const* type);
    static void PrintClassHierarchy();

    static std::vector<CClassInfo const*>& GetClasses();
    static NameMap<CClassInfo>& GetClassesMap();
    static std::vector<CEnumInfo const*>& GetEnums();
    static NameMap<CEnumInfo>& GetEnumsMap();
    static std::vector<CPodType const*>& GetPods();
    static NameMap<CPodType>& GetPodsMap();
    static std::vector<CCustomType const*>& GetCustoms();
    static NameMap<CCustomType>& GetCustomsMap();
    static std::vector<CInterfaceInfo const*>& GetInterfaces();
    static std::vector<std::unique_ptr<CUnknownType const>>& GetUnknowns();
    static std::set<CTemplateType const*>& GetTemplateSpecializations();
    static PlaceholderMap<CEnumInfo>& GetUnresolvedEnumsMap();
    static PlaceholderMap<CPodType>& GetUnresolvedPodsMap();
    static PlaceholderMap<CCustomType>& GetUnresolvedCustomsMap();
    // Placeholders whose names were never registered; members still point at them.
    static std::vector<std::shared_ptr<void const>>& GetOrphanedPlaceholders();

    // False until Init completes.
    static bool ms_bInitialized;
};

}  // namespace Root
