#include "MapReader/Source/MapReader/MapObjects/MapVersion.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"

namespace MapReader
{
std::optional<uint32_t> GetMapVersion(const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = MapManagerImpl::SharedPrivateInstance()->GetMMFMap(iso);
    if (!map || !map->GetMapHeader())
        return std::nullopt;
    return map->GetMapHeader()->m_dwVersion;
}
}  // namespace MapReader
