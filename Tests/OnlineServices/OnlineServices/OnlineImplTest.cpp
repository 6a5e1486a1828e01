/*
 * Takes an online session through start, account login, network changes and a change of server
 * against loopback HTTP servers, and checks the statuses it broadcasts and the access token it
 * holds. A status probe is made before the step it watches, since it sees only what is broadcast
 * after that. Calls that change the session mostly go through OnDispatcher, and their results are
 * read right afterwards. The token names, such as A1, A2 and B1, tell which login the session's
 * token came from.
 */
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

using MorvaTest::HttpReply;
using Online::ISDKOnline;
namespace Answers = MorvaTest::OnlineAnswers;
using namespace std::chrono_literals;

namespace
{
using Statuses = std::vector<ISDKOnline::EOnlineStatus>;

// The loopback server is token server and content server at once.
class CSDKOnlineTest : public COnlineTest
{
protected:
    // The answers and settings are in place before a test calls Initialize; a test that needs
    // others serves or writes them again.
    void SetUp() override
    {
        COnlineTest::SetUp();
        m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
        m_server.Serve("/c/api/list", HttpReply::Answer(200, Answers::Reply(Answers::VoiceList())));
        WriteSettings("");
    }
    void TearDown() override
    {
        // Also runs after tests that have deinitialized the session themselves or never started
        // it, so Deinitialize must bear being called again or without a start.
        OnDispatcher([this] { m_session.Deinitialize(); });
        COnlineTest::TearDown();
    }

    // The settings of both servers, with the general ones given.
    void WriteSettings(const std::string& general)
    {
        // Both addresses lead to the same server, so token and content requests end up in one
        // request list and differ by path.
        WriteOnlineSettings(general + R"(<SSOSession><object><server_url value=")" + m_server.Url("") +
                            R"("/></object></SSOSession><ProductServer><object><connect_url value=")" +
                            m_server.Url("") + R"("/></object></ProductServer>)");
    }
    // Returns the future without waiting, so that a test can check whether it is ready at once.
    Library::CFuture<bool> Initialize(const char* key = "KEY")
    {
        Library::CFuture<bool> started;
        OnDispatcher([&] { started = m_session.Initialize(key, "SECRET"); });
        return started;
    }
    // Initialized and Connected, with both statuses broadcast: a probe made afterwards sees only later ones.
    void InitializeConnected()
    {
        // Waiting for the future alone would not do: a Connected that arrives later would be
        // counted by the test's own probe.
        CStatusProbe probe(m_session);
        ASSERT_TRUE(ValueOf(Initialize()));
        ASSERT_TRUE(probe.WaitForCount(2));
    }
    // Waits for the future's value; false when it does not come in time.
    static bool ValueOf(Library::CFuture<bool> future)
    {
        // A false result does not tell a timeout from a failed start, so StartsThatCannotConnect
        // checks the two separately.
        return future.WaitFor(10s) == Library::EFutureStatus::Ready && future.GetValue();
    }
};

TEST_F(CSDKOnlineTest, FirstStartConnectsAsTheDeviceAndTheContentServerGetsTheToken)
{
    CStatusProbe probe(m_session);
    Library::CFuture<bool> started = Initialize();
    EXPECT_TRUE(ValueOf(started));
    ASSERT_TRUE(probe.WaitForCount(2));
    EXPECT_EQ(probe.Statuses(), (Statuses{ISDKOnline::Connecting, ISDKOnline::Connected}));
    EXPECT_EQ(m_session.AccessToken(), "A1");
    EXPECT_FALSE(m_session.IsAuthenticatedWithAccount());

    Library::CAsyncTaskPtr<std::vector<Online::VoicePackage>> voices;
    OnDispatcher([&] { voices = m_session.VoiceLoader()->GetVoiceList(); });
    CCompletionProbe<std::vector<Online::VoicePackage>> list;
    list.Run(*voices);
    ASSERT_TRUE(list.WaitFor(1));
    EXPECT_EQ(list.Completions()[0].first.size(), 1u);
    // The login came first, so the last request is the one for the voice list.
    EXPECT_EQ(m_server.Requests().back().Header("authorization"), "Bearer A1");
}

