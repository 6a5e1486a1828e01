#include "Root/Source/Base/CRTTI.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/Containers/CArray.h"

namespace Root
{

bool CRTTI::ms_bInitialized = false;

namespace
{

constexpr size_t kClassBuckets = 509;
constexpr size_t kTypeBuckets = 63;
constexpr float kMaxLoadFactor = 2.0f;

// Sizes the map at its first insertion.
template <class T> void PrepareMap(CRTTI::NameMap<T>& map, size_t buckets)
{
    if (!map.empty())
        return;
    map.max_load_factor(kMaxLoadFactor);
    map.rehash(buckets);
}

template <class T> void RegisterNamed(std::vector<T const*>& list, CRTTI::NameMap<T>& map, T const* type)
{
    list.push_back(type);
    PrepareMap(map, kTypeBuckets);
    map.emplace(CString(type->GetName()), type);
}

// A registered descriptor, else before Init the placeholder of the name, made on first request.
template <class T, class MakePlaceholder>
T const* FindOrPlaceholder(CRTTI::NameMap<T>& map, CRTTI::PlaceholderMap<T>& unresolved, char const* name,
                           MakePlaceholder makePlaceholder)
{
    if (!name)
        return nullptr;
    CString const key(name);
    auto const found = map.find(key);
    if (found != map.end())
        return found->second;
    if (CRTTI::ms_bInitialized)
        return nullptr;
    auto const pending = unresolved.find(key);
    if (pending != unresolved.end())
        return pending->second.get();
    return unresolved.emplace(key, makePlaceholder(name)).first->second.get();
}

CRTTI::ClassMemberPair FindClassMember(CString const& path, bool staticOnly, bool byAlias)
{
    CRTTI::ClassMemberPair const none{nullptr, nullptr};
    std::string const text(path.GetBuffer());
    size_t const separator = text.rfind("::");
    if (separator == std::string::npos)
        return none;
    CClassInfo const* info = CRTTI::GetClassInfo(CString(text.substr(0, separator)));
    if (!info)
        return none;
    char const* memberName = path.GetBuffer() + separator + 2;
    TMember const* member = byAlias ? info->GetMemberByAlias(memberName) : info->GetMember(memberName);
    if (!member || (staticOnly && !member->IsStatic()))
        return none;
    return {info, member};
}

}  // namespace

std::vector<CClassInfo const*>& CRTTI::GetClasses()
{
    static std::vector<CClassInfo const*> s_list;
    return s_list;
}

CRTTI::NameMap<CClassInfo>& CRTTI::GetClassesMap()
{
    static NameMap<CClassInfo> s_map;
    return s_map;
}

std::vector<CEnumInfo const*>& CRTTI::GetEnums()
{
    static std::vector<CEnumInfo const*> s_list;
    return s_list;
}

CRTTI::NameMap<CEnumInfo>& CRTTI::GetEnumsMap()
{
    static NameMap<CEnumInfo> s_map;
    return s_map;
}

std::vector<CPodType const*>& CRTTI::GetPods()
{
    static std::vector<CPodType const*> s_list;
    return s_list;
}

CRTTI::NameMap<CPodType>& CRTTI::GetPodsMap()
{
    static NameMap<CPodType> s_map;
    return s_map;
}

std::vector<CCustomType const*>& CRTTI::GetCustoms()
{
    static std::vector<CCustomType const*> s_list;
    return s_list;
}

CRTTI::NameMap<CCustomType>& CRTTI::GetCustomsMap()
{
    static NameMap<CCustomType> s_map;
    return s_map;
}

std::vector<CInterfaceInfo const*>& CRTTI::GetInterfaces()
{
    static std::vector<CInterfaceInfo const*> s_list;
    return s_list;
}

std::vector<std::unique_ptr<CUnknownType const>>& CRTTI::GetUnknowns()
{
    static std::vector<std::unique_ptr<CUnknownType const>> s_list;
    return s_list;
}

std::set<CTemplateType const*>& CRTTI::GetTemplateSpecializations()
{
    static std::set<CTemplateType const*> s_set;
    return s_set;
}

CRTTI::PlaceholderMap<CEnumInfo>& CRTTI::GetUnresolvedEnumsMap()
{
    static PlaceholderMap<CEnumInfo> s_map;
    return s_map;
}

CRTTI::PlaceholderMap<CPodType>& CRTTI::GetUnresolvedPodsMap()
{
    static PlaceholderMap<CPodType> s_map;
    return s_map;
}

CRTTI::PlaceholderMap<CCustomType>& CRTTI::GetUnresolvedCustomsMap()
{
    static PlaceholderMap<CCustomType> s_map;
    return s_map;
}

std::vector<std::shared_ptr<void const>>& CRTTI::GetOrphanedPlaceholders()
{
    static std::vector<std::shared_ptr<void const>> s_list;
    return s_list;
}

void CRTTI::Register(CClassInfo const* info)
{
    GetClasses().push_back(info);
    PrepareMap(GetClassesMap(), kClassBuckets);
    GetClassesMap()[info->GetClassName()] = info;
}

void CRTTI::Register(CEnumInfo const* info)
{
    RegisterNamed(GetEnums(), GetEnumsMap(), info);
}

void CRTTI::Register(CPodType const* type)
{
    RegisterNamed(GetPods(), GetPodsMap(), type);
}

void CRTTI::Register(CCustomType const* type)
{
    RegisterNamed(GetCustoms(), GetCustomsMap(), type);
}

void CRTTI::Register(CInterfaceInfo const* info)
{
    GetInterfaces().push_back(info);
}

CUnknownType const* CRTTI::Register(uint64_t size)
{
    for (auto const& type : GetUnknowns())
    {
        if (type->GetSize() == size)
            return type.get();
    }
    GetUnknowns().push_back(std::make_unique<CUnknownType>(size));
    return GetUnknowns().back().get();
}

bool CRTTI::RegisterManually(CClassInfo const* info)
{
    if (GetClassesMap().count(info->GetClassName()) != 0)
        return false;
    Register(info);
    return true;
}

void CRTTI::InsertTemplateSpecialization(CTemplateType const* type)
{
    GetTemplateSpecializations().insert(type);
}

CClassInfo const* CRTTI::GetClassInfo(CString const& name)
{
    auto const found = GetClassesMap().find(name);
    return found == GetClassesMap().end() ? nullptr : found->second;
}

CEnumInfo const* CRTTI::GetEnumInfo(char const* name)
{
    return FindOrPlaceholder(GetEnumsMap(), GetUnresolvedEnumsMap(), name,
                             [](char const* text) { return std::make_unique<CEnumInfo>(text, 0); });
}

CPodType const* CRTTI::GetPodType(char const* name)
{
    return FindOrPlaceholder(GetPodsMap(), GetUnresolvedPodsMap(), name,
                             [](char const* text)
                             { return std::make_unique<CPodType>(text, 0, &CClassyType::m_vecDummyMembers); });
}

CCustomType const* CRTTI::GetCustomType(char const* name)
{
    return FindOrPlaceholder(GetCustomsMap(), GetUnresolvedCustomsMap(), name,
                             [](char const* text) { return std::make_unique<CCustomType>(text, 0); });
}

CEnumInfo const* CRTTI::GetEnumInfo(CString const& name)
{
    for (CEnumInfo const* info : GetEnums())
    {
        if (name == info->GetName())
            return info;
    }
    return nullptr;
}

CEnumInfo const* CRTTI::GetEnumInfo(CClassInfo const* owner, char const* name)
{
    if (!owner || !name)
        return nullptr;
    CString qualified(owner->GetClassName());
    qualified += "::";
    qualified += name;
    return GetEnumInfo(qualified);
}

CBaseObject* CRTTI::Create(CString const& name, CClassInfo const* base)
{
    CClassInfo const* info = GetClassInfo(name);
    if (!info || !info->IsDerivedFrom(base))
        return nullptr;
    return info->CreateInstance();
}

CBaseObject* CRTTI::Create(char const* name, CClassInfo const* base)
{
    return Create(CString(name), base);
}

void CRTTI::GetChildren(CArray<CClassInfo const*, CClassInfo const*>& children, CClassInfo const* parent,
                        bool directOnly)
{
    for (CClassInfo const* info : GetClasses())
    {
        if (info == parent)
            continue;
        bool const isChild = directOnly ? info->GetBase() == parent : info->IsDerivedFrom(parent);
        if (!isChild)
            continue;
        int const index = children.GetSize();
        children.SetSize(index + 1);
        children[index] = info;
    }
}

CRTTI::ClassMemberPair CRTTI::GetClassMember(CString const& path, bool staticOnly)
{
    return FindClassMember(path, staticOnly, false);
}

CRTTI::ClassMemberPair CRTTI::GetClassMemberByAlias(CString const& path, bool staticOnly)
{
    return FindClassMember(path, staticOnly, true);
}

TMember const* CRTTI::GetStaticMember(CString const& path)
{
    return GetClassMember(path, true).second;
}

TMember const* CRTTI::GetStaticMemberByAlias(CString const& path)
{
    return GetClassMemberByAlias(path, true).second;
}

}  // namespace Root
