#pragma once

#include "Core/Map/View/MapView.h"
#include "Core/Online/COnlineImpl.h"
#include "Interface/Core/Map/PublicMapViewFixture.h"
#include "Interface/Core/MapLoader/PublicMapLoaderFixture.h"

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "PAL/System/CVirtualClock.h"
#include "Support/Log/ScreenLogLines.h"
#include "Support/Servers/WebSocketTestClient.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace InterfaceTest
{
using namespace std::chrono_literals;

// The framework as an application has it for the developer remote control, over the build's content on the loopback
// content server: the engine with search, routing, position and map views on a virtual clock, the public map loader
// (its signals heard), the online manager, and a public map view on a host view in memory; the engine's remote control
// on free loopback ports, with the debug interface's command language behind it, switched on through the debug
// interface; a client on its command channel, to which the log's scripts go (a socket appender at Trace on the global
// logger), its messages read as they come. Warnings and errors are kept.
class RemoteCommandsFixture : public PublicMapLoaderFixture
{
protected:
    RemoteCommandsFixture();

    void SetUp() override;
    void TearDown() override;

    // The next message of the channel, the main queue run meanwhile (the map loader answers there); nothing when
    // none comes in time.
    std::optional<std::string> Next(std::chrono::milliseconds timeout = 30s);
    // Runs the main queue until done() holds; false when it did not within the host's time. The main queue's own
    // waits read the virtual clock, which stands still meanwhile.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 30s);
    // The line sent, then the next message; for a command that answers nothing, the pong of a ping sent after it.
    std::optional<std::string> Ask(const std::string& line);
    // A new client in place of the one there, taken as the channel's once its ping is answered.
    void Reconnect();
    // The clock moved on with the engine idle, a frame step at a time; the main queue run after.
    void Advance(std::chrono::milliseconds time);
    // The engine's warnings and errors since the last call, as "W text".
    std::vector<std::string> TakeWarnings();
    MorvaTest::WebSocketTestClient& Client() const { return *m_client; }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    MorvaTest::CMemoryHostView m_hostView{320, 240};
    Morva::Map::MapView* m_pView = nullptr;
    uint16_t m_webPort = 0;
    uint16_t m_socketPort = 0;

private:
    void Connect();
    void Disconnect();
    void Read();

    std::shared_ptr<Morva::Online::COnlineImpl> m_online;
    std::unique_ptr<::Online::ISDKOnlineRemoteControl> m_remote;
    MorvaTest::ScreenLogLines m_log;
    std::unique_ptr<MorvaTest::WebSocketTestClient> m_client;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_received;
    std::deque<std::string> m_messages;
    bool m_bStop = false;
};
}  // namespace InterfaceTest