TEST_F(CSDKOnlineTest, SecondStartWithTheSameCredentialsDoesNotWait)
{
    InitializeConnected();
    OnDispatcher([this] { m_session.Deinitialize(); });

    CStatusProbe probe(m_session);
    Library::CFuture<bool> started = Initialize();
    // Checked before any wait: the future must be ready when Initialize returns, while the
    // Connected status may still follow.
    EXPECT_TRUE(started.IsReady());
    EXPECT_TRUE(ValueOf(started));
    EXPECT_TRUE(probe.WaitFor(ISDKOnline::Connected));

    // Other credentials wait for a new login.
    OnDispatcher([this] { m_session.Deinitialize(); });
    // A new token makes the login visible: a session that kept its old one would still report A1.
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A2", "R2")));
    EXPECT_TRUE(ValueOf(Initialize("KEY2")));
    EXPECT_EQ(m_session.AccessToken(), "A2");
}

TEST_F(CSDKOnlineTest, StartsThatCannotConnect)
{
    // The first case has a usable token answer, so only the switch can keep it Offline, and
    // without Connecting. The last one has status 200 and an access token but nothing more, and
    // counts as a failed login.
    const struct
    {
        const char* name;
        std::string general;
        HttpReply tokenReply;
        Statuses statuses;
    } cases[] = {
        {"network access off", R"(<General><object><network_access_enabled value="false"/></object></General>)",
         HttpReply::Answer(200, Answers::Token("A1", "R1")), {ISDKOnline::Offline}},
        {"token server fails", "", HttpReply::Answer(503, ""),
         {ISDKOnline::Connecting, ISDKOnline::NotAuthenticated, ISDKOnline::NoSession}},
        {"unusable token answer", "", HttpReply::Answer(200, R"({"access_token":"A1"})"),
         {ISDKOnline::Connecting, ISDKOnline::NotAuthenticated, ISDKOnline::NoSession}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteSettings(c.general);
        Settings().Deinitialize();  // the settings file is read once
        Settings().Initialize(Root::CFilePath("sdk"));
        m_server.Serve("/oauth2/token", c.tokenReply);
        CStatusProbe probe(m_session);
        Library::CFuture<bool> started = Initialize();
        ASSERT_EQ(started.WaitFor(10s), Library::EFutureStatus::Ready);
        EXPECT_FALSE(started.GetValue());
        // Waits for the last status of the case, so that the whole sequence has arrived when it is
        // compared.
        EXPECT_TRUE(probe.WaitFor(c.statuses.back()));
        EXPECT_EQ(probe.Statuses(), c.statuses);
        EXPECT_EQ(m_session.AccessToken(), "");
        OnDispatcher([this] { m_session.Deinitialize(); });
    }
}

// One session fails an account login, succeeds with the next and is then reset, each step starting
// from the state the one before left. Each block has its own probe, so its sequence starts empty.
TEST_F(CSDKOnlineTest, AccountLoginFailureAndReset)
{
    InitializeConnected();
    m_server.Serve("/oauth2/token", HttpReply::Answer(401, R"({"error":"invalid_grant"})"));
    {
        CStatusProbe probe(m_session);
        OnDispatcher([this] { m_session.AuthenticateWithMorvaAccount("me", "wrong"); });
        EXPECT_TRUE(probe.WaitFor(ISDKOnline::NoSession));
        EXPECT_EQ(probe.Statuses(), (Statuses{ISDKOnline::Connecting, ISDKOnline::NotAuthenticated, ISDKOnline::NoSession}));
        // The failed account login also costs the session the device token A1; it does not fall
        // back to it.
        EXPECT_EQ(m_session.AccessToken(), "");
    }
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A3", "R3")));
    {
        CStatusProbe probe(m_session);
        OnDispatcher([this] { m_session.AuthenticateWithMorvaAccount("me", "right"); });
        EXPECT_TRUE(probe.WaitFor(ISDKOnline::Connected));
        EXPECT_TRUE(m_session.IsAuthenticatedWithAccount());
    }
    {
        CStatusProbe probe(m_session);
        OnDispatcher([this] { m_session.ResetAuthentication(); });
        // Compared without a wait: Offline has to be broadcast by the time the reset returns.
        EXPECT_EQ(probe.Statuses(), Statuses{ISDKOnline::Offline});
        EXPECT_EQ(m_session.AccessToken(), "");
        EXPECT_FALSE(m_session.IsAuthenticatedWithAccount());
    }
}

TEST_F(CSDKOnlineTest, FollowsTheNetworkAndTheSwitch)
{
    CStatusProbe probe(m_session);
    ASSERT_TRUE(ValueOf(Initialize()));
    // Emitted on the test's own thread, unlike the calls to the session.
    CLowNet::ms_ConnectionStateChanged.emit(CLowNet::eNotConnected);
    CLowNet::ms_ConnectionStateChanged.emit(CLowNet::eConnectedWiFi);
    // Two statuses from the start and three from losing and regaining the network (Offline,
    // Connecting, Connected) make 5; switching off and on adds three more, which makes 8.
    ASSERT_TRUE(probe.WaitForCount(5));
    EXPECT_EQ(m_session.AccessToken(), "A1");

    OnDispatcher([this] { m_session.EnableNetworkAccess(false); });
    // Read before access is switched on again, because the new login brings a token back.
    EXPECT_EQ(m_session.AccessToken(), "");
    OnDispatcher([this] { m_session.EnableNetworkAccess(true); });
    ASSERT_TRUE(probe.WaitForCount(8));
    EXPECT_EQ(probe.Statuses(), (Statuses{ISDKOnline::Connecting, ISDKOnline::Connected, ISDKOnline::Offline,
                                          ISDKOnline::Connecting, ISDKOnline::Connected, ISDKOnline::Offline,
                                          ISDKOnline::Connecting, ISDKOnline::Connected}));
    // Switched on again while connected: a new attempt would have set Connecting at once.
    OnDispatcher([this] { m_session.EnableNetworkAccess(true); });
    EXPECT_EQ(probe.Statuses().size(), 8u);
}

TEST_F(CSDKOnlineTest, ServerChangeStartsTheDeviceLoginAgainOnTheNewServer)
{
    InitializeConnected();
    MorvaTest::LoopbackHttpServer next;
    next.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("B1", "S1")));
    CStatusProbe probe(m_session);
    // The first server still answers with A1, so B1 can only come from the new one.
    OnDispatcher([&] { m_session.OverrideServerUrls(next.Url("").c_str(), next.Url("").c_str()); });
    EXPECT_TRUE(probe.WaitFor(ISDKOnline::Connected));
    EXPECT_EQ(m_session.AccessToken(), "B1");
    ASSERT_EQ(next.Requests().size(), 1u);
}

