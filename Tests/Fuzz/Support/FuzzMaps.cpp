/*
 * Writes the given map folder and starts one map manager over it on the first call; the folder of
 * a later call is ignored.
 */
#include "Fuzz/Support/FuzzMaps.h"

#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include <memory>

namespace MorvaFuzz
{
MapReader::MapManagerImpl& MapManagerOver(const MapWriter::MapFolder& folder)
{
    static const std::shared_ptr<MapReader::MapManagerImpl> manager = [&folder]
    {
        // The roots are constructed before the manager is, so they outlive it at exit.
        MapWriter::WriteMapFolder(CFuzzRoots::Get().Writable("maps"), folder);
        auto instance = MapReader::MapManagerImpl::Create();
        instance->Initialize();
        return instance;
    }();
    return *manager;
}
}  // namespace MorvaFuzz
