#include "OnlineServices/OnlineServices/Source/PackagesLoader/OfflineMapUnload.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace Online
{
namespace
{
// A map file is named by its map's code ("deu.l2g", "usa05.l2g"); the folders hold other files as well
// ("images.pak", "deu_copyright.txt").
std::optional<Library::CIso> MapCodeOfFile(const DownloadableFile& file)
{
    return MapCodeOf(file.mFile.GetFileNameNoExt().GetBuffer());
}
}  // namespace

std::optional<Library::CIso> MapCodeOf(std::string_view text)
{
    if (text.size() != 3 && text.size() != 5)
        return std::nullopt;
    try
    {
        return Library::CIso(std::string(text).c_str());
    }
    catch (const std::invalid_argument&)
    {
        return std::nullopt;
    }
}

bool IsOfflineMapLoaded(const Library::CIso& iso)
{
    const MapReader::IMapManager* manager = MapManagerLocator::Find();
    const auto map = manager ? manager->GetMap(iso) : nullptr;
    return map && !map->IsOnline();
}

bool UnloadOfflineMap(const Library::CIso& iso)
{
    return !IsOfflineMapLoaded(iso) || MapManagerLocator::Service().UnloadMaps({iso});
}

void UnloadMapsOfFiles(const std::vector<DownloadableFile>& files)
{
    std::set<std::string> unloaded;
    for (const DownloadableFile& file : files)
    {
        const std::optional<Library::CIso> iso = MapCodeOfFile(file);
        if (iso && unloaded.insert(iso->GetText()).second)
            UnloadOfflineMap(*iso);
    }
}
}  // namespace Online
