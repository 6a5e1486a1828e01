/*
 * Matches a command text against a fixed table and runs the member function of the first row that
 * fits. A handler returns true once it has carried the command out or seen to its answer, and
 * false to refuse it; what it throws as a std::exception becomes a failure answer. The replies to
 * map loader requests live on the main thread, so the constructor connects them and the destructor
 * releases them by tasks dispatched there.
 */
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"

#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/MapLoaderReplies.h"
#include "Core/Debug/RemoteCommands/RemotePackages.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Traffic/TrafficManager.h"

#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowSystem.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <utility>

namespace Morva::Debug
{
namespace
{
// A std::string must not be built from null, so a missing platform text becomes an empty one.
std::string TextOf(const char* text)
{
    return text ? std::string(text) : std::string();
}
}  // namespace

// m_packages must stay declared before m_replies: members are initialised in declaration order,
// and the replies are built from the list, which both then share.
RemoteCommandsHelperImp::RemoteCommandsHelperImp()
    : m_packages(std::make_shared<RemotePackages>()), m_replies(std::make_shared<MapLoaderReplies>(m_packages)),
      m_computeMode(Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode())
{
    // The task captures a shared pointer and not this, so it may still run after the helper is
    // gone.
    if (const std::shared_ptr<IUIThreadDispatcher> ui = UIThreadDispatcherServiceLocator::Shared())
        ui->Dispatch(
            [replies = m_replies]
            {
                if (MapLoader::MapLoader* const loader = MapLoader::MapLoader::SharedMapLoader())
                    replies->Connect(*loader);
            });
}

// The replies go where they were connected: the main thread disconnects them.
RemoteCommandsHelperImp::~RemoteCommandsHelperImp()
{
    // Moving the pointer into the task leaves m_replies empty, so the member's own destruction on
    // this thread releases nothing; the reset runs with the task on the main thread.
    if (const std::shared_ptr<IUIThreadDispatcher> ui = UIThreadDispatcherServiceLocator::Shared())
        ui->Dispatch([replies = std::move(m_replies)]() mutable { replies.reset(); });
}

const std::vector<RemoteCommandsHelperImp::Command>& RemoteCommandsHelperImp::Table()
{
    using Self = RemoteCommandsHelperImp;
    // Built once, on the first call. A row's argument form must suit its handler, as the handlers
    // that use an argument read arguments[0], and SetPosition also arguments[1], without checking
    // the size.
    static const std::vector<Command> table{
        {{"MapView", "GetPosition", EArguments::None}, &Self::GetPosition},
        {{"MapView", "SetAnimationDuration", EArguments::One}, &Self::SetAnimationDuration},
        {{"MapView", "SetZoom", EArguments::One}, &Self::SetZoom},
        {{"MapView", "SetRotation", EArguments::One}, &Self::SetRotation},
        {{"MapView", "SetTilt", EArguments::One}, &Self::SetTilt},
        {{"MapView", "SetPosition", EArguments::Two}, &Self::SetPosition},
        {{"MapLoader", "GetMapGroups", EArguments::None}, &Self::GetMapGroups},
        {{"MapLoader", "GetMapPackagesForGroup", EArguments::One}, &Self::GetMapPackagesForGroup},
        {{"MapLoader", "InstallMapPackage", EArguments::Quoted}, &Self::InstallMapPackage},
        {{"MapLoader", "UninstallMapPackage", EArguments::Quoted}, &Self::UninstallMapPackage},
        {{"MapLoader", "LoadMapPackage", EArguments::One}, &Self::LoadMapPackage},
        {{"MapLoader", "UnloadMapPackage", EArguments::One}, &Self::UnloadMapPackage},
        {{"MapLoader", "GetInstalledMapPackages", EArguments::None}, &Self::GetInstalledMapPackages},
        {{"MapLoader", "DebugMapPackages", EArguments::None}, &Self::DebugMapPackages},
        {{"Search", "Geocode", EArguments::Quoted}, &Self::Geocode},
        {{"Route", "SetAlternatives", EArguments::One}, &Self::SetAlternatives},
        {{"Route", "SetMode", EArguments::Quoted}, &Self::SetMode},
        {{"Route", "SetService", EArguments::Quoted}, &Self::SetService},
        {{"Route", "Calculate", EArguments::One}, &Self::Calculate},
        {{"OnlineMaps", "Enable", EArguments::None}, &Self::EnableOnlineMaps},
        {{"OnlineMaps", "Disable", EArguments::None}, &Self::DisableOnlineMaps},
        {{"OnlineMaps", "Clear", EArguments::None}, &Self::ClearOnlineMaps},
        {{"Traffic", "Enable", EArguments::None}, &Self::EnableTraffic},
        {{"Traffic", "Disable", EArguments::None}, &Self::DisableTraffic},
        {{"Version", "Get", EArguments::None}, &Self::GetVersion},
    };
    return table;
}

// The view is not owned: it must outlive its registration, and null ends it.
void RemoteCommandsHelperImp::SetMapView(Morva::Map::MapView* view)
{
    m_mapView = view;
}

// The first row whose form matches decides: its handler's false is returned at once and later rows
// are not tried. False therefore means either that no row matched or that the handler refused the
// argument.
bool RemoteCommandsHelperImp::CommandHandler(const std::string& command)
{
    for (const Command& row : Table())
    {
        const std::optional<Arguments> arguments = MatchCommand(command, row.form);
        if (!arguments)
            continue;
        // The engine thread serves on: a command the framework cannot carry out now is answered as failed.
        try
        {
            return (this->*row.run)(*arguments);
        }
        catch (const std::exception& failure)
        {
            MORVA_LOG(Warn) << "Remote command " << row.form.area << "." << row.form.operation
                            << " failed: " << failure.what();
            // Answering here and returning true marks the command as handled; false would mean it
            // was refused.
            SendAnswer(StateAnswer(false));
            return true;
        }
    }
    return false;
}

// Skipped, and answered as failed, while no framework runs.
bool RemoteCommandsHelperImp::StreamOnlineMaps(bool enable)
{
    const std::shared_ptr<Online::OnlineManager> online = Online::OnlineManagerServiceLocator::Shared();
    if (online)
        online->EnableOnlineMapStreaming(enable);
    SendAnswer(StateAnswer(online != nullptr));
    return true;
}

bool RemoteCommandsHelperImp::EnableOnlineMaps(const Arguments&)
{
    return StreamOnlineMaps(true);
}

bool RemoteCommandsHelperImp::DisableOnlineMaps(const Arguments&)
{
    return StreamOnlineMaps(false);
}

// The success answer says that Start returned, not that traffic data has arrived. If Start throws
// a std::exception, this answer is skipped and CommandHandler sends a failure.
bool RemoteCommandsHelperImp::EnableTraffic(const Arguments&)
{
    Traffic::TrafficManager::SharedTrafficManager()->Start();
    SendAnswer(StateAnswer(true));
    return true;
}

bool RemoteCommandsHelperImp::DisableTraffic(const Arguments&)
{
    Traffic::TrafficManager::SharedTrafficManager()->Stop();
    SendAnswer(StateAnswer(true));
    return true;
}

bool RemoteCommandsHelperImp::GetVersion(const Arguments&)
{
    // Designated initialisers must follow the order of the struct's fields. The application id is
    // passed as it comes; the other values go through TextOf.
    SendAnswer(VersionAnswer({.platform = TextOf(CLowSystem::SysGetPlatformName()),
                              .platformVersion = TextOf(CLowSystem::SysGetPlatformOSVersion()),
                              .applicationId = CLowSystem::SysGetApplicationId(),
                              .deviceId = TextOf(CLowDevice::DeviceGetId(CLowDevice::IdDevice)),
                              .memoryId = TextOf(CLowDevice::DeviceGetId(CLowDevice::IdMemory))}));
    return true;
}
}  // namespace Morva::Debug
