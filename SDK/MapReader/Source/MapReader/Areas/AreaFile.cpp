/*
 * Picks the area file for a map and level of detail, opens the way to its handle, and explains a
 * missing one. The handle lookup and the error share GetAreaFileType, so the error concerns the
 * same file that was asked for.
 */
#include "MapReader/Source/MapReader/Areas/AreaFile.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace MapReader::AreaReader::Helper
{
EMapFileType GetAreaFileType(const Lod& lod, bool isWcl)
{
    switch (lod.GetValue())
    {
    case 0:
        return isWcl ? MfpNewArea1File : MfpNewArea0File;
    case 1:
        return MfpNewArea1File;
    case 2:
        return MfpNewArea2File;
    default:
        return MfpNewArea9File;
    }
}

std::shared_ptr<Library::CFile> GetAreaFileHandle(IMapServices& services, const Library::CIso& iso, const Lod& lod)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Info) << "Area reader: no map: " << iso;
        return nullptr;
    }
    return map->GetFileHandle(GetAreaFileType(lod, map->IsWCL()));
}

std::exception_ptr NoAreaFile(IMapServices& services, const Library::CIso& iso, const Lod& lod)
{
    // Looks the map up again, so the reason reflects what the services hold now, not at the
    // earlier failure.
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    return map ? map->NoFileHandle(GetAreaFileType(lod, map->IsWCL())) : std::make_exception_ptr(no_map(iso));
}

Library::LONGRECT ClampToWorld(const Library::LONGRECT& rect)
{
    // Coordinates count 100000 units per degree: a top of 9000500 becomes 9000000. Left and bottom
    // pass unchanged.
    return {rect.lLeft, std::min(rect.lTop, 9000000), std::min(rect.lRight, 18000000), rect.lBottom};
}
}  // namespace MapReader::AreaReader::Helper
