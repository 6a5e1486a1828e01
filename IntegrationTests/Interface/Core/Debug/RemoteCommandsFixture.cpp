/*
 * Starts an engine with its remote control on two loopback ports, connects a WebSocket client and
 * lets tests send commands and await answers. A reader thread moves incoming messages into a queue
 * guarded by m_mutex. Next takes them out on the test's thread and runs the main queue between
 * short waits, because some answers are produced there. Ask builds on Next and uses a ping as an
 * end mark, so it relies on the queue holding no leftover message when it is called.
 */
#include "RemoteCommandsFixture.h"

#include "Core/Debug/DebugImp.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"
#include "Core/MapLoader/MapLoaderServiceLocator.h"
#include "Core/Online/OnlineManagerServiceLocator.h"

#include "Context/Source/ContextOnline/EngineRemoteControl.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Root/Source/Log/CScreenAppender.h"
#include "Root/Source/Log/CSocketAppender.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewRig.h"
#include "Support/Servers/LoopbackSocket.h"

#include <filesystem>

namespace InterfaceTest
{
// Only the address of m_clock is passed on: the base class is constructed before this member, so
// the clock must not be read during the base's construction.
RemoteCommandsFixture::RemoteCommandsFixture()
    : PublicMapLoaderFixture({.modules = {Context::EModule::Search, Context::EModule::Routing,
                                          Context::EModule::Position, Context::EModule::MapViews},
                              .virtualClock = &m_clock})
{
}

void RemoteCommandsFixture::SetUp()
{
    MorvaTest::WriteShippedMapResources(m_roots);
    // The remote control's page, which its file server serves from the resources.
    std::filesystem::copy(MorvaTest::SourceFolder() / "Data/resources/res/data", m_roots.Bundle("res/data"),
                          std::filesystem::copy_options::recursive);
    PublicMapLoaderFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so the failure has to be
    // checked here before the engine is used.
    if (HasFatalFailure())
        return;
    auto logger = std::make_unique<Root::CLogger>("global");
    logger->InsertAppender(std::make_unique<Root::CSocketAppender>("%msg", "", Root::ELogLevel::Trace));
    logger->InsertAppender(std::make_unique<Root::CScreenAppender>("%levshort %msg", "", Root::ELogLevel::Warn));
    Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));

    Morva::MapLoader::ProvideMapLoader(m_maps);
    OnEngine([this] { m_online = std::make_shared<Morva::Online::COnlineImpl>(Session(), m_engine->Dispatcher()); });
    Morva::Online::OnlineManagerServiceLocator::Provide(m_online);
    m_webPort = MorvaTest::UnusedLoopbackPort();
    m_socketPort = MorvaTest::UnusedLoopbackPort();
    OnEngine(
        [this]
        {
            m_remote = Context::CreateEngineRemoteControl(*m_engine, m_webPort, m_socketPort);
            Morva::Debug::DebugImp::Shared().Provide(
                std::make_shared<const Morva::Debug::DebugServices>(Morva::Debug::DebugServices{
                    .engine = m_engine->Dispatcher(),
                    .maps = std::make_shared<const Morva::MapLoader::MapLoaderServices>(
                        Morva::MapLoader::MapLoaderServices{*m_manager, Loader(), m_engine->Dispatcher()}),
                    .remoteControl = m_remote.get(),
                    .makeCommands = [] { return std::make_shared<Morva::Debug::RemoteCommandsHelperImp>(); }}));
        });
    m_pView = CreateMapView(m_hostView, {});
    ASSERT_NE(m_pView, nullptr);

    Morva::Debug::Debug::SharedDebug().RemoteControlEnableService(true);
    // The empty engine task and the pass over the main queue let work posted by the switch run on
    // both threads before the client connects.
    OnEngine([] {});
    // The interpreter listens to the map loader from the main thread on.
    RunMainQueueUntil([] { return false; }, 0ms);
    Connect();
}

void RemoteCommandsFixture::Connect()
{
    m_client = std::make_unique<MorvaTest::WebSocketTestClient>(m_socketPort);
    ASSERT_TRUE(m_client->IsOpen());
    // Reset before the thread starts, while no reader can see it; left true by Disconnect, it
    // would end the new reader at once.
    m_bStop = false;
    m_reader = std::thread([this] { Read(); });
    ASSERT_TRUE(m_client->SendText("Ping();\n"));
    ASSERT_EQ(Next(), "handlers.pong();\n");
}

