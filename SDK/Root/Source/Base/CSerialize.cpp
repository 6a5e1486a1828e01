/*
 * Holds the state shared by serializers and the default rule for which members take part.
 * IsSerializable and the two InspectSerializableMembers overloads call each other, descending
 * through nested classes and POD types until a member passes the filter.
 */
#include "Root/Source/Base/CSerialize.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CFilePath.h"

namespace Root
{

// Starts without a mode and with type checking on; SetMode chooses the direction later.
CSerialize::CSerialize(uint32_t memberFilter) : CSerialize(ModeNone, memberFilter, true) {}

CSerialize::CSerialize(EMode mode, uint32_t memberFilter, bool typeCheck)
    : m_eMode(mode), m_nMemberFilter(memberFilter), m_bTypeCheck(typeCheck)
{
}

void CSerialize::Close()
{
    m_eMode = ModeNone;
}

void CSerialize::SetMode(EMode mode)
{
    m_eMode = mode;
}

bool CSerialize::Flush()
{
    return true;
}

bool CSerialize::IsSerializable(TMember const& member) const
{
    CType const* type = member.GetType();
    // A pointer is not the object it points to: a class that points to itself would never end the walk.
    if (type && !member.IsPointer())
    {
        // A member declared as plain CBaseObject is turned down. Other classes are judged by their
        // contents alone, so the member's own static and MfSer flags play no part.
        if (type->GetKind() == CType::DtClass)
            return type != &CBaseObject::m_ClassInfo &&
                   InspectSerializableMembers(static_cast<CClassInfo const*>(type));
        if (type->GetKind() == CType::DtPod)
            return InspectSerializableMembers(static_cast<CPodType const*>(type)->GetMembers());
    }
    // Tested before MfSer: with only FilterSerializable set, a static member is left out even if
    // it carries that flag.
    if (member.IsStatic())
        return (m_nMemberFilter & FilterStatic) != 0;
    return (m_nMemberFilter & FilterSerializable) != 0 && member.HasFlag(MfSer);
}

bool CSerialize::InspectSerializableMembers(std::vector<TMember> const& members) const
{
    for (TMember const& member : members)
    {
        if (IsSerializable(member))
            return true;
    }
    return false;
}

bool CSerialize::InspectSerializableMembers(CClassInfo const* info) const
{
    // A null info skips the loop and yields false.
    for (; info && info != &CBaseObject::m_ClassInfo; info = info->GetBase())
    {
        if (InspectSerializableMembers(info->GetMembers()))
            return true;
    }
    return false;
}

}  // namespace Root

BEGIN_REGISTER_CLASS(Root::CSerialize, Root::CBaseObject)
END_REGISTER_CLASS()

IMPLEMENT_CUSTOM_TYPE(std::string)
IMPLEMENT_CUSTOM_TYPE(Root::CFilePath)
IMPLEMENT_CUSTOM_TYPE(Root::CString)
