#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CSDKOnlineRemoteControl.h"

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Debug/CStatOnline.h"
#include "PAL/Device/CLowGps.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Root/Source/Log/CSocketAppender.h"
#include "Root/Source/Log/Log.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Servers/LoopbackSocket.h"
#include "Support/Servers/RawHttpExchange.h"
#include "Support/Servers/WebSocketTestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::WebSocketTestClient;

// The dispatcher of the test: commands wait here until the test runs them, in the order they were posted.
class CQueuedWork : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        m_posted.notify_all();
    }

    // Runs what was posted once count units are there; false when they did not come.
    bool RunWhenPosted(size_t count)
    {
        std::vector<std::function<void()>> work;
        {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_for(lock, 5s, [&] { return m_work.size() >= count; }))
                return false;
            work.swap(m_work);
        }
        for (auto& unit : work)
            unit();
        return work.size() == count;
    }

    size_t Waiting()
    {
        std::lock_guard lock(m_mutex);
        return m_work.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<std::function<void()>> m_work;
};

class CFixRecorder : public sigslot::has_slots<>
{
public:
    CFixRecorder() { CLowGps::ms_gpsChanged.connect(this, &CFixRecorder::OnFix); }
    ~CFixRecorder() override { CLowGps::ms_gpsChanged.disconnect(this); }
    void OnFix(const CGpsDataEntry& fix) { fixes.push_back(fix); }
    std::vector<CGpsDataEntry> fixes;
};

class CFixedRouteId final : public Routing::IRouteID
{
public:
    uint32_t GetRouteSessionUniqueID() const override { return 12; }
    uint64_t GetRouteID() const override { return 77; }
    uint64_t GetRouteProcessID() const override { return 77; }
};

// A remote control on two free loopback ports whose replies reach its client: a socket appender at Trace on the
// global logger.
class CSDKOnlineRemoteControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto logger = std::make_unique<Root::CLogger>("global");
        logger->InsertAppender(std::make_unique<Root::CSocketAppender>("%msg", "", Root::ELogLevel::Trace));
        Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
        m_webPort = MorvaTest::UnusedLoopbackPort();
        m_socketPort = MorvaTest::UnusedLoopbackPort();
        m_remote = std::make_unique<Online::CSDKOnlineRemoteControl>(Online::RemoteControlServices{
            m_dispatcher, {m_folder.Path(), m_folder.Path()}, m_webPort, m_socketPort, &m_routing});
        ASSERT_TRUE(m_remote->Run(true));
    }
    void TearDown() override
    {
        m_remote.reset();
        Root::CSingleton<Root::CLogManager>::ref().Reset();
    }

    // A connected client, once the service has taken it as the reply channel's.
    std::unique_ptr<WebSocketTestClient> Connect()
    {
        auto client = std::make_unique<WebSocketTestClient>(m_socketPort);
        EXPECT_TRUE(client->IsOpen());
        // The connect event runs before the first message is read: a ping answered proves it.
        client->SendText("Ping();\n");
        EXPECT_TRUE(m_dispatcher.RunWhenPosted(1));
        EXPECT_EQ(client->ReceiveText(), "handlers.pong();\n");
        return client;
    }

    // Sends the message and runs the commands it brings.
    void Send(WebSocketTestClient& client, const std::string& message, size_t commands)
    {
        ASSERT_TRUE(client.SendText(message));
        ASSERT_TRUE(m_dispatcher.RunWhenPosted(commands)) << message;
    }

    MorvaTest::TempFolder m_folder;
    CQueuedWork m_dispatcher;
    Routing::IRoutingSignals m_routing;
    uint16_t m_webPort = 0;
    uint16_t m_socketPort = 0;
    std::unique_ptr<Online::CSDKOnlineRemoteControl> m_remote;
};
}  // namespace

TEST_F(CSDKOnlineRemoteControlTest, RunsOnlyWhenTheStateChanges)
{
    EXPECT_FALSE(m_remote->Run(true));
    EXPECT_TRUE(m_remote->Run(false));
    EXPECT_FALSE(m_remote->Run(false));
    EXPECT_TRUE(m_remote->Run(true));
    auto client = Connect();
}

