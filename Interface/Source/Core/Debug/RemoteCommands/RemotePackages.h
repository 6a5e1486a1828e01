#pragma once

#include "Core/MapLoader/MapLoader.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Morva::Debug
{
// The package list that the commands look ids up in: the last list the map loader reported, replaced on the main
// thread, or the installed packages, fetched by commands on the engine thread. Guarded, as both threads use it.
class RemotePackages
{
public:
    void Replace(MapLoader::MapPackages packages);
    // The first package of the id, byte for byte; null for none.
    std::shared_ptr<MapLoader::MapPackage> Find(const std::string& id) const;
    // One entry per id, in order, null where no package has the id.
    MapLoader::MapPackages FindAll(const std::vector<std::string>& ids) const;

private:
    mutable std::mutex m_mutex;
    MapLoader::MapPackages m_packages;
};
}  // namespace Morva::Debug
