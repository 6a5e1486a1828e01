#include "Root/Source/Base/CMemberSnapshot.h"

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

namespace Root
{

// Member offsets count from the start of the complete object.
CMemberSnapshot::CMemberSnapshot(CBaseObject const& object)
{
    void const* const start = dynamic_cast<void const*>(&object);
    for (CClassInfo const* info = object.GetClassInfo(); info; info = info->GetBase())
    {
        for (TMember const& member : info->GetMembers())
        {
            if (!member.HasFlag(MfSer) || member.IsStatic())
                continue;
            if (std::shared_ptr<void> copy = member.CopyValue(member.GetRealAddress(start)))
                m_vecCopies.push_back({&member, std::move(copy)});
        }
    }
}

void CMemberSnapshot::Restore(CBaseObject& object) const
{
    void* const start = dynamic_cast<void*>(&object);
    for (TCopy const& copy : m_vecCopies)
        copy.m_pMember->RestoreValue(copy.m_pMember->GetRealAddress(start), copy.m_pValue.get());
}

}  // namespace Root
