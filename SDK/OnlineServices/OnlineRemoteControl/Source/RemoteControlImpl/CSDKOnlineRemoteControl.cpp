#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CSDKOnlineRemoteControl.h"

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteReplies.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteFileRoutes.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteRoute.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteTrafficEntry.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Debug/CStatOnline.h"
#include "PAL/Device/CLowGps.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/CSocketAppender.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <utility>

namespace Online
{
namespace
{
using Connection = CRemoteClients::Connection;

// A reply goes to the client whose command it answers; the client may have gone meanwhile.
void Reply(const Connection& client, const std::string& statements)
{
    if (client)
        *client << statements;
}

void StopServer(std::shared_ptr<CLowHttpServer>& server)
{
    CLowHttp::HttpServerStop(server);
    server.reset();
}
}  // namespace

std::unique_ptr<ISDKOnlineRemoteControl> CreateOnlineRemoteControlService(RemoteControlServices services)
{
    return std::make_unique<CSDKOnlineRemoteControl>(std::move(services));
}

CSDKOnlineRemoteControl::CSDKOnlineRemoteControl(RemoteControlServices services)
    : m_services(std::move(services)), m_life(std::make_shared<CSDKOnlineRemoteControl*>(this))
{
}

// Stopped first: a server's handlers must not outlive what they call.
CSDKOnlineRemoteControl::~CSDKOnlineRemoteControl()
{
    Run(false);
}

bool CSDKOnlineRemoteControl::Run(bool bStart)
{
    if (bStart == (m_webServer != nullptr))
        return false;
    if (!bStart)
    {
        Root::CSocketAppender::SetSocketConnection(nullptr);
        StopServer(m_webServer);
        StopServer(m_socketServer);
        m_clients.Clear();
        return true;
    }
    m_webServer = CLowHttp::HttpServerStart(m_services.webPort, CLowHttp::eHttpServerWeb);
    m_socketServer = CLowHttp::HttpServerStart(m_services.socketPort, CLowHttp::eHttpServerWebSocket);
    // A port another program holds is no remote control: neither server is kept.
    if (!m_webServer || !m_socketServer)
    {
        MORVA_LOG(Error) << "The remote control cannot serve port "
                         << (m_webServer ? m_services.socketPort : m_services.webPort) << " (another program holds it)";
        StopServer(m_webServer);
        StopServer(m_socketServer);
        return false;
    }
    // Connected once for the life of the service, so that a restart does not notify twice.
    if (m_services.routing && !m_bRoutingConnected)
    {
        Routing::IRoutingSignals& routing = *m_services.routing;
        routing.PrimaryComputeStarted.connect(this, &CSDKOnlineRemoteControl::OnPrimaryComputeStarted);
        routing.PrimaryComputeFinished.connect(this, &CSDKOnlineRemoteControl::OnPrimaryComputeFinished);
        routing.RouteComputeError.connect(this, &CSDKOnlineRemoteControl::OnRouteComputeError);
        routing.PrimaryComputeFinished.connect(this, &CSDKOnlineRemoteControl::OnRouteChanged);
        routing.RecomputeFinished.connect(this, &CSDKOnlineRemoteControl::OnRouteChanged);
        m_bRoutingConnected = true;
    }
    AddRemoteFileRoutes(m_webServer, m_services.folders);

    // The client page comes from the file server.
    CLowHttp::HttpServerAcceptPagesOf(m_socketServer, m_services.webPort);
    // The log's script lines (the application's own, navigation's diagnostics) go to the client that connected
    // last of those connected.
    CLowHttp::HttpServerAddHandler(m_socketServer, "connect",
                                   [this](std::shared_ptr<CLowHttpConnection> connection)
                                   {
                                       m_clients.Connect(connection->Get("client"), connection);
                                       Root::CSocketAppender::SetSocketConnection(std::move(connection));
                                   });
    CLowHttp::HttpServerAddHandler(
        m_socketServer, "disconnect",
        [this](std::shared_ptr<CLowHttpConnection> connection)
        { Root::CSocketAppender::SetSocketConnection(m_clients.Disconnect(connection->Get("client"))); });
    CLowHttp::HttpServerAddHandler(m_socketServer, "text",
                                   [this](std::shared_ptr<CLowHttpConnection> connection)
                                   { OnText(connection->Get("client"), connection->Get("text")); });
    return true;
}

void CSDKOnlineRemoteControl::SetHandler(CommandHandler&& handler, FrameCounter&& frameCounter)
{
    m_handler = std::move(handler);
    m_frameCounter = std::move(frameCounter);
}

Root::CString CSDKOnlineRemoteControl::GetFlags() const
{
    return m_flags;
}

void CSDKOnlineRemoteControl::SetFlags(const Root::CString& flags)
{
    m_flags = flags;
}

void CSDKOnlineRemoteControl::OnText(const std::string& client, const std::string& message)
{
    const CRemoteCommandLines::Taken taken = m_clients.Append(client, message);
    if (taken.bFlushed)
    {
        MORVA_LOG(Warn) << "flushing websocket command buffer";
        Reply(m_clients.ConnectionOf(client), ErrorReply(RemoteCommandErrorText(ERemoteCommandError::TooLong)));
        return;
    }
    // The servers stop before the service goes, so it is alive while a message comes; a command still queued when
    // it goes (both on the dispatcher) finds it gone.
    for (const std::string& line : taken.lines)
    {
        if (!m_clients.TakeCommandPlace(client))
        {
            Reply(m_clients.ConnectionOf(client),
                  ErrorReply(RemoteCommandErrorText(ERemoteCommandError::TooManyWaiting)));
            continue;
        }
        m_services.dispatcher.Post("RemoteCommand", 0, 0,
                                   [life = std::weak_ptr(m_life), client, line]
                                   {
                                       if (const auto service = life.lock())
                                       {
                                           (*service)->m_clients.CommandRan(client);
                                           (*service)->Command(client, line);
                                       }
                                   });
    }
}

void CSDKOnlineRemoteControl::Command(const std::string& client, const std::string& line)
{
    const Connection sender = m_clients.ConnectionOf(client);
    const RemoteCommandParse parse = ParseRemoteCommand(line);
    if (const auto* command = std::get_if<RemoteCommand>(&parse))
    {
        RunCommand(sender, *command);
        return;
    }
    const ERemoteCommandError error = std::get<ERemoteCommandError>(parse);
    if (error == ERemoteCommandError::Unknown && m_handler)
    {
        // The handler's answers are script lines of the log: they go to the client that asked, also those that
        // come later and take the scope's client along.
        const Root::CSocketAppender::ReplyScope answers{Root::CSocketAppender::Client(sender)};
        if (m_handler(Root::CString(line.c_str())))
            return;
    }
    // The line as the client sent it, its control characters spelled out: they would act on a console.
    if (error == ERemoteCommandError::Unknown)
        MORVA_LOG(Warn) << "Unknown websocket command: '" << Root::CStringConversion::EscapeControls(line).c_str()
                        << "'";
    Reply(sender, ErrorReply(RemoteCommandErrorText(error)));
}

void CSDKOnlineRemoteControl::RunCommand(const Connection& sender, const RemoteCommand& command)
{
    switch (command.kind)
    {
    case ERemoteCommand::Ping:
        Reply(sender, PongReply());
        return;
    case ERemoteCommand::CurrentFrame:
        Reply(sender, m_frameCounter ? CurrentFrameReply(m_frameCounter()) : ErrorReply("No frame counter"));
        return;
    case ERemoteCommand::SetCourse:
        m_simulatedFix.m_dCourse = command.value;
        m_simulatedFix.m_bCourseValid = true;
        return;
    case ERemoteCommand::SetSpeed:
        m_simulatedFix.m_dSpeed = command.value;
        return;
    case ERemoteCommand::SetPosition:
        m_simulatedFix.m_dLongitude = command.position.lX;
        m_simulatedFix.m_dLatitude = command.position.lY;
        PublishSimulatedFix();
        return;
    case ERemoteCommand::SetFlags:
        m_flags = Root::CString(command.text.c_str());
        return;
    case ERemoteCommand::AddTraffic:
        if (AddTraffic(sender, command.position))
            return;
        break;
    case ERemoteCommand::GetRoute:
        if (ReplyRouteGeometry(sender))
            return;
        break;
    case ERemoteCommand::AddRouteDuration:
        if (AddRouteDuration())
            return;
        break;
    case ERemoteCommand::EnableOnlineIoLogging:
        // The switch the online-map manager's log setting turns; the manager need not exist for it.
        Library::CStatOnline::SetTraceEnabled(command.bEnabled);
        return;
    }
    Reply(sender, ErrorReply("Command not available in this engine"));
}

void CSDKOnlineRemoteControl::PublishSimulatedFix()
{
    m_simulatedFix.m_bPositionValid = true;
    m_simulatedFix.m_fAltitude = 0.0f;
    m_simulatedFix.m_bAltitudeValid = false;
    m_simulatedFix.m_dAccuracy = 5.0;
    m_simulatedFix.m_dwTime = CLowTime::TimeGetCurrentTime();
    m_simulatedFix.m_dwTick = CLowTime::TimeGetTickApp();
    CLowGps::ms_gpsChanged(m_simulatedFix);
}

bool CSDKOnlineRemoteControl::AddTraffic(const Connection& sender, const Library::LONGPOSITION& position)
{
    if (!m_services.reverseGeocoder || !m_services.traffic || !m_services.maps || !m_services.workers)
        return false;
    const Search::ISDKReverseGeocoder::SelectionsQuery query{.m_radius = 100.0,
                                                             .m_nMaxResults = 1,
                                                             .m_bSkipRoadsWithoutDirection = false,
                                                             .m_bKeepAllInRadius = true,
                                                             .m_bIncludeWalkways = true,
                                                             .m_maxElementType = MapReader::TElementType::Ferry,
                                                             .m_maxRadius = -1.0};
    // The continuation touches only what the engine owns, so the service may go before it runs.
    m_services.reverseGeocoder->GetSelectionsAsync(position, query)
        .Then(
            "RemoteAddTraffic",
            [sender, &traffic = *m_services.traffic,
             &maps = *m_services.maps](Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>> selections)
            {
                const std::vector<Search::IReverseSearchResult::Handle> found = selections.GetValue();
                std::shared_ptr<Traffic::CTrafficEntry> entry =
                    found.size() == 1 && found.front() ? TrafficEntryBySelection(*found.front(), maps) : nullptr;
                if (!entry)
                {
                    Reply(sender, ErrorReply("No selection available at this position"));
                    return;
                }
                Reply(sender, TrafficAddedReply(entry->m_vecPolyline));
                traffic.AddUserEntry(entry);
            },
            *m_services.workers)
        .OnFailure(
            "RemoteAddTraffic",
            [sender](const std::exception_ptr&)
            { Reply(sender, ErrorReply("The roads at this position could not be read")); },
            *m_services.workers);
    return true;
}

std::shared_ptr<Routing::IRoute> CSDKOnlineRemoteControl::CurrentRoute() const
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_services.position->GetCurrentRouteTrace();
    return trace ? trace->GetRoute() : nullptr;
}

