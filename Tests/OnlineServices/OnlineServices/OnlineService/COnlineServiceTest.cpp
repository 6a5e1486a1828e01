#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

using Library::CHttpClient;
using Library::CHttpRequest;
using MorvaTest::HttpReply;
using Online::COnlineService;
using Online::ISDKOnline;
using namespace std::chrono_literals;

namespace
{
// A request handed to a client and what became of it.
struct TSent
{
    Library::HttpRequestHandle handle = 0;
    std::shared_ptr<CRequestProbe> probe;
};

class COnlineServiceTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        m_server.Serve("/tiles", HttpReply::Answer(200, "tiles"));
        MakeClients();
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_clients.clear(); });
        m_probes.clear();
        COnlineTest::TearDown();
    }

    // A plain client and a session client, made under the session's present status.
    void MakeClients()
    {
        OnDispatcher(
            [this]
            {
                m_clients.clear();
                m_clients.push_back(std::make_unique<COnlineService>(/*bNeedsSession=*/false));
                m_clients.push_back(std::make_unique<COnlineService>(/*bNeedsSession=*/true));
            });
    }
    COnlineService& Plain() { return *m_clients[0]; }
    COnlineService& SessionClient() { return *m_clients[1]; }

    TSent Send(COnlineService& client, const std::string& pathAndQuery)
    {
        auto request = CHttpRequest::Create(m_server.Url(pathAndQuery).c_str(), CHttpRequest::GET, nullptr);
        TSent sent{0, m_probes.emplace_back(std::make_shared<CRequestProbe>(request))};
        request->SetCompletion(sent.probe->Completion());
        OnDispatcher([&] { sent.handle = client.AddRequest(request, CHttpClient::Normal); });
        return sent;
    }

    std::vector<std::unique_ptr<COnlineService>> m_clients;
    // Alive until the clients that may still answer their requests are gone.
    std::vector<std::shared_ptr<CRequestProbe>> m_probes;
};

TEST_F(COnlineServiceTest, EachStatusSendsHoldsOrRefuses)
{
    enum EOutcome
    {
        Sent,
        Held,
        Refused
    };
    const struct
    {
        ISDKOnline::EOnlineStatus status;
        EOutcome plain;
        EOutcome session;
    } cases[] = {
        {ISDKOnline::Offline, Refused, Refused},  {ISDKOnline::NotAuthenticated, Sent, Held},
        {ISDKOnline::Connecting, Sent, Held},     {ISDKOnline::NoSession, Sent, Refused},
        {ISDKOnline::Connected, Sent, Sent},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "status " << c.status);
        SetStatus(c.status);
        MakeClients();
        for (const auto& [client, expected] : {std::pair{&Plain(), c.plain}, std::pair{&SessionClient(), c.session}})
        {
            const TSent sent = Send(*client, "/tiles");
            EXPECT_EQ(sent.handle == COnlineService::RefusedRequest, expected == Refused);
            if (expected == Sent)
                EXPECT_TRUE(sent.probe->WaitFor("completion 200"));
            else
                EXPECT_FALSE(sent.probe->WaitFor("completion 200", 150ms));
        }
    }
}

TEST_F(COnlineServiceTest, RefusalsLogHostAndPathButNeverTheQuery)
{
    CLogCapture log;
    for (COnlineService* client : {&Plain(), &SessionClient()})
    {
        EXPECT_EQ(Send(*client, "/tiles?key=SECRET&token=T0K3N").handle, COnlineService::RefusedRequest);
        Library::HttpRequestHandle byUrl = 0;
        OnDispatcher([&] { byUrl = client->AddRequest(m_server.Url("/tiles?key=SECRET").c_str(), nullptr, CHttpClient::Normal); });
        EXPECT_EQ(byUrl, COnlineService::RefusedRequest);
    }
    EXPECT_EQ(log.CountContaining("No internet connection, unable to send http request! (" + m_server.Url("/tiles") + ")"),
              4u);
    EXPECT_EQ(log.CountContaining("SECRET"), 0u);
    EXPECT_EQ(log.CountContaining("T0K3N"), 0u);

    // Said once while the session stays away, again once it has changed.
    SetStatus(ISDKOnline::NoSession);
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(Send(SessionClient(), "/tiles").handle, COnlineService::RefusedRequest);
    EXPECT_EQ(log.Count("W No SSO session, unable to send http request!"), 1u);
    SetStatus(ISDKOnline::Connecting);
    SetStatus(ISDKOnline::NoSession);
    EXPECT_EQ(Send(SessionClient(), "/tiles").handle, COnlineService::RefusedRequest);
    EXPECT_EQ(log.Count("W No SSO session, unable to send http request!"), 2u);
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));
}

TEST_F(COnlineServiceTest, HeldRequestGoesOnceConnectedAndIsDroppedWhenOffline)
{
    SetStatus(ISDKOnline::Connecting);
    MakeClients();
    const TSent first = Send(SessionClient(), "/tiles?first");
    EXPECT_EQ(first.handle, 1);
    EXPECT_FALSE(first.probe->WaitFor("completion 200", 150ms));
    SetStatus(ISDKOnline::Connected);
    EXPECT_TRUE(first.probe->WaitFor("completion 200"));

    SetStatus(ISDKOnline::Connecting);
    const TSent dropped = Send(SessionClient(), "/tiles?dropped");
    SetStatus(ISDKOnline::Offline);
    EXPECT_TRUE(dropped.probe->WaitFor("Cancelled"));
    SetStatus(ISDKOnline::Connected);
    EXPECT_FALSE(dropped.probe->WaitFor("completion 200", 150ms));
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].target, "/tiles?first");
}

TEST_F(COnlineServiceTest, TimeOutBroadcastReachesEveryClient)
{
    m_server.Serve("/hang", HttpReply::Act(HttpReply::EAction::Silence));
    SetStatus(ISDKOnline::Connected);
    OnDispatcher([this] { m_session.m_OnlineServicesTimeoutChanged.emit(0, 200); });
    for (COnlineService* client : {&Plain(), &SessionClient()})
    {
        const TSent sent = Send(*client, "/hang");
        ASSERT_TRUE(sent.probe->WaitFor("completion 0"));
        EXPECT_EQ(sent.probe->Response()->GetStatus(), eLowHttpStatusTimeout);
    }
}
}  // namespace
