#pragma once

#include "Root/Source/Base/CClassyType.h"
#include "Root/Source/Base/CInterfaceInfo.h"
#include "Root/Source/String/CString.h"

namespace Root
{

class CBaseObject;

// Descriptor of a reflected class: its members, its direct base and its factory.
class CClassInfo : public CClassyType
{
public:
    using CreateFunction = CBaseObject* (*)();

    CClassInfo(char const* name, uint64_t size, std::vector<TMember>* members, uint32_t flags, CClassInfo const* base,
               CreateFunction createInstance, CreateFunction getStaticInstance);
    CClassInfo(CClassInfo const&) = delete;
    CClassInfo& operator=(CClassInfo const&) = delete;

    CString const& GetClassName() const { return m_strName; }
    CClassInfo const* GetBase() const { return m_pBase; }
    // Null for abstract classes.
    CBaseObject* CreateInstance() const { return m_pfnCreateInstance ? m_pfnCreateInstance() : nullptr; }
    CBaseObject* GetStaticInstance() const { return m_pfnGetStaticInstance ? m_pfnGetStaticInstance() : nullptr; }
    bool HasFactory() const { return m_pfnCreateInstance != nullptr; }
    // True when this class is base or one of its bases (a class derives from itself).
    bool IsDerivedFrom(CClassInfo const* base) const;

    static void Register(CClassInfo const* info);
    void Register(std::vector<TInterface> const* interfaces);

    // Members of this class only, not of its bases.
    TMember const* GetMember(CString const& name) const;
    TMember const* GetMember(char const* name) const;
    // By serialized key: the alias, or the name when there is none.
    TMember const* GetMemberByAlias(CString const& key) const;
    TMember const* GetMemberByAlias(char const* key) const;

    // Walks this class, then its bases.
    TInterface const* GetInterface(CInterfaceInfo const* info) const;
    bool ImplementsInterface(CString const& name) const;

private:
    template <class Predicate> TMember const* FindMember(Predicate matches) const;
    template <class Predicate> TInterface const* FindInterface(Predicate matches) const;

    CString m_strName;
    CClassInfo const* m_pBase;
    CreateFunction m_pfnCreateInstance;
    CreateFunction m_pfnGetStaticInstance;
    std::vector<TInterface> const* m_pInterfaces = nullptr;
};

}  // namespace Root
