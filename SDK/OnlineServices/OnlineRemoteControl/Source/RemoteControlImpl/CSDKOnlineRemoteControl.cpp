#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CSDKOnlineRemoteControl.h"

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteReplies.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteFileRoutes.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include "Library/Source/Async/IExecutor.h"
#include "PAL/Device/CLowGps.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/CSocketAppender.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Online
{
namespace
{
void Reply(const std::string& statements)
{
    MORVA_LOG(Trace) << std::string(kRemoteReplyPrefix).c_str() << statements.c_str();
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
        return true;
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
    m_webServer = CLowHttp::HttpServerStart(m_services.webPort, CLowHttp::eHttpServerWeb);
    AddRemoteFileRoutes(m_webServer, m_services.folders);

    m_socketServer = CLowHttp::HttpServerStart(m_services.socketPort, CLowHttp::eHttpServerWebSocket);
    CLowHttp::HttpServerAddHandler(m_socketServer, "connect",
                                   [](std::shared_ptr<CLowHttpConnection> connection)
                                   { Root::CSocketAppender::SetSocketConnection(std::move(connection)); });
    CLowHttp::HttpServerAddHandler(m_socketServer, "disconnect",
                                   [](std::shared_ptr<CLowHttpConnection>)
                                   { Root::CSocketAppender::SetSocketConnection(nullptr); });
    CLowHttp::HttpServerAddHandler(m_socketServer, "text",
                                   [this](std::shared_ptr<CLowHttpConnection> connection)
                                   { OnText(connection->Get("text")); });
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

void CSDKOnlineRemoteControl::OnText(const std::string& message)
{
    CRemoteCommandLines::Taken taken;
    {
        std::lock_guard lock(m_linesMutex);
        taken = m_lines.Append(message);
    }
    if (taken.bFlushed)
    {
        MORVA_LOG(Warn) << "flushing websocket command buffer";
        Reply(ErrorReply(RemoteCommandErrorText(ERemoteCommandError::TooLong)));
        return;
    }
    // The servers stop before the service goes, so it is alive while a message comes; a command still queued when
    // it goes (both on the dispatcher) finds it gone.
    for (std::string& line : taken.lines)
        m_services.dispatcher.Post("RemoteCommand", 0, 0,
                                   [life = std::weak_ptr(m_life), line = std::move(line)]
                                   {
                                       if (const auto service = life.lock())
                                           (*service)->Command(line);
                                   });
}

void CSDKOnlineRemoteControl::Command(const std::string& line)
{
    const RemoteCommandParse parse = ParseRemoteCommand(line);
    if (const auto* command = std::get_if<RemoteCommand>(&parse))
    {
        RunCommand(*command);
        return;
    }
    const ERemoteCommandError error = std::get<ERemoteCommandError>(parse);
    if (error == ERemoteCommandError::Unknown && m_handler && m_handler(Root::CString(line.c_str())))
        return;
    if (error == ERemoteCommandError::Unknown)
        MORVA_LOG(Warn) << "Unknown websocket command: '" << line.c_str() << "'";
    Reply(ErrorReply(RemoteCommandErrorText(error)));
}

void CSDKOnlineRemoteControl::RunCommand(const RemoteCommand& command)
{
    switch (command.kind)
    {
    case ERemoteCommand::Ping:
        Reply(PongReply());
        return;
    case ERemoteCommand::CurrentFrame:
        Reply(m_frameCounter ? CurrentFrameReply(m_frameCounter()) : ErrorReply("No frame counter"));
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
    case ERemoteCommand::EnableOnlineIoLogging:
    case ERemoteCommand::AddTraffic:
    case ERemoteCommand::GetRoute:
    case ERemoteCommand::AddRouteDuration:
        break;
    }
    Reply(ErrorReply("Command not available in this engine"));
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

void CSDKOnlineRemoteControl::OnPrimaryComputeStarted(Routing::IRoutingSignals::Id id)
{
    Reply(RouteStatusReply(CLowTime::TimeGetTickApp(), "PrimaryComputeStarted", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnPrimaryComputeFinished(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route)
{
    Reply(RouteStatusReply(CLowTime::TimeGetTickApp(), "PrimaryComputeFinished", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnRouteComputeError(Routing::IRoutingSignals::Id id,
                                                  Routing::IRoutingSignals::Result result)
{
    // An alternative route rejected as not interesting is no error for the client.
    if (result == Routing::CComputeStatus::csEAlternativeFailed)
        return;
    Reply(RouteStatusReply(CLowTime::TimeGetTickApp(), "RouteComputeError", id ? int64_t(id->GetRouteID()) : -1));
}

void CSDKOnlineRemoteControl::OnRouteChanged(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route)
{
    if (id)
        Reply(RouteAvailableReply(static_cast<int32_t>(id->GetRouteSessionUniqueID())));
}
}  // namespace Online
