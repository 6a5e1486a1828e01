/*
 * Reads the version from the loaded map's header, folding a missing map and a missing header into
 * the same 0.
 */
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/Structures.h"

namespace MapReader
{
uint32_t LoadedMapVersion(IMapServices& services, const Library::CIso& iso)
{
    // Holds the map while its header is read.
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    const MAPHEADER* header = map ? map->GetMapHeader() : nullptr;
    return header ? header->m_dwVersion : 0;
}
}  // namespace MapReader
