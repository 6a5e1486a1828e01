#include "PAL/Network/Internal/CHttpSession.h"

#include "PAL/Network/HttpCompletionProbe.h"
#include "PAL/Network/Internal/CCurlHttpRequest.h"
#include "PAL/Network/Internal/CHttpTransfer.h"
#include "PAL/Network/ProxyEnvironment.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
using MorvaTest::HttpReply;
using MorvaTest::LoopbackHttpServer;
using MorvaTest::ScopedEnvironment;
using PalInternal::CCurlHttpRequest;
using PalInternal::CHttpSession;
using PalTest::CCompletionProbe;
using PalTest::ProxyVariables;

// The session's resolver in a test: names from a table that no name server knows, one name held until released.
class CTestResolver
{
public:
    using Names = std::map<std::string, std::vector<std::string>>;

    explicit CTestResolver(Names names, std::string held = {}) : m_state(std::make_shared<CState>())
    {
        m_state->names = std::move(names);
        m_state->held = std::move(held);
    }

    // Shares the state: a held lookup the session abandoned may end after the test.
    PalInternal::CHostLookups::Resolve Resolve() const
    {
        return [state = m_state](const std::string& host)
        {
            std::unique_lock lock(state->mutex);
            state->asked.insert(host);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return host != state->held || state->bReleased; });
            const auto found = state->names.find(host);
            return found == state->names.end() ? std::vector<std::string>() : found->second;
        };
    }

    bool WaitUntilAsked(const std::string& host)
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return m_state->asked.count(host) > 0; });
    }
    bool WasAsked(const std::string& host) const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->asked.count(host) > 0;
    }
    void Release()
    {
        std::lock_guard lock(m_state->mutex);
        m_state->bReleased = true;
        m_state->changed.notify_all();
    }

private:
    struct CState
    {
        mutable std::mutex mutex;
        std::condition_variable changed;
        Names names;
        std::string held;
        bool bReleased = false;
        std::set<std::string> asked;
    };
    std::shared_ptr<CState> m_state;
};

std::shared_ptr<CCurlHttpRequest> Send(CHttpSession& session, const std::string& url, CCompletionProbe& probe,
                                       const std::vector<std::pair<std::string, std::string>>& headers = {})
{
    auto request = std::dynamic_pointer_cast<CCurlHttpRequest>(CLowHttp::HttpRequestCreate(url, "GET"));
    for (const auto& [name, value] : headers)
        request->SetHeader(name, value);
    session.Start(std::make_unique<PalInternal::CHttpTransfer>(request, probe.Callback()));
    return request;
}
}  // namespace

// The host a redirect leads to is looked up by the session, as the first one is: a name only the session's resolver
// knows is reached, under its name, and the credentials stay with the first host.
TEST(CHttpSession, ARedirectToAnotherHostIsLookedUpByTheSession)
{
    LoopbackHttpServer server;
    const std::string port = std::to_string(server.Port());
    CTestResolver resolver(CTestResolver::Names{{"first.test", {"127.0.0.1"}}, {"elsewhere.test", {"127.0.0.1"}}});
    const ScopedEnvironment environment(ProxyVariables());
    CHttpSession session(resolver.Resolve());
    server.Serve("/old", HttpReply::Answer(302, "not this", {{"Location", "http://elsewhere.test:" + port + "/new"}}));
    server.Serve("/new", HttpReply::Answer(200, "moved here"));

    CCompletionProbe probe;
    Send(session, "http://first.test:" + port + "/old", probe, {{"Authorization", "Bearer secret"}, {"X-Kept", "1"}});
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(probe.Status(), eLowHttpStatusSuccess);
    EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 200);
    EXPECT_EQ(probe.Body(), "moved here");
    EXPECT_TRUE(resolver.WasAsked("elsewhere.test"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("host"), "first.test:" + port);
    EXPECT_EQ(requests[0].Header("authorization"), "Bearer secret");
    EXPECT_EQ(requests[1].Header("host"), "elsewhere.test:" + port);
    EXPECT_EQ(requests[1].Header("authorization"), "");
    EXPECT_EQ(requests[1].Header("x-kept"), "1");
}

