/*
 * Checks the connection state that CLowNet reports and the plain socket calls behind it, using the
 * real host state and peers on loopback. The fixture connects a recorder to the state signal, then
 * loads the monitor, so a test starts with the state already reported. NetInitialize must follow
 * before NetIsConnected gives that state or a socket call works; NetDeinitialize and NetUnload
 * take this back in the reverse order. The socket tests run the peer on a thread of its own and
 * join it before they read what it stored.
 */
#include "PAL/Network/CLowNet.h"

#include "Support/Servers/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
using MorvaTest::LoopbackConnection;
using MorvaTest::LoopbackListener;

bool IsDefinedState(int state)
{
    return state == CLowNet::eNotConnected || state == CLowNet::eConnectedOther || state == CLowNet::eConnectedWiFi ||
           state == CLowNet::eConnectedMobileData;
}

struct CStateRecorder : sigslot::has_slots<>
{
    // The base class is destroyed after the two vectors, so the disconnect is done here, while a
    // slot call would still find them.
    ~CStateRecorder() override { disconnect_all(); }
    void OnChanged(CLowNet::EConnectionState state)
    {
        m_states.push_back(state);
        m_threads.push_back(std::this_thread::get_id());
    }
    // Both vectors grow together: entry i of m_threads is the thread that delivered entry i of
    // m_states.
    std::vector<CLowNet::EConnectionState> m_states;
    std::vector<std::thread::id> m_threads;
};

struct CUnloader : sigslot::has_slots<>
{
    ~CUnloader() override { disconnect_all(); }
    // Unloads the monitor from inside its own signal, so NetUnload has to cope with a report that
    // is still being delivered.
    void OnChanged(CLowNet::EConnectionState) { CLowNet::NetUnload(); }
};

// The real host's state; the socket calls need it connected, since they refuse to work otherwise.
class CLowNetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder is connected before the load because NetLoad itself makes the first report;
        // the other way round, m_states would be empty and the tests that take front() would have
        // nothing to read.
        CLowNet::ms_ConnectionStateChanged.connect(&m_recorder, &CStateRecorder::OnChanged);
        CLowNet::NetLoad();
    }

    void TearDown() override
    {
        CLowNet::NetDeinitialize();
        // Some tests have unloaded or deinitialized already, so both calls must bear being
        // repeated.
        CLowNet::NetUnload();
        m_recorder.disconnect_all();
    }

    void RequireConnectedHost()
    {
        if (!CLowNet::NetInitialize())
            GTEST_SKIP() << "the host has no network connection besides loopback";
    }

    CStateRecorder m_recorder;
};
}  // namespace

TEST_F(CLowNetTest, LoadReportsTheHostStateOnTheCallingThread)
{
    ASSERT_FALSE(m_recorder.m_states.empty());
    const CLowNet::EConnectionState state = m_recorder.m_states.front();
    EXPECT_TRUE(IsDefinedState(state)) << state;
    EXPECT_EQ(m_recorder.m_threads.front(), std::this_thread::get_id());

    // WiFi and mobile data map to their own type flag. A host that is eConnectedOther expects 0,
    // the same as one with no connection, so 0 types does not mean offline.
    const int expectedTypes = state == CLowNet::eConnectedWiFi         ? CLowNet::eTypeWiFi
                              : state == CLowNet::eConnectedMobileData ? CLowNet::eTypeMobileData
                                                                       : 0;
    EXPECT_EQ(CLowNet::NetAvailableTypes(), expectedTypes);
}

TEST_F(CLowNetTest, ConnectedOnlyAfterInitialize)
{
    const CLowNet::EConnectionState state = m_recorder.m_states.front();
    EXPECT_EQ(CLowNet::NetIsConnected(), CLowNet::eNotConnected);

    // Initializing succeeds exactly when the load reported a connection, so this holds on an
    // offline host too: false on both sides.
    EXPECT_EQ(CLowNet::NetInitialize(), state != CLowNet::eNotConnected);
    EXPECT_EQ(CLowNet::NetIsConnected(), state);

    CLowNet::NetDeinitialize();
    EXPECT_EQ(CLowNet::NetIsConnected(), CLowNet::eNotConnected);
}

TEST_F(CLowNetTest, WithoutMonitorTheStateIsNoConnection)
{
    // The monitor loaded by SetUp is taken away, so initializing has no state to go by and must
    // fail even on a connected host.
    CLowNet::NetUnload();
    EXPECT_FALSE(CLowNet::NetInitialize());
    EXPECT_EQ(CLowNet::NetIsConnected(), CLowNet::eNotConnected);
    EXPECT_EQ(CLowNet::NetAvailableTypes(), 0);
}

TEST_F(CLowNetTest, ReceiverMayUnloadAndReloadWhileBeingCalled)
{
    CUnloader unloader;
    CLowNet::ms_ConnectionStateChanged.connect(&unloader, &CUnloader::OnChanged);
    // This load reports to the unloader, which unloads again before NetLoad returns; that is why
    // the next NetInitialize fails.
    CLowNet::NetLoad();
    EXPECT_FALSE(CLowNet::NetInitialize());
    // Were the unloader still connected, the load below would be undone in the same way.
    unloader.disconnect_all();

    // Counted after the first reload, so that what it reported does not matter: one more load must
    // add exactly one report.
    const size_t before = m_recorder.m_states.size();
    EXPECT_TRUE(CLowNet::NetLoad());
    EXPECT_EQ(m_recorder.m_states.size(), before + 1);
}

