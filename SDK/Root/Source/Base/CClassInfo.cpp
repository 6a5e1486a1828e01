#include "Root/Source/Base/CClassInfo.h"

#include "PAL/System/CLowString.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/TMember.h"

namespace Root
{

CClassInfo::CClassInfo(char const* name, uint64_t size, std::vector<TMember>* members, uint32_t flags,
                       CClassInfo const* base, CreateFunction createInstance, CreateFunction getStaticInstance)
    : CClassyType(DtClass, name, size, members, flags), m_strName(name), m_pBase(base),
      m_pfnCreateInstance(createInstance), m_pfnGetStaticInstance(getStaticInstance)
{
}

bool CClassInfo::IsDerivedFrom(CClassInfo const* base) const
{
    for (CClassInfo const* info = this; info; info = info->m_pBase)
    {
        if (info == base)
            return true;
    }
    return false;
}

void CClassInfo::Register(CClassInfo const* info)
{
    CRTTI::Register(info);
}

void CClassInfo::Register(std::vector<TInterface> const* interfaces)
{
    m_pInterfaces = interfaces;
}

TMember const* CClassInfo::GetMember(CString const& name) const
{
    return FindMember([&](TMember const& member) { return name == member.GetName(); });
}

TMember const* CClassInfo::GetMember(char const* name) const
{
    return FindMember([&](TMember const& member) { return CLowString::StrCmpA(member.GetName(), name) == 0; });
}

TMember const* CClassInfo::GetMemberByAlias(CString const& key) const
{
    return FindMember([&](TMember const& member) { return key == member.GetKey(); });
}

TMember const* CClassInfo::GetMemberByAlias(char const* key) const
{
    return FindMember([&](TMember const& member) { return CLowString::StrCmpA(member.GetKey(), key) == 0; });
}

TInterface const* CClassInfo::GetInterface(CInterfaceInfo const* info) const
{
    return FindInterface([&](TInterface const& entry) { return entry.m_pInfo == info; });
}

bool CClassInfo::ImplementsInterface(CString const& name) const
{
    return FindInterface([&](TInterface const& entry) { return entry.m_pInfo->GetName() == name; }) != nullptr;
}

template <class Predicate> TMember const* CClassInfo::FindMember(Predicate matches) const
{
    for (TMember const& member : GetMembers())
    {
        if (matches(member))
            return &member;
    }
    return nullptr;
}

template <class Predicate> TInterface const* CClassInfo::FindInterface(Predicate matches) const
{
    for (CClassInfo const* cls = this; cls; cls = cls->m_pBase)
    {
        for (size_t i = 0; cls->m_pInterfaces && i < cls->m_pInterfaces->size(); ++i)
        {
            if (matches((*cls->m_pInterfaces)[i]))
                return &(*cls->m_pInterfaces)[i];
        }
    }
    return nullptr;
}

}  // namespace Root
