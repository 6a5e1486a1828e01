#include "LoadedMap.h"

#include "Root/Source/FileSystem/Filesystem.h"

LoadedMap::LoadedMap(const MapWriter::MapFolder& folder, const std::string& code)
{
    Library::Filesystem::FileInitialize("res", "app");
    MapWriter::WriteMapFolder(roots.Writable("maps"), folder);
    manager->Initialize();
    // Pools first: loading a map stops the registered pools and starts them again.
    loaded = trafficPool.TryCreate() && commonPool.TryCreate() &&
             manager->LoadOfflineMaps(Root::CFilePath("maps"), {Library::CIso(code.c_str())});
}

LoadedMap::~LoadedMap()
{
    trafficPool.TryInvalidateAndDestroy();
    commonPool.TryInvalidateAndDestroy();
    manager->Deinitialize();
    Library::Filesystem::FileInitialize("", "");
}