TEST_F(CLowNetTest, CallsWithoutSocketsOrFlagRefuse)
{
    // NetInitialize has not been called here, so the calls are refused whatever the host's
    // connection. 0 is what a failed connect returns, and passing it on must fail as well.
    unsigned char byte = 0;
    EXPECT_EQ(CLowNet::NetConnect("127.0.0.1", 80, false), 0u);
    EXPECT_EQ(CLowNet::NetSecureConnect("127.0.0.1"), 0u);
    EXPECT_FALSE(CLowNet::NetDisconnect(0));
    EXPECT_FALSE(CLowNet::NetSecureDisconnect(0));
    // Size 0 is refused here too, whereas an open socket answers an empty send with 0.
    for (int32_t size : {0, 1})
    {
        SCOPED_TRACE(size);
        EXPECT_EQ(CLowNet::NetSend(0, &byte, size), -1);
        EXPECT_EQ(CLowNet::NetReceive(0, &byte, size, false), -1);
        EXPECT_EQ(CLowNet::NetSecureSend(0, &byte, size), -1);
        EXPECT_EQ(CLowNet::NetSecureReceive(0, &byte, size), -1);
    }
    EXPECT_EQ(CLowNet::NetCreateConnection("127.0.0.1", 80, 0), 0u);
    EXPECT_EQ(CLowNet::NetAccept(1), 0u);
    EXPECT_EQ(CLowNet::NetGetTraceroute("127.0.0.1"), "");
}

TEST_F(CLowNetTest, ReceiveReturnsWhatArrivedBeforeThePeerClosed)
{
    RequireConnectedHost();
    LoopbackListener listener;
    std::thread peer(
        [&]
        {
            LoopbackConnection connection = listener.Accept();
            connection.SendAll(std::string(40, 'x'));
        });
    const unsigned long socket = CLowNet::NetConnect("127.0.0.1", listener.Port(), false);
    ASSERT_NE(socket, 0u);
    unsigned char buffer[100];
    // 100 bytes are asked for and 40 come before the peer's connection goes out of scope: the
    // count is the 40 that arrived, not an error.
    EXPECT_EQ(CLowNet::NetReceive(socket, buffer, sizeof(buffer), false), 40);
    EXPECT_EQ(buffer[39], 'x');
    EXPECT_EQ(CLowNet::NetSend(socket, buffer, 0), 0);
    peer.join();

    CLowNet::NetDeinitialize();
    // Deinitializing ends the use of the socket: the number kept from before is refused by send,
    // receive and disconnect alike.
    EXPECT_EQ(CLowNet::NetSend(socket, buffer, 1), -1);
    EXPECT_EQ(CLowNet::NetReceive(socket, buffer, 1, false), -1);
    EXPECT_FALSE(CLowNet::NetDisconnect(socket));
}

TEST_F(CLowNetTest, SendDeliversEverythingAndFailsOnceThePeerIsGone)
{
    RequireConnectedHost();
    LoopbackListener listener;
    const std::string message(256 * 1024, 'm');
    std::string received;
    std::thread peer(
        [&]
        {
            LoopbackConnection connection = listener.Accept();
            // A short read becomes an empty string, which the comparison after the join reports.
            received = connection.ReceiveExact(message.size()).value_or("");
            connection.Reset();
        });
    const unsigned long socket = CLowNet::NetConnect("127.0.0.1", listener.Port(), /*bNonBlocking=*/false);
    ASSERT_NE(socket, 0u);
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    // 256 * 1024 is 262144 bytes, more than one write need take, so the count returned must be
    // that of the whole message.
    EXPECT_EQ(CLowNet::NetSend(socket, bytes, static_cast<int32_t>(message.size())), int32_t(message.size()));
    peer.join();
    EXPECT_EQ(received, message);

    // The peer reset the connection: an error, never a SIGPIPE.
    int32_t result = 0;
    // The first sends after a reset may still be accepted locally, so the error is given three
    // tries to appear.
    for (int attempt = 0; attempt < 3 && result != -1; ++attempt)
        result = CLowNet::NetSend(socket, bytes, 1024);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(CLowNet::NetGetLastError().empty());
    EXPECT_TRUE(CLowNet::NetDisconnect(socket));
}

TEST_F(CLowNetTest, ConnectFailsWithReasonWhenNothingListens)
{
    RequireConnectedHost();
    const uint16_t port = MorvaTest::UnusedLoopbackPort();
    EXPECT_EQ(CLowNet::NetConnect("127.0.0.1", port, false), 0u);
    // The reason is the system's own text for the refused connect, so the test depends on its
    // wording.
    EXPECT_EQ(CLowNet::NetGetLastError(), "Connection refused");
}

TEST_F(CLowNetTest, NonBlockingSocketReportsNoDataAsError)
{
    RequireConnectedHost();
    LoopbackListener listener;
    std::thread peer([&] { listener.Accept().WaitForClose(); });
    const unsigned long socket = CLowNet::NetConnect("127.0.0.1", listener.Port(), /*bNonBlocking=*/true);
    ASSERT_NE(socket, 0u);
    unsigned char buffer[8];
    EXPECT_EQ(CLowNet::NetReceive(socket, buffer, sizeof(buffer), false), -1);
    // The peer waits for this close, so joining it before the disconnect would block for good.
    EXPECT_TRUE(CLowNet::NetDisconnect(socket));
    peer.join();
}
