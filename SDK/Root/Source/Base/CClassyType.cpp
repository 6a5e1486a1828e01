#include "Root/Source/Base/CClassyType.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/TMember.h"

namespace Root
{

std::vector<TMember> CClassyType::m_vecDummyMembers;

void CPodType::Register(CPodType const* type)
{
    CRTTI::Register(type);
}

CTemplateType::CTemplateType(char const* name, uint64_t size) : CClassyType(DtTemplate, name, size, &m_vecOwnMembers, 0)
{
}

void CTemplateType::SetElement(TMember const& element)
{
    m_vecOwnMembers.assign(1, element);
}

}  // namespace Root
