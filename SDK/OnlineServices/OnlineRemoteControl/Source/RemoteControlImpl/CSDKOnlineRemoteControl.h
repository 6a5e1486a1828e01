#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CRemoteClients.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteCommand.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteControlServices.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Network/CLowHttp.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <string>

namespace Online
{
// The developer remote control: while running, a file server on the web port and a WebSocket channel on the
// socket port, both on the loopback interface only. Each line a client sends is a command (RemoteCommand.h) run on
// the dispatcher; its replies go back as script statements to that client, route notifications to every client.
// A line the remote control does not know goes to the application's handler, whose answers are the log's script
// lines (Trace lines beginning with "js:", which the socket appender passes on): they go to the client that asked;
// the log's other script lines to the client that connected last of those connected.
//
//   auto remote = Online::CreateOnlineRemoteControlService(
//       {engine.Dispatcher(), folders, 7777, 18279, &routing, &reverse, &traffic, &maps, &position, &pool});
//   remote->SetHandler([](const Root::CString& line) { return false; }, [&] { return view.FrameNumber(); });
//   remote->Run(true);
//   ...
//   remote->Run(false);
class CSDKOnlineRemoteControl final : public ISDKOnlineRemoteControl, public sigslot::has_slots<>
{
public:
    explicit CSDKOnlineRemoteControl(RemoteControlServices services);
    ~CSDKOnlineRemoteControl() override;

    bool Run(bool bStart) override;
    void SetHandler(CommandHandler&& handler, FrameCounter&& frameCounter) override;
    Root::CString GetFlags() const override;
    void SetFlags(const Root::CString& flags) override;

    // Runs one command line of the client (its number on the channel); on the dispatcher.
    void Command(const std::string& client, const std::string& line);

private:
    void OnText(const std::string& client, const std::string& message);
    void RunCommand(const CRemoteClients::Connection& sender, const RemoteCommand& command);
    void PublishSimulatedFix();
    // False when the engine handed in no module for the command.
    bool AddTraffic(const CRemoteClients::Connection& sender, const Library::LONGPOSITION& position);
    bool ReplyRouteGeometry(const CRemoteClients::Connection& sender);
    // To every client.
    void Notify(const std::string& statements) const;
    bool AddRouteDuration();
    std::shared_ptr<Routing::IRoute> CurrentRoute() const;

    void OnPrimaryComputeStarted(Routing::IRoutingSignals::Id id);
    void OnPrimaryComputeFinished(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route route);
    void OnRouteComputeError(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Result result);
    void OnRouteChanged(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route route);

    RemoteControlServices m_services;
    std::shared_ptr<CLowHttpServer> m_webServer;
    std::shared_ptr<CLowHttpServer> m_socketServer;
    bool m_bRoutingConnected = false;
    CommandHandler m_handler;
    FrameCounter m_frameCounter;
    Root::CString m_flags;
    CGpsDataEntry m_simulatedFix;
    CRemoteClients m_clients;
    // Queued commands hold it weakly.
    std::shared_ptr<CSDKOnlineRemoteControl*> m_life;
};

// A stopped remote control.
std::unique_ptr<ISDKOnlineRemoteControl> CreateOnlineRemoteControlService(RemoteControlServices services);
}  // namespace Online
