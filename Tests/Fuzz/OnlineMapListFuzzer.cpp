// Feeds arbitrary bytes to the online map manager as the installed map list "maps" and lists the installed maps,
// as the map loader does at start-up: records read before a bad one stay, and every map it lists names a folder
// directly inside the maps storage folder.
#include "Fuzz/Support/FuzzSettings.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/Online/COnlineMapManager.h"

#include <cstdlib>

namespace
{
Root::CFilePath MapsPath(const char* name)
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath(name));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MorvaFuzz::StartSettings();
    // An empty header list beside the map list.
    if (!Library::CFile::PutFileContents(MapsPath("info"), std::vector<uint8_t>(4, 0)))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!Library::CFile::PutFileContents(MapsPath("maps"), std::vector<uint8_t>(data, data + size)))
        std::abort();
    Library::COnlineMapManager::GetOnlineMapsVersion(MapsPath("maps"));
    Library::COnlineMapManager::HasValidVersion();

    std::vector<Library::COnlineMapManager::TOnlineLocalMapInfo> maps;
    Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().GetAvailableOnlineMapsList(maps);
    const Root::CFilePath storage = MapsPath("");
    for (const auto& map : maps)
    {
        if (map.m_pathFolder.GetPath() != storage)
            std::abort();
    }
    return 0;
}
