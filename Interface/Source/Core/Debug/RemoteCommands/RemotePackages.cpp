/*
 * Holds the current package list behind a mutex and looks packages up in it by id; shared pointers
 * are handed out, so a found package outlives a replaced list.
 */
#include "Core/Debug/RemoteCommands/RemotePackages.h"

#include <utility>

namespace Morva::Debug
{
void RemotePackages::Replace(MapLoader::MapPackages packages)
{
    std::lock_guard lock(m_mutex);
    m_packages = std::move(packages);
}

std::shared_ptr<MapLoader::MapPackage> RemotePackages::Find(const std::string& id) const
{
    std::lock_guard lock(m_mutex);
    for (const std::shared_ptr<MapLoader::MapPackage>& package : m_packages)
    {
        if (package && package->packageId == id)
            return package;
    }
    return nullptr;
}

MapLoader::MapPackages RemotePackages::FindAll(const std::vector<std::string>& ids) const
{
    MapLoader::MapPackages found;
    found.reserve(ids.size());
    // Find locks for each id, so FindAll must not hold the non-recursive mutex itself.
    for (const std::string& id : ids)
        found.push_back(Find(id));
    return found;
}
}  // namespace Morva::Debug
