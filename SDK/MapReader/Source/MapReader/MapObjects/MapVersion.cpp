/*
 * Reads the version from the loaded map's header and answers no value instead of 0, so a version
 * word of 0 stays distinguishable.
 */
#include "MapReader/Source/MapReader/MapObjects/MapVersion.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"

namespace MapReader
{
std::optional<uint32_t> GetMapVersion(IMapServices& services, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapHeader())
        return std::nullopt;
    return map->GetMapHeader()->m_dwVersion;
}
}  // namespace MapReader
