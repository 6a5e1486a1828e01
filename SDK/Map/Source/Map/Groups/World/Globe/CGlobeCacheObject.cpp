/*
 * Binds the patch tree and the row meshes its cells share into one resource, so that the manager
 * holds and measures them together.
 */
#include "Map/Source/Map/Groups/World/Globe/CGlobeCacheObject.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CGlobeCacheObject::CGlobeCacheObject() : m_Root(C3DMapView::ms_fGlobeRadius) {}

// The cells go before the row meshes they share.
CGlobeCacheObject::~CGlobeCacheObject() = default;

int32_t CGlobeCacheObject::GetSize(EMemTarget target) const
{
    if (target != MtMem && target != MtVideoMem)
        return 0;
    // A shared mesh counts once, through m_Rows; CTexCell::GetSize adds only the cell's own
    // texture coordinates.
    return m_Rows.GetSize(target) + m_Root.GetSize(target);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CGlobeCacheObject, Library::CResource)
END_REGISTER_CLASS()
