#include "Context/Source/ContextOnline/EngineRemoteControl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextEngine/MadeModule.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CSDKOnlineRemoteControl.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/Filesystem/CMorvaWritable.h"

#include <system_error>

namespace Context
{
namespace
{
std::filesystem::path ReadableFolder(Library::CStorageFolders::EPathType type)
{
    const Root::CFilePath folder = Library::CStorageFolders::GetPath(type, Root::CFilePath());
    for (const std::string& candidate : CMorvaWritable::realMorvaPathsForReading(folder.GetBuffer()))
    {
        std::error_code error;
        if (!candidate.empty() && std::filesystem::is_directory(candidate, error))
            return candidate;
    }
    return CMorvaWritable::realMorvaPath(folder.GetBuffer(), EPathDestination::Writable);
}
}  // namespace

std::unique_ptr<Online::ISDKOnlineRemoteControl> CreateEngineRemoteControl(CEngineContext& engine, int webPort,
                                                                           int socketPort)
{
    Search::CSDKSearch* const search = MadeModule(engine, &CEngineContext::Search);
    return Online::CreateOnlineRemoteControlService({engine.Dispatcher(), StorageFoldersOnDisk(), webPort, socketPort,
                                                     MadeModule(engine, &CEngineContext::Routing),
                                                     search ? search->GetReverseGeocoder() : nullptr,
                                                     MadeModule(engine, &CEngineContext::Traffic), &engine.Maps(),
                                                     MadeModule(engine, &CEngineContext::Position), &engine.CommonPool()});
}

Online::RemoteControlFolders StorageFoldersOnDisk()
{
    return {.resources = ReadableFolder(Library::CStorageFolders::PathResources),
            .maps = ReadableFolder(Library::CStorageFolders::PathMaps)};
}
}  // namespace Context
