#pragma once

#include "Root/Source/Base/CType.h"

#include <vector>

namespace Root
{

class TMember;

// Head shared by classes, POD records and container templates: size and the registered members.
class CClassyType : public CType
{
public:
    constexpr CClassyType(EType kind, char const* name, uint64_t size, std::vector<TMember>* members, uint32_t flags)
        : CType(kind, name), m_nSize(size), m_pMembers(members), m_nFlags(flags)
    {
    }

    uint64_t GetSize() const { return m_nSize; }
    // Never null: descriptors without members share m_vecDummyMembers.
    std::vector<TMember> const& GetMembers() const { return *m_pMembers; }
    // For the registry's Init, which completes the member records in place.
    std::vector<TMember>& GetMutableMembers() const { return *m_pMembers; }
    // Carried for the skin framework (1 on its style classes); the registry does not read it.
    uint32_t GetFlags() const { return m_nFlags; }

    static std::vector<TMember> m_vecDummyMembers;

protected:
    ~CClassyType() = default;
    void SetMembers(std::vector<TMember>* members) { m_pMembers = members; }

private:
    uint64_t m_nSize;
    std::vector<TMember>* m_pMembers;
    uint32_t m_nFlags;
};

// A plain structure described member by member: no base, no factory, no virtual operations.
class CPodType : public CClassyType
{
public:
    constexpr CPodType(char const* name, uint64_t size, std::vector<TMember>* members)
        : CClassyType(DtPod, name, size, members, 0)
    {
    }

    static void Register(CPodType const* type);
};

// One instantiation of a container template; its single member "value" describes the element.
class CTemplateType : public CClassyType
{
public:
    CTemplateType(char const* name, uint64_t size);
    CTemplateType(CTemplateType const&) = delete;
    CTemplateType& operator=(CTemplateType const&) = delete;

    void SetElement(TMember const& element);

private:
    std::vector<TMember> m_vecOwnMembers;
};

}  // namespace Root
