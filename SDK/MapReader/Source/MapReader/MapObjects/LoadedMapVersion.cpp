#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/Structures.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"

namespace MapReader
{
uint32_t LoadedMapVersion(const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = MapManagerImpl::SharedPrivateInstance()->GetMMFMap(iso);
    const MAPHEADER* header = map ? map->GetMapHeader() : nullptr;
    return header ? header->m_dwVersion : 0;
}
}  // namespace MapReader