// Switching streaming loads the installed maps again; asking for the current state changes nothing.
TEST_F(CSDKOnlineTest, StreamingSwitchLoadsTheInstalledMapsAgain)
{
    MapWriter::WriteMapFolder(m_roots.Folder().Path() + "/" + MapsPath(""), MorvaTest::CountryMapFolder("deu"));
    const auto manager = MapReader::MapManagerImpl::Create();
    const Library::CIso germany("deu");
    OnDispatcher([&] { ASSERT_TRUE(manager->Initialize()); });
    Online::MapManagerLocator::Provide(*manager);
    // Each switch is posted to the engine thread; the empty task after it waits for it.
    const auto switchTo = [&](bool enable)
    {
        m_session.EnableOnlineMapStreaming(enable);
        bool loaded = false;
        OnDispatcher([&] { loaded = manager->IsLoaded(germany); });
        OnDispatcher([&] { manager->UnloadMaps({germany}); });
        return loaded;
    };
    // Streaming starts switched off, so of the four calls (off, on, on, off) only the second and
    // the last change the state and load the map.
    EXPECT_FALSE(switchTo(false));
    EXPECT_TRUE(switchTo(true));
    EXPECT_TRUE(m_session.IsEnabledOnlineMapStreaming());
    EXPECT_FALSE(switchTo(true));
    EXPECT_TRUE(switchTo(false));
    EXPECT_FALSE(m_session.IsEnabledOnlineMapStreaming());
    // The locator was given a manager that ends with this test, so it is reset before the manager
    // is deinitialized.
    Online::MapManagerLocator::Reset();
    OnDispatcher([&] { manager->Deinitialize(); });
}

TEST_F(CSDKOnlineTest, EveryStatusIsBroadcastAlsoWhenItRepeats)
{
    CStatusProbe probe(m_session);
    // No login takes part here. Two equal entries mean that a repeated status also counts towards
    // WaitForCount.
    SetStatus(ISDKOnline::NoSession);
    SetStatus(ISDKOnline::NoSession);
    EXPECT_EQ(probe.Statuses(), (Statuses{ISDKOnline::NoSession, ISDKOnline::NoSession}));
}
}  // namespace