// A cancel while a redirect's host or a proxy's is being looked up ends the request at once: the lookup is abandoned,
// not waited for, and the session goes on with other transfers meanwhile.
TEST(CHttpSession, ACancelDuringALookupEndsAtOnce)
{
    struct Case
    {
        const char* name;
        std::string proxy;  // http_proxy
        std::string url;
    };
    LoopbackHttpServer server;
    const std::string port = std::to_string(server.Port());
    server.Serve("/old", HttpReply::Answer(301, "", {{"Location", "http://slow.test:" + port + "/new"}}));
    server.Serve("/other", HttpReply::Answer(200, "other"));
    const Case cases[] = {
        {"the redirect's host", "", server.Url("/old")},
        {"the proxy's host", "http://slow.test:" + port, "http://127.0.0.2:" + port + "/new"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment environment(ProxyVariables({{"http_proxy", c.proxy}, {"no_proxy", "127.0.0.1"}}));
        CTestResolver resolver(CTestResolver::Names{{"slow.test", {"127.0.0.1"}}}, /*held=*/"slow.test");
        CHttpSession session(resolver.Resolve());
        const size_t before = server.Requests().size();

        CCompletionProbe cancelled;
        auto request = Send(session, c.url, cancelled);
        ASSERT_TRUE(resolver.WaitUntilAsked("slow.test"));
        request->Cancel(CCurlHttpRequest::eCancelledByTimeout);
        session.Wakeup();
        EXPECT_TRUE(cancelled.WaitForCall());
        EXPECT_EQ(cancelled.Status(), eLowHttpStatusTimeout);

        CCompletionProbe other;
        Send(session, server.Url("/other"), other);
        EXPECT_TRUE(other.WaitForCall());
        EXPECT_EQ(other.Body(), "other");
        resolver.Release();
        EXPECT_EQ(server.Requests().size() - before, c.proxy.empty() ? 2u : 1u);
    }
}

// A proxy from the environment is looked up by the session, and a host the no_proxy list names is not proxied; the
// proxy looks the host up itself.
TEST(CHttpSession, AProxyFromTheEnvironmentIsLookedUpByTheSession)
{
    struct Case
    {
        std::string noProxy;
        std::string target;  // as the server saw it
        const char* asked;   // the name looked up
        const char* unasked;
    };
    LoopbackHttpServer server;
    const std::string port = std::to_string(server.Port());
    const std::string url = "http://origin.test:" + port + "/x";
    server.Serve(url, HttpReply::Answer(200, "through the proxy"));
    server.Serve("/x", HttpReply::Answer(200, "straight"));
    for (const Case& c :
         {Case{"", url, "proxy.test", "origin.test"}, Case{"elsewhere, .test", "/x", "origin.test", "proxy.test"}})
    {
        SCOPED_TRACE(c.noProxy);
        const ScopedEnvironment environment(
            ProxyVariables({{"http_proxy", "proxy.test:" + port}, {"no_proxy", c.noProxy}}));
        CTestResolver resolver(CTestResolver::Names{{"proxy.test", {"127.0.0.1"}}, {"origin.test", {"127.0.0.1"}}});
        CHttpSession session(resolver.Resolve());
        CCompletionProbe probe;
        Send(session, url, probe);
        ASSERT_TRUE(probe.WaitForCall());
        ASSERT_EQ(probe.Status(), eLowHttpStatusSuccess);
        EXPECT_EQ(server.Requests().back().target, c.target);
        EXPECT_EQ(server.Requests().back().Header("host"), "origin.test:" + port);
        EXPECT_TRUE(resolver.WasAsked(c.asked));
        EXPECT_FALSE(resolver.WasAsked(c.unasked));
    }
}