bool CSDKOnlineRemoteControl::ReplyRouteGeometry(const Connection& sender)
{
    if (!m_services.position)
        return false;
    const std::shared_ptr<Routing::IRoute> route = CurrentRoute();
    Reply(sender, route ? RouteGeometryReply(RoutePoints(*route), route->GetId()) : NoRouteGeometryReply());
    return true;
}

bool CSDKOnlineRemoteControl::AddRouteDuration()
{
    if (!m_services.position || !m_services.traffic)
        return false;
    const std::shared_ptr<Routing::IRoute> route = CurrentRoute();
    if (!route || !Online::AddRouteDuration(*route, 1000.0))
        return true;
    // The modules that follow traffic look at the route again.
    m_services.dispatcher.Post("RemoteRouteDuration", 0, 0,
                               [&traffic = *m_services.traffic] { traffic.m_sigTrafficChanged(); });
    return true;
}

void CSDKOnlineRemoteControl::Notify(const std::string& statements) const
{
    for (const Connection& client : m_clients.All())
        Reply(client, statements);
}

void CSDKOnlineRemoteControl::OnPrimaryComputeStarted(Routing::IRoutingSignals::Id id)
{
    Notify(RouteStatusReply(CLowTime::TimeGetTickApp(), "PrimaryComputeStarted", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnPrimaryComputeFinished(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route)
{
    Notify(RouteStatusReply(CLowTime::TimeGetTickApp(), "PrimaryComputeFinished", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnRouteComputeError(Routing::IRoutingSignals::Id id,
                                                  Routing::IRoutingSignals::Result result)
{
    // An alternative route rejected as not interesting is no error for the client.
    if (result == Routing::CComputeStatus::csEAlternativeFailed)
        return;
    Notify(RouteStatusReply(CLowTime::TimeGetTickApp(), "RouteComputeError", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnRouteChanged(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route)
{
    if (id)
        Notify(RouteAvailableReply(static_cast<int32_t>(id->GetRouteSessionUniqueID())));
}
}  // namespace Online
