#include "MapReader/Source/MapReader/MapFileBundle/MapFileBundle.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

namespace MapReader
{
std::shared_ptr<Library::CFile> MapFileBundle::GetFileHandle(EMapFileType type) const
{
    const std::shared_ptr<const CMMFMap> map = MapManagerImpl::SharedPrivateInstance()->GetMMFMap(m_iso);
    return map ? map->GetFileHandle(type) : nullptr;
}
}  // namespace MapReader
