#include "Root/Source/Base/CBaseObject.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CSerialize.h"

namespace Root
{

bool CBaseObject::ms_bDebugging = false;
CClassInfo CBaseObject::m_ClassInfo("Root::CBaseObject", sizeof(CBaseObject), &CClassyType::m_vecDummyMembers, 0,
                                    nullptr, nullptr, nullptr);

namespace
{

[[maybe_unused]] bool const s_bRegistered = (CClassInfo::Register(&CBaseObject::m_ClassInfo), true);

}  // namespace

bool CBaseObject::Debugging() const
{
    return ms_bDebugging;
}

CClassInfo const* CBaseObject::GetClassInfo() const
{
    return &m_ClassInfo;
}

bool CBaseObject::Serialize(CSerialize& serializer)
{
    return serializer.Serialize(*this);
}

bool CBaseObject::PreSerialize() const
{
    return true;
}

bool CBaseObject::PostSerialize() const
{
    return true;
}

bool CBaseObject::PreDeserialize()
{
    return true;
}

bool CBaseObject::PostDeserialize()
{
    return true;
}

void CBaseObject::CopyFrom(CBaseObject const& /*other*/) {}

}  // namespace Root