TEST_F(CSDKOnlineRemoteControlTest, TakesThePagesOfItsFileServerOnly)
{
    const std::string web = std::to_string(m_webPort);
    const std::pair<std::string, bool> origins[] = {
        {"http://127.0.0.1:" + web, true},
        {"http://localhost:" + web, true},
        {"http://127.0.0.1:" + std::to_string(m_webPort == 65535 ? 1 : m_webPort + 1), false},
        {"http://maps.example.org:" + web, false},
        {"https://maps.example.org", false},
    };
    for (const auto& [origin, bTaken] : origins)
    {
        SCOPED_TRACE(origin);
        WebSocketTestClient page(m_socketPort, "/", origin);
        EXPECT_EQ(page.IsOpen(), bTaken);
    }
}

TEST_F(CSDKOnlineRemoteControlTest, AnswersEachCommandThroughTheChannel)
{
    m_remote->SetHandler([](const Root::CString& line) { return line == "Custom();"; }, [] { return 42u; });
    auto client = Connect();
    struct Case
    {
        std::string line;
        std::optional<std::string> reply;
    };
    const Case cases[] = {
        {"Ping();", "handlers.pong();\n"},
        {"GLxCurrentFrame();", "handlers.gl.currentFrame(42);\n"},
        {"SetFlags(\"recompute\");", std::nullopt},
        {"Custom();", std::nullopt},
        {"Ping( );", "handlers.error('Unknown command');\n"},
        {"Ping();\r", "handlers.error('Unknown command');\n"},
        {"AddTraffic(1e300, 0);", "handlers.error('Position outside the world');\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        Send(*client, c.line + "\n", 1);
        // A ping after each command: its pong comes next when the command answered nothing.
        Send(*client, "Ping();\n", 1);
        if (c.reply)
            EXPECT_EQ(client->ReceiveText(), *c.reply);
        EXPECT_EQ(client->ReceiveText(), "handlers.pong();\n");
    }
    EXPECT_EQ(m_remote->GetFlags(), "recompute");

    m_remote->SetHandler({}, {});
    Send(*client, "GL.CurrentFrame();\nCustom();\n", 2);
    EXPECT_EQ(client->ReceiveText(), "handlers.error('No frame counter');\n");
    EXPECT_EQ(client->ReceiveText(), "handlers.error('Unknown command');\n");
}

TEST_F(CSDKOnlineRemoteControlTest, SwitchesTheOnlineLogAndRefusesCommandsWithoutTheirModules)
{
    auto client = Connect();
    Send(*client, "Debugging.EnableOnlineIoLogging(true);\n", 1);
    EXPECT_TRUE(Library::CStatOnline::IsTraceEnabled());
    Send(*client, "Debugging.EnableOnlineIoLogging(no);\n", 1);
    EXPECT_FALSE(Library::CStatOnline::IsTraceEnabled());

    // The service here is handed no traffic, search or position module.
    Send(*client, "AddTraffic(43.73, 7.42);\nGetRoute();\nAddRouteDuration();\n", 3);
    for (int reply = 0; reply < 3; ++reply)
        EXPECT_EQ(client->ReceiveText(), "handlers.error('Command not available in this engine');\n");
}

TEST_F(CSDKOnlineRemoteControlTest, SplitsMessagesIntoLinesAndFlushesAnOverlongBuffer)
{
    auto client = Connect();
    Send(*client, "Ping();\nPi", 1);
    Send(*client, "ng();\n", 1);
    EXPECT_EQ(client->ReceiveText(), "handlers.pong();\n");
    EXPECT_EQ(client->ReceiveText(), "handlers.pong();\n");

    ASSERT_TRUE(client->SendText("\n\n"));
    ASSERT_TRUE(client->SendText(std::string(1000, 'x') + "\nPing();\n" + std::string(20, 'y')));
    EXPECT_EQ(client->ReceiveText(), "handlers.error('Command too long');\n");
    EXPECT_EQ(m_dispatcher.Waiting(), 0u);
    Send(*client, std::string(1015, 'z').insert(0, "Ping();\n") + "\n", 2);
    EXPECT_EQ(client->ReceiveText(), "handlers.pong();\n");
    EXPECT_EQ(client->ReceiveText(), "handlers.error('Unknown command');\n");
}

TEST_F(CSDKOnlineRemoteControlTest, PublishesTheSimulatedFixOnlyWithAPosition)
{
    CFixRecorder recorder;
    auto client = Connect();
    Send(*client, "GPS.SetSpeed(36);\nGPS.SetCourse(90.5);\n", 2);
    EXPECT_TRUE(recorder.fixes.empty());
    Send(*client, "GPS.SetPosition(1710000, 4814000);\n", 1);
    ASSERT_EQ(recorder.fixes.size(), 1u);
    const CGpsDataEntry& fix = recorder.fixes.front();
    EXPECT_EQ(fix.m_dLongitude, 1710000.0);
    EXPECT_EQ(fix.m_dLatitude, 4814000.0);
    EXPECT_TRUE(fix.m_bPositionValid);
    EXPECT_EQ(fix.m_dSpeed, 36.0);
    EXPECT_EQ(fix.m_dCourse, 90.5);
    EXPECT_TRUE(fix.m_bCourseValid);
    EXPECT_EQ(fix.m_dAccuracy, 5.0);
    EXPECT_FALSE(fix.m_bAltitudeValid);
}

// Two clients at once: each one's half lines stay its own, and each hears the replies to its own commands; the
// log's script lines go to the one that connected last, and to the other once that one left.
TEST_F(CSDKOnlineRemoteControlTest, EachClientHasItsOwnLinesAndReplies)
{
    auto first = Connect();
    auto second = Connect();
    ASSERT_TRUE(first->SendText("Pi"));
    ASSERT_TRUE(second->SendText("ng();\n"));
    ASSERT_TRUE(m_dispatcher.RunWhenPosted(1));
    EXPECT_EQ(second->ReceiveText(), "handlers.error('Unknown command');\n");
    Send(*first, "ng();\n", 1);
    EXPECT_EQ(first->ReceiveText(), "handlers.pong();\n");
    EXPECT_EQ(second->ReceiveText(200ms), std::nullopt);

    MORVA_LOG(Trace) << "js:handlers.application();\n";
    EXPECT_EQ(second->ReceiveText(), "handlers.application();\n");
    EXPECT_EQ(first->ReceiveText(200ms), std::nullopt);
    second->Close();
    // Once the disconnect came, the script lines reach the first client again.
    std::optional<std::string> heard;
    for (int attempt = 0; attempt < 50 && !heard; ++attempt)
    {
        MORVA_LOG(Trace) << "js:handlers.application();\n";
        heard = first->ReceiveText(100ms);
    }
    EXPECT_EQ(heard, "handlers.application();\n");
}

// A command's control characters are spelled out in the log line that tells of it, not written to the console.
TEST_F(CSDKOnlineRemoteControlTest, ControlCharactersOfACommandAreEscapedInTheLog)
{
    auto client = Connect();
    CLogCapture log;
    Send(*client, "\x1b]0;owned\x07X();\x7f\\\n", 1);
    EXPECT_EQ(client->ReceiveText(), "handlers.error('Unknown command');\n");
    EXPECT_EQ(log.CountContaining("Unknown websocket command: '\\x1B]0;owned\\x07X();\\x7F\\\\'"), 1u);
    EXPECT_EQ(log.CountContaining("\x1b"), 0u);
}

// A port another program holds: the service does not start, says why, and starts once the port is free.
TEST_F(CSDKOnlineRemoteControlTest, APortAnotherProgramHoldsIsNoStart)
{
    ASSERT_TRUE(m_remote->Run(false));
    const auto holder = CLowHttp::HttpServerStart(m_socketPort, CLowHttp::eHttpServerWeb);
    ASSERT_NE(holder, nullptr);
    {
        CLogCapture log;
        EXPECT_FALSE(m_remote->Run(true));
        EXPECT_EQ(log.CountContaining("The remote control cannot serve port " + std::to_string(m_socketPort)), 1u);
    }
    EXPECT_EQ(MorvaTest::RawHttpGet(m_webPort, "/").status, 0);
    CLowHttp::HttpServerStop(holder);
    EXPECT_TRUE(m_remote->Run(true));
    auto client = Connect();
}

TEST_F(CSDKOnlineRemoteControlTest, NotifiesRouteComputationsOnce)
{
    auto client = Connect();
    ASSERT_TRUE(m_remote->Run(false));
    ASSERT_TRUE(m_remote->Run(true));
    client = Connect();
    const auto id = std::make_shared<CFixedRouteId>();
    const auto statusOf = [](const std::string& text) { return text.substr(text.find(", signal:")); };

    m_routing.PrimaryComputeStarted(id);
    EXPECT_EQ(statusOf(*client->ReceiveText()), ", signal:'PrimaryComputeStarted', jobId:77});\n");
    m_routing.PrimaryComputeFinished(id, nullptr);
    EXPECT_EQ(statusOf(*client->ReceiveText()), ", signal:'PrimaryComputeFinished', jobId:77});\n");
    EXPECT_EQ(client->ReceiveText(), "handlers.routeAvailable(12);\n");
    m_routing.RecomputeFinished(nullptr, nullptr);
    m_routing.RouteComputeError(id, Routing::CComputeStatus::csEAlternativeFailed);
    m_routing.RouteComputeError(id, Routing::CComputeStatus::EResult(-1));
    EXPECT_EQ(statusOf(*client->ReceiveText()), ", signal:'RouteComputeError', jobId:77});\n");
    EXPECT_EQ(client->ReceiveText(200ms), std::nullopt);
}

// The application's handler answers through the log's script lines: at once, or later on another thread with the
// asking client taken along. Each answer reaches the client that asked, whichever connected last.
TEST_F(CSDKOnlineRemoteControlTest, TheHandlersAnswersGoToTheClientThatAsked)
{
    std::vector<Root::CSocketAppender::ReplyTo> later;
    m_remote->SetHandler(
        [&later](const Root::CString& line)
        {
            if (line == "Now();")
                MORVA_LOG(Trace) << "js:handlers.now();\n";
            else if (line == "Later();")
                later.push_back(Root::CSocketAppender::CurrentReplyTo());
            else
                return false;
            return true;
        },
        {});
    auto first = Connect();
    auto second = Connect();
    Send(*first, "Now();\nLater();\n", 2);
    EXPECT_EQ(first->ReceiveText(), "handlers.now();\n");
    EXPECT_EQ(second->ReceiveText(200ms), std::nullopt);
    Send(*second, "Later();\n", 1);
    ASSERT_EQ(later.size(), 2u);
    for (size_t answer = 0; answer < later.size(); ++answer)
        std::thread(
            [&, answer]
            {
                const Root::CSocketAppender::ReplyScope scope(later[answer]);
                MORVA_LOG(Trace) << "js:handlers.later(" << answer << ");\n";
            })
            .join();
    EXPECT_EQ(first->ReceiveText(), "handlers.later(0);\n");
    EXPECT_EQ(second->ReceiveText(), "handlers.later(1);\n");
    EXPECT_EQ(first->ReceiveText(200ms), std::nullopt);

    // A client gone hears nothing, and no other client hears its answer.
    second->Close();
    {
        const Root::CSocketAppender::ReplyScope scope(later[1]);
        MORVA_LOG(Trace) << "js:handlers.later(1);\n";
    }
    EXPECT_EQ(first->ReceiveText(200ms), std::nullopt);
}

// A client that sends commands and reads none of its answers: it has no more than a bound of commands waiting, and
// once its answers back up it is let go; the other client's commands are answered all along.
TEST_F(CSDKOnlineRemoteControlTest, AClientThatDoesNotReadIsLetGoAndTheOthersGoOn)
{
    const std::string large(256 * 1024, 'x');
    m_remote->SetHandler(
        [&large](const Root::CString& line)
        {
            if (line != "Large();")
                return false;
            MORVA_LOG(Trace) << "js:handlers.large('" << large << "');\n";
            return true;
        },
        {});
    auto reading = Connect();
    auto silent = Connect();
    std::string flood;
    for (size_t line = 0; line < Online::CRemoteClients::kMaxWaitingCommands + 36; ++line)
        flood += "Large();\n";
    ASSERT_TRUE(silent->SendText(flood));
    // The lines beyond the bound are refused as they come, before any command runs; then it reads no more.
    for (int refused = 0; refused < 36; ++refused)
        ASSERT_EQ(silent->ReceiveText(), "handlers.error('Too many commands waiting');\n");
    EXPECT_EQ(m_dispatcher.Waiting(), Online::CRemoteClients::kMaxWaitingCommands);
    ASSERT_TRUE(m_dispatcher.RunWhenPosted(Online::CRemoteClients::kMaxWaitingCommands));
    Send(*reading, "Ping();\n", 1);
    EXPECT_EQ(reading->ReceiveText(), "handlers.pong();\n");
    // What it was sent before it was let go, then the close.
    EXPECT_TRUE(silent->WaitForClose(10s));
    Send(*reading, "Ping();\n", 1);
    EXPECT_EQ(reading->ReceiveText(), "handlers.pong();\n");
}
