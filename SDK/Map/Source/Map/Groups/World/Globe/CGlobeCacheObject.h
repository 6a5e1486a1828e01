#pragma once

#include "Map/Source/Map/Groups/World/Globe/CTexCell.h"
#include "Map/Source/Map/Groups/World/Globe/GlobeSP.h"

#include "Renderer/Source/Resources/CResource.h"

namespace Map
{
// What the globe's near view keeps of one drawing mode (normal or grid) between frames, as one resource of the
// globe manager: the patch tree on the globe of the view's radius and the row meshes of its cells. Its size is the
// meshes' and the cells' bytes.
//
//   auto* cache = new CGlobeCacheObject();
//   globeObjects.AddManual(CGlobeGroupManager::kNormalCells, cache, /*bUpdateSizes=*/false);
//
// Engine thread only.
class CGlobeCacheObject : public Library::CResource
{
    DECLARE_CLASS(Map::CGlobeCacheObject)

public:
    CGlobeCacheObject();
    ~CGlobeCacheObject() override;

    // Main and video memory only; 0 for any other target.
    int32_t GetSize(EMemTarget target) const override;

    Map::CVertexBufferCache m_Rows;
    Map::GlobeSP m_Root;
};
}  // namespace Map
