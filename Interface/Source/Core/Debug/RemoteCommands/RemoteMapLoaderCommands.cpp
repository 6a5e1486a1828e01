// The map loader commands: requests answered later by the map loader's signals (MapLoaderReplies), installs and
// uninstalls of packages looked up by id, loads and unloads, and the installed and the engine's maps at once.
#include "Core/Debug/Debug.h"
#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/MapLoaderReplies.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"
#include "Core/Debug/RemoteCommands/RemotePackages.h"
#include "Core/MapLoader/MapLoader.h"

#include <algorithm>

namespace Morva::Debug
{
// Sends the failure itself when it returns null, so a caller just returns true and must not answer
// again.
MapLoader::MapLoader* RemoteCommandsHelperImp::Loader()
{
    MapLoader::MapLoader* const loader = MapLoader::MapLoader::SharedMapLoader();
    if (!loader)
        SendAnswer(StateAnswer(false));
    return loader;
}

// The installed packages push out the list last reported by the loader, so a later
// InstallMapPackage finds ids among the installed ones until a new package list arrives.
void RemoteCommandsHelperImp::FetchInstalled(MapLoader::MapLoader& loader)
{
    MapLoader::MapPackages installed;
    loader.GetInstalledMapPackages(installed);
    m_packages->Replace(std::move(installed));
}

// Nothing is answered here when there is a loader: Start keeps the page's target, and
// MapGroupsLoaded sends the answer later.
bool RemoteCommandsHelperImp::GetMapGroups(const Arguments&)
{
    if (MapLoader::MapLoader* const loader = Loader())
        m_replies->Start([loader] { return loader->GetMapGroups(); });
    return true;
}

bool RemoteCommandsHelperImp::GetMapPackagesForGroup(const Arguments& arguments)
{
    // Start calls the lambda before it returns, so the reference to the arguments cannot dangle.
    if (MapLoader::MapLoader* const loader = Loader())
        m_replies->Start([loader, &arguments] { return loader->GetMapPackagesForGroup(arguments[0]); });
    return true;
}

// Install looks the id up in the list as it stands; uninstall fetches the installed packages
// first, so an id that is not installed is answered as a failure.
bool RemoteCommandsHelperImp::ChangePackage(const Arguments& arguments, bool fetchInstalled, PackageChange change)
{
    MapLoader::MapLoader* const loader = Loader();
    if (!loader)
        return true;
    if (fetchInstalled)
        FetchInstalled(*loader);
    // The change gives a map of operations, and Start keeps the page's target for each id in it,
    // so each operation gets its own answer.
    if (const std::shared_ptr<MapLoader::MapPackage> package = m_packages->Find(arguments[0]))
        m_replies->Start([loader, change, &package] { return (loader->*change)(package); });
    else
        SendAnswer(StateAnswer(false));
    return true;
}

bool RemoteCommandsHelperImp::InstallMapPackage(const Arguments& arguments)
{
    return ChangePackage(arguments, /*fetchInstalled=*/false, &MapLoader::MapLoader::InstallMapPackage);
}

bool RemoteCommandsHelperImp::UninstallMapPackage(const Arguments& arguments)
{
    return ChangePackage(arguments, /*fetchInstalled=*/true, &MapLoader::MapLoader::UninstallMapPackage);
}

bool RemoteCommandsHelperImp::ChangeLoad(const Arguments& arguments, LoadChange change)
{
    MapLoader::MapLoader* const loader = Loader();
    if (!loader)
        return true;
    FetchInstalled(*loader);
    const MapLoader::MapPackages packages = m_packages->FindAll(ListArgument(arguments[0]));
    (loader->*change)(packages);
    // The loader's call returns nothing, so the answer reports the lookup: with mco installed and
    // xyz not, the two ids give one package and one null, and the answer is success.
    const bool found =
        std::any_of(packages.begin(), packages.end(),
                    [](const std::shared_ptr<MapLoader::MapPackage>& package) { return package != nullptr; });
    SendAnswer(StateAnswer(found));
    return true;
}

bool RemoteCommandsHelperImp::LoadMapPackage(const Arguments& arguments)
{
    return ChangeLoad(arguments, &MapLoader::MapLoader::LoadMapPackages);
}

bool RemoteCommandsHelperImp::UnloadMapPackage(const Arguments& arguments)
{
    return ChangeLoad(arguments, &MapLoader::MapLoader::UnloadMapPackages);
}

bool RemoteCommandsHelperImp::GetInstalledMapPackages(const Arguments&)
{
    MapLoader::MapLoader* const loader = Loader();
    if (!loader)
        return true;
    // A local list, unlike in FetchInstalled: the list that install looks ids up in stays as it
    // was.
    MapLoader::MapPackages installed;
    loader->GetInstalledMapPackages(installed);
    SendAnswer(InstalledPackagesAnswer(installed));
    return true;
}

bool RemoteCommandsHelperImp::DebugMapPackages(const Arguments&)
{
    // The maps come from Debug and not from the map loader, so there is no Loader check here.
    SendAnswer(DebugMapsAnswer(Debug::SharedDebug().GetLoadedMaps()));
    return true;
}

bool RemoteCommandsHelperImp::ClearOnlineMaps(const Arguments&)
{
    MapLoader::MapLoader* const loader = Loader();
    if (!loader)
        return true;
    loader->ClearOnlineMapsCache();
    SendAnswer(StateAnswer(true));
    return true;
}
}  // namespace Morva::Debug