void RemoteCommandsFixture::Disconnect()
{
    // Not joinable when Connect failed before starting the reader or was never reached, so
    // Disconnect may be called in either state.
    if (m_reader.joinable())
    {
        {
            // The lock is released before the join, since the reader needs the same mutex to see
            // the flag. The client is destroyed only after the join because Read still uses it.
            std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_reader.join();
    }
    m_client.reset();
    m_messages.clear();
}

void RemoteCommandsFixture::Reconnect()
{
    Disconnect();
    Connect();
}

void RemoteCommandsFixture::TearDown()
{
    Disconnect();
    // TearDown also runs after a SetUp that failed early, when there may be no engine.
    if (m_engine)
    {
        EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        Morva::Debug::Debug::SharedDebug().RemoteControlEnableService(false);
        Morva::Map::MapView::DestroyViewInstance(m_pView);
        m_pView = nullptr;
        OnEngine(
            [this]
            {
                // The provided services hold a raw pointer to m_remote, so they are withdrawn
                // before it is destroyed.
                Morva::Debug::DebugImp::Shared().Provide(nullptr);
                m_remote.reset();
                m_online.reset();
            });
    }
    Morva::Online::OnlineManagerServiceLocator::Provide(nullptr);
    RunMainQueueUntil([] { return false; }, 0ms);
    Morva::MapLoader::ProvideMapLoader(nullptr);
    Root::CSingleton<Root::CLogManager>::ref().Reset();
    PublicMapLoaderFixture::TearDown();
}

void RemoteCommandsFixture::Read()
{
    for (;;)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_bStop)
                return;
        }
        // Received without the lock, so Next can take messages meanwhile. The timeout bounds how
        // long a stop request goes unnoticed.
        std::optional<std::string> message = m_client->ReceiveText(200ms);
        if (!message)
        {
            // Keeps the loop from spinning if ReceiveText returns at once without a message.
            std::this_thread::sleep_for(2ms);
            continue;
        }
        {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(std::move(*message));
        }
        m_received.notify_all();
    }
}

// Messages come out in order of arrival. With a timeout of 0 the loop is never entered, so even a
// message already queued is not returned.
std::optional<std::string> RemoteCommandsFixture::Next(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        RunMainQueueUntil([] { return false; }, 0ms);
        // The host's time: the engine's clock stands still.
        std::unique_lock lock(m_mutex);
        // The wait is cut into 5 ms slices so that the main queue runs again soon; one long wait
        // would hold up the answers produced there.
        if (m_received.wait_for(lock, 5ms, [this] { return !m_messages.empty(); }))
        {
            std::string message = std::move(m_messages.front());
            m_messages.pop_front();
            return message;
        }
    }
    return std::nullopt;
}

// Unlike Next, this checks at least once, even with a timeout of 0.
bool RemoteCommandsFixture::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        RunMainQueueUntil([] { return false; }, 0ms);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
}

// A silent command yields the pong at once; an answering one yields its answer, and the pong
// behind it is then consumed. A command that answers after the pong does not fit: the pong would
// be returned and the late answer left for the next call.
std::optional<std::string> RemoteCommandsFixture::Ask(const std::string& line)
{
    EXPECT_TRUE(m_client->SendText(line + "\n"));
    EXPECT_TRUE(m_client->SendText("Ping();\n"));
    std::optional<std::string> answer = Next();
    // The pong still to come of a command that answered.
    if (answer != "handlers.pong();\n")
        EXPECT_EQ(Next(), "handlers.pong();\n") << "after " << line;
    return answer;
}

void RemoteCommandsFixture::Advance(std::chrono::milliseconds time)
{
    constexpr std::chrono::milliseconds kFrameStep{40};
    // The last step is cut to what remains: 100 ms is advanced as 40, 40 and 20.
    for (std::chrono::milliseconds done{0}; done < time; done += kFrameStep)
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, std::min(kFrameStep, time - done)))
            << m_engine->Idle().Describe();
    RunMainQueueUntil([] { return false; }, 0ms);
}

std::vector<std::string> RemoteCommandsFixture::TakeWarnings()
{
    return m_log.Take();
}
}  // namespace InterfaceTest
