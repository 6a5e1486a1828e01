/*
 * Passes a resource's size change on to the manager that books its bytes, and names the memory
 * targets for log lines.
 */
#include "Renderer/Source/Resources/CResource.h"

#include "Renderer/Source/Resources/CResourceHolder.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
void CResource::UpdateSizes()
{
    // Nothing is booked for a resource that no managed holder has yet.
    if (m_pHolder != nullptr && m_pHolder->GetManager() != nullptr)
    {
        m_pHolder->GetManager()->UpdateSizes(m_pHolder);
    }
}

// Every value but MtVideoMem, MtAll included, yields the MtMem name.
const char* CResource::TargetName(EMemTarget target)
{
    return target == MtVideoMem ? "Library::CResource::MtVideoMem" : "Library::CResource::MtMem";
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CResource, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM(Library::CResource::EMemTarget)
ENUM_CONST(MtMem)
ENUM_CONST(MtVideoMem)
END_REGISTER_ENUM()
