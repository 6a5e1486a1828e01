#include "Core/Debug/DebugImp.h"

#include "Core/Debug/MapDateText.h"
#include "Core/MapLoader/MapPackageImpl.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/ISDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/Log.h"

#include <set>
#include <utility>

namespace Morva::Debug
{
Debug& Debug::SharedDebug()
{
    return DebugImp::Shared();
}

DebugImp& DebugImp::Shared()
{
    static DebugImp debug;
    return debug;
}

void DebugImp::Provide(std::shared_ptr<const DebugServices> services)
{
    {
        std::lock_guard lock(m_servicesMutex);
        m_services = std::move(services);
    }
    if (!Services())
        m_commands.reset();
}

void DebugImp::ForgetMapView(Morva::Map::MapView* view)
{
    if (view != nullptr && view == m_mapView)
        SetMapView(nullptr);
}

std::shared_ptr<const DebugServices> DebugImp::Services() const
{
    std::lock_guard lock(m_servicesMutex);
    return m_services;
}

void DebugImp::OnEngine(const char* name, std::function<void(const DebugServices&)>&& work) const
{
    const std::shared_ptr<const DebugServices> services = Services();
    if (!services)
        return;
    // The framework may have stopped by the time it runs: then its services are gone, and so is the work.
    services->engine.RunAsync(Library::CDispatchedHandler::Create(name,
                                                                  [this, work = std::move(work)]
                                                                  {
                                                                      if (const auto now = Services())
                                                                          work(*now);
                                                                  }));
}

std::vector<Map> DebugImp::GetLoadedMaps()
{
    std::vector<Map> maps;
    const std::shared_ptr<const DebugServices> services = Services();
    if (!services || !services->maps)
        return maps;
    services->engine.RunSync(Library::CDispatchedHandler::Create(
        "GetLoadedMaps",
        [&]
        {
            MapReader::IMapManager& manager = services->maps->maps;
            std::set<Library::CIso> displayed;
            for (const Library::CIso& code : manager.GetAvailableOfflineMaps(Root::CFilePath()))
            {
                maps.push_back(MapOfIso(*services, code, /*viaPackage=*/true));
                if (maps.back().displayed)
                    displayed.insert(code);
            }
            for (const Library::CIso& code : manager.GetLoadedMaps())
            {
                if (!displayed.contains(code))
                    maps.push_back(MapOfIso(*services, code, /*viaPackage=*/false));
            }
        }));
    return maps;
}

Map DebugImp::MapOfIso(const DebugServices& services, const Library::CIso& code, bool viaPackage)
{
    Map map;
    map.iso = code.GetText();
    if (!viaPackage)
    {
        map.displayed = true;
        map.online = true;
    }
    else if (const ::Online::MapPackage* record =
                 ::Online::FindMapPackageOfCode(services.maps->loader.CachedMapPackagesData(), code))
    {
        const MapLoader::MapPackageImplPtr package = MapLoader::MapPackageImpl::Create(*record, services.maps);
        const MapLoader::EMapLoadStatus status = package->status();
        map.status = static_cast<std::uint32_t>(status);
        map.title = package->title;
        map.id = package->packageId;
        map.displayed =
            status == MapLoader::EMapLoadStatus::Loaded || status == MapLoader::EMapLoadStatus::UpdateAvailable;
    }
    if (!map.displayed)
        return map;
    if (const std::shared_ptr<const MapReader::IMap> loaded = services.maps->maps.GetMap(code))
    {
        map.provider = loaded->GetMapProvider().GetBuffer();
        map.released = MapDateText(loaded->GetMapReleaseDate());
        map.parsed = MapDateText(loaded->GetMapParseDate());
    }
    return map;
}

void DebugImp::OverrideLoggerConfig(const std::string& configPath, const std::string& sdkRootPath)
{
    OnEngine("OverrideLoggerConfig",
             [configPath, sdkRootPath](const DebugServices&)
             {
                 Root::CLogManager& logs = Root::CSingleton<Root::CLogManager>::ref();
                 logs.Reset();
                 logs.SetSdkRootPath(Root::CFilePath(sdkRootPath.c_str()));
                 logs.LoadConfig(Root::CFilePath(configPath.c_str()));
             });
}

void DebugImp::SetMapView(Morva::Map::MapView* view)
{
    m_mapView = view;
    if (m_commands)
        m_commands->SetMapView(view);
}

void DebugImp::RegisterRemoteControl()
{
    const std::shared_ptr<const DebugServices> services = Services();
    m_commands = services && services->makeCommands ? services->makeCommands() : nullptr;
    if (!m_commands)
        return;
    m_commands->SetMapView(m_mapView);
    RemoteControlSetHandler(
        [this](const std::string& command)
        {
            // Held for the call: a command may unregister the remote control.
            const std::shared_ptr<RemoteCommandsHelper> commands = m_commands;
            return commands && commands->CommandHandler(command);
        });
}

void DebugImp::UnregisterRemoteControl()
{
    RemoteControlSetHandler({});
    m_commands.reset();
}

void DebugImp::RemoteControlEnableService(bool enable)
{
    OnEngine("RemoteControlEnableService",
             [this, enable](const DebugServices& services)
             {
                 if (services.remoteControl != nullptr)
                     services.remoteControl->Run(enable);
                 if (enable)
                     RegisterRemoteControl();
                 else
                     UnregisterRemoteControl();
             });
}

void DebugImp::RemoteControlSetHandler(CommandHandler handler)
{
    OnEngine("RemoteControlSetHandler",
             [handler = std::move(handler)](const DebugServices& services)
             {
                 if (services.remoteControl == nullptr)
                     return;
                 services.remoteControl->SetHandler(
                     [handler](const Root::CString& command)
                     { return handler && handler(std::string(command.GetBuffer(), command.GetBufferSize())); },
                     [] { return CLowGL::m_dwCurrentFrame; });
             });
}

void DebugImp::RemoteControlSend(const std::string& script)
{
    // Built only while an appender takes Trace messages; the socket appender passes "js:" lines to the page.
    MORVA_LOG(Trace) << "js:" << script;
}
}  // namespace Morva::Debug
