#include "MorvaHost/RemoteControlCommand.h"

#include "MorvaHost/PositionSession.h"

#include "Context/Source/ContextOnline/EngineRemoteControl.h"
#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "Position/Source/PositionDataSource/Device/CPositionDataSourceDevice.h"

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace MorvaHost
{
RemoteWords ReadRemoteWords(const std::vector<std::string>& words)
{
    if (words.empty() || words[0] != "--port")
        return {};
    const std::string usage = std::string(": ") + kRemoteUsage;
    if (words.size() < 2)
        return {0, 0, "--port needs a port number" + usage};
    size_t used = 0;
    int port = 0;
    try
    {
        port = std::stoi(words[1], &used);
    }
    catch (const std::exception&)
    {
        used = 0;
    }
    // Its WebSocket server takes the port after it.
    if (used != words[1].size() || port < 1 || port > 65534)
        return {0, 0, "--port needs a port number from 1 to 65534, not \"" + words[1] + "\"" + usage};
    return {2, port, {}};
}

namespace
{
// The remote control's replies are its Trace lines that begin with "js:"; the socket appender hands them to the
// client. Its other lines go to the console as the global logger's do.
constexpr const char* kReplyChannel =
    R"([{"name": "remote control", "classpath": "sdk.onlineservices.onlineremotecontrol", "appenders": [)"
    R"({"class": "CConsoleAppender", "level": "Info"}, {"class": "CSocketAppender", "format": "%msg", "level": "Trace"}]}])";

// Blocks SIGINT and SIGTERM in every thread made from here on, so that only the wait below takes them.
sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}
}  // namespace

bool ServeRemoteControl(int port)
{
    const sigset_t signals = StopSignals();
    const int webPort = port ? port : Online::kRemoteControlWebPort;
    const int socketPort = port ? port + 1 : Online::kRemoteControlSocketPort;

    Root::CSingleton<Root::CLogManager>::ref().LoadConfigFromJson(kReplyChannel);
    // Traffic started, so that the user traffic added over the channel is kept and routing reads it.
    PositionSession session({Context::EModule::Traffic});
    Context::CEngineContext& engine = session.Routing().Search().Engine();
    std::unique_ptr<Online::ISDKOnlineRemoteControl> remote =
        Context::CreateEngineRemoteControl(engine, webPort, socketPort);
    bool bServing = false;
    PositionSession::OnEngine(
        [&]
        {
            Online::RemoteControlServiceLocator::Provide(*remote);
            session.Module().SetPositionDataSource(std::make_shared<Position::CPositionDataSourceDevice>());
            bServing = remote->Run(true);
        });
    if (!bServing)
    {
        std::printf("the remote control was not started: port %d or %d is held by another program\n", webPort,
                    socketPort);
        PositionSession::OnEngine(
            [&]
            {
                Online::RemoteControlServiceLocator::Reset();
                remote.reset();
            });
        return false;
    }
    const Online::RemoteControlFolders folders = Context::StorageFoldersOnDisk();
    std::printf("remote control: http://127.0.0.1:%d/ (resources %s, maps %s), commands on ws://127.0.0.1:%d/\n",
                webPort, folders.resources.c_str(), folders.maps.c_str(), socketPort);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
    std::printf("remote control: stopped by signal %d\n", signal);
    PositionSession::OnEngine(
        [&]
        {
            remote->Run(false);
            Online::RemoteControlServiceLocator::Reset();
            remote.reset();
        });
    return true;
}
}  // namespace MorvaHost
