#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"

#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Library::CHttpClient;
using Library::CHttpRequest;
using MorvaTest::HttpReply;
using Online::CProductServer;
using namespace std::chrono_literals;

namespace
{
class CProductServerTest : public COnlineTest
{
protected:
    void TearDown() override
    {
        OnDispatcher([this] { m_pProductServer.reset(); });
        COnlineTest::TearDown();
    }

    // Made after the settings file is written: the client reads it when it is made.
    CProductServer& ProductServer()
    {
        if (!m_pProductServer)
            OnDispatcher([this] { m_pProductServer = std::make_unique<CProductServer>(); });
        return *m_pProductServer;
    }
    // Sends a request for the URL through the client and waits for its end.
    void Send(const std::string& url)
    {
        auto request = CHttpRequest::Create(url.c_str(), CHttpRequest::GET, nullptr);
        CRequestProbe probe(request);
        request->SetCompletion(probe.Completion());
        OnDispatcher([&] { ProductServer().AddRequest(request, CHttpClient::Normal); });
        EXPECT_TRUE(probe.WaitForEnd()) << url;
    }

    std::unique_ptr<CProductServer> m_pProductServer;
};

TEST_F(CProductServerTest, PathsGoToTheApiWithTheBearerToken)
{
    Connect("T0K3N");
    OnDispatcher([this] { ProductServer().OverrideServerUrl(m_server.Url("").c_str()); });
    Send("/list");
    Send(m_server.Url("/c/api/install?x=1"));  // already a URL of the server: kept as it is
    MorvaTest::LoopbackHttpServer next;
    OnDispatcher([&] { ProductServer().OverrideServerUrl(next.Url("").c_str()); });
    Send("/installDone");

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/c/api/list");
    EXPECT_EQ(requests[1].target, "/c/api/install?x=1");
    ASSERT_EQ(next.Requests().size(), 1u);
    EXPECT_EQ(next.Requests()[0].target, "/c/api/installDone");
    for (const auto& request : {requests[0], requests[1], next.Requests()[0]})
        EXPECT_EQ(request.Header("authorization"), "Bearer T0K3N");
}

// Only a URL that leads to the server's own scheme, host and port gets the token, however much of the server's
// address its text contains.
TEST_F(CProductServerTest, TokenGoesOnlyToTheServersOwnOrigin)
{
    Connect("T0K3N");
    MorvaTest::LoopbackHttpServer elsewhere;
    const std::string server = m_server.Url("");
    OnDispatcher([&] { ProductServer().OverrideServerUrl(server.c_str()); });
    const std::string urls[] = {
        elsewhere.Url("/file?from=" + server),
        elsewhere.Url("/" + server),
        "http://" + server.substr(std::string("http://").size()) + "@" +
            elsewhere.Url("/user").substr(std::string("http://").size()),
    };
    for (const std::string& url : urls)
        Send(url);
    const auto requests = elsewhere.Requests();
    ASSERT_EQ(requests.size(), std::size(urls));
    for (const auto& request : requests)
        EXPECT_EQ(request.Header("authorization").find("T0K3N"), std::string::npos) << request.target;
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(CProductServerTest, ListIdsFromDefaultsOrSettings)
{
    EXPECT_EQ(ProductServer().ListId(CProductServer::MapContinents), "manage-maps");
    EXPECT_EQ(ProductServer().ListId(CProductServer::AllMaps), "");
    EXPECT_EQ(ProductServer().ListId(CProductServer::AllVoices), "manage-voices-nontts");
    OnDispatcher([this] { m_pProductServer.reset(); });

    // The settings' list replaces the defaults as a whole.
    WriteOnlineSettings(R"(<ProductServer><object><connect_url value="https://content.example.org"/>)"
                        R"(<ids size="1"><data><key value="Online::CProductServer::EListId::AllVoices"/>)"
                        R"(<value value="voices-tts"/></data></ids></object></ProductServer>)");
    EXPECT_EQ(ProductServer().ListId(CProductServer::AllVoices), "voices-tts");
    EXPECT_THROW(ProductServer().ListId(CProductServer::MapContinents), std::out_of_range);
}
}  // namespace
