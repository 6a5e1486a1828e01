#include "OnlineServices/OnlineServices/Source/PackagesLoader/OfflineMapUnload.h"

#include "MapReader/Source/MapReader/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <set>
#include <string>

namespace Online
{
bool IsOfflineMapLoaded(const Library::CIso& iso)
{
    const auto manager = MapReader::IMapManager::SharedInstance();
    const auto map = manager ? manager->GetMap(iso) : nullptr;
    return map && !map->IsOnline();
}

bool UnloadOfflineMap(const Library::CIso& iso)
{
    return !IsOfflineMapLoaded(iso) || MapReader::IMapManager::SharedInstance()->UnloadMaps({iso});
}

void UnloadMapsOfFiles(const std::vector<DownloadableFile>& files)
{
    std::set<std::string> codes;
    for (const DownloadableFile& file : files)
        codes.insert(file.mFile.GetFileNameNoExt().GetBuffer());
    for (const std::string& code : codes)
    {
        const Library::CIso iso(code.c_str());
        if (!iso.IsEmpty())
            UnloadOfflineMap(iso);
    }
}
}  // namespace Online
