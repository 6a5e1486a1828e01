/*
 * Runs CHttpClient against a loopback server and checks the order of sending, pausing, cancelling
 * and the futures of asynchronous requests. Calls to the client go through OnDispatcher onto the
 * engine thread, while the test thread waits on the server, the probe or a future. Completions and
 * state changes are gathered in CClientProbe under a lock and compared as lists of strings. Slow
 * or silent replies keep one request in flight, so that the others are certain to be waiting when
 * the test acts on them.
 */
#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Http/HttpClient/HttpClient.h"

#include "Support/Http/HttpTestSupport.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

using Library::CHttpClient;
using Library::CHttpRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
using Strings = std::vector<std::string>;
using AsyncFuture = Library::CFuture<CHttpClient::TAsyncResponse>;

// Counts the client's state announcements and records, per completion, how many requests the server had
// seen by then: with one request in flight that is always the completed request's own place in line.
// Disconnects before it is taken apart, since the client announces on the engine thread.
class CClientProbe : public sigslot::has_slots<>
{
public:
    explicit CClientProbe(CHttpClient& client) : m_client(client)
    {
        m_client.m_stateChanged.connect(this, &CClientProbe::OnState);
    }
    ~CClientProbe() override { m_client.m_stateChanged.disconnect(this); }

    // The returned callback keeps references to the probe and the server, so both must outlive the
    // request, but it owns its copy of the name. An entry such as "urgent@2" means that the server
    // had received two requests when urgent completed.
    std::function<void(Library::IHttpResponsePtr)> Completion(MorvaTest::LoopbackHttpServer& server,
                                                              std::string name)
    {
        return [this, &server, name](Library::IHttpResponsePtr)
        {
            std::lock_guard lock(m_mutex);
            m_completions.push_back(name + "@" + std::to_string(server.Requests().size()));
            m_completed.notify_all();
        };
    }
    // The completions, once count of them came (or the time ran out).
    Strings Completions(size_t count)
    {
        std::unique_lock lock(m_mutex);
        // The time limit turns a lost completion into a failed comparison instead of a hang. The
        // list may hold more than count entries, so a surplus completion shows up as well.
        m_completed.wait_for(lock, 10s, [&] { return m_completions.size() >= count; });
        return m_completions;
    }
    Strings States()
    {
        std::lock_guard lock(m_mutex);
        return m_states;
    }

private:
    void OnState(CHttpClient::EClientState state)
    {
        std::lock_guard lock(m_mutex);
        // Any state other than Busy is written as "Idle", so a pause cannot be told apart in this
        // list. Tests that care about it ask GetState.
        m_states.push_back(state == CHttpClient::Busy ? "Busy" : "Idle");
    }

    // The destructor still uses this reference, so the probe has to go before the client. As a
    // local of the test body it does, because TearDown resets the client later.
    CHttpClient& m_client;
    // Guards both lists, which are filled by callbacks and read by the test thread.
    std::mutex m_mutex;
    std::condition_variable m_completed;
    Strings m_completions;
    Strings m_states;
};

class CHttpClientTest : public CHttpTest
{
protected:
    void TearDown() override
    {
        // Cancelled on the engine thread, where the client lives.
        OnDispatcher([this] { m_client.reset(); });
        CHttpTest::TearDown();
    }

    // The targets the server received, in order.
    Strings Targets()
    {
        Strings targets;
        for (const auto& request : m_server.Requests())
            targets.push_back(request.target);
        return targets;
    }

    // The future's failure text, or "value" when it holds one.
    static std::string Outcome(AsyncFuture& future)
    {
        // A future that never settles is reported as "pending" after the limit, so a comparison
        // fails with a readable word.
        if (future.WaitFor(10s) != Library::EFutureStatus::Ready)
            return "pending";
        try
        {
            // Throws CFutureError when the future holds a failure, which the handler below turns
            // into its text.
            future.CheckFutureState();
            return "value";
        }
        catch (const Library::CFutureError& error)
        {
            return error.what();
        }
    }

    std::unique_ptr<CHttpClient> m_client = std::make_unique<CHttpClient>();
};

TEST_F(CHttpClientTest, SendsOneRequestAtATimeHighPriorityFirst)
{
    HttpReply slow = HttpReply::Answer(200, "first");
    // The delay keeps the first request in flight while the other three are queued. Without it the
    // order would depend on timing.
    slow.delay = 300ms;
    m_server.Serve("/first", slow);
    for (const char* path : {"/a", "/b", "/urgent"})
        m_server.Serve(path, HttpReply::Answer(200, path));
    CClientProbe probe(*m_client);
    OnDispatcher(
        [&]
        {
            EXPECT_EQ(m_client->AddRequest(m_server.Url("/first").c_str(), probe.Completion(m_server, "first"),
                                           CHttpClient::Normal),
                      1);
            // Sent before AddRequest returned.
            EXPECT_EQ(m_client->GetState(), CHttpClient::Busy);
            m_client->AddRequest(m_server.Url("/a").c_str(), probe.Completion(m_server, "a"), CHttpClient::Normal);
            m_client->AddRequest(m_server.Url("/b").c_str(), probe.Completion(m_server, "b"), CHttpClient::Normal);
            // Handles count up from 1 in order of adding, whatever the priority: the urgent
            // request is sent second but has handle 4.
            EXPECT_EQ(m_client->AddRequest(m_server.Url("/urgent").c_str(), probe.Completion(m_server, "urgent"),
                                           CHttpClient::High),
                      4);
        });
    EXPECT_EQ(probe.Completions(4), (Strings{"first@1", "urgent@2", "a@3", "b@4"}));
    // An empty task on the engine thread lets the work of the last completion finish, so that the
    // closing Idle is recorded before the states are read.
    OnDispatcher([] {});
    EXPECT_EQ(Targets(), (Strings{"/first", "/urgent", "/a", "/b"}));
    // Each request brings its own Busy and Idle, even when another one is already waiting. Adding
    // to a busy client announces nothing, otherwise there would be more than eight entries.
    EXPECT_EQ(probe.States(), (Strings{"Busy", "Idle", "Busy", "Idle", "Busy", "Idle", "Busy", "Idle"}));
}

TEST_F(CHttpClientTest, PausedClientHoldsItsRequestsUntilEnabled)
{
    m_server.Serve("/a", HttpReply::Answer(200, "a"));
    CClientProbe probe(*m_client);
    OnDispatcher(
        [&]
        {
            // Pausing comes before adding, since an idle client sends a request at once. A paused
            // client reports Paused even though a request is waiting.
            m_client->EnableProcessing(false);
            m_client->AddRequest(m_server.Url("/a").c_str(), probe.Completion(m_server, "a"), CHttpClient::Normal);
            EXPECT_EQ(m_client->GetState(), CHttpClient::Paused);
        });
    EXPECT_FALSE(m_server.WaitForRequests(1, 200ms));
    // Enabling alone must start the waiting request, as nothing further is added.
    OnDispatcher([&] { m_client->EnableProcessing(true); });
    EXPECT_EQ(probe.Completions(1), (Strings{"a@1"}));
}

TEST_F(CHttpClientTest, CancellingTheRunningOrAWaitingRequestLetsTheRestGo)
{
    // The server takes this request and never answers, so only a cancel can free the client for
    // the next one.
    m_server.Serve("/hang", HttpReply::Act(HttpReply::EAction::Silence));
    m_server.Serve("/next", HttpReply::Answer(200, "next"));
    CClientProbe probe(*m_client);
    Library::HttpRequestHandle running = 0;
    Library::HttpRequestHandle waiting = 0;
    OnDispatcher(
        [&]
        {
            running = m_client->AddRequest(m_server.Url("/hang").c_str(), probe.Completion(m_server, "hang"),
                                           CHttpClient::Normal);
            waiting = m_client->AddRequest(m_server.Url("/hang?w").c_str(), probe.Completion(m_server, "waiting"),
                                           CHttpClient::Normal);
            m_client->AddRequest(m_server.Url("/next").c_str(), probe.Completion(m_server, "next"),
                                 CHttpClient::Normal);
        });
    // Makes sure that the first request has reached the server, so that the cancel below hits a
    // running request.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    OnDispatcher(
        [&]
        {
            // The waiting request goes first, which leaves only /next in the queue when the
            // running one ends. The last handle belongs to no request and must be ignored.
            m_client->CancelRequest(waiting);
            m_client->CancelRequest(running);
            m_client->CancelRequest(12345);
        });
    // Cancelled requests do not call their completion. The count is 2 because the server had
    // already seen /hang, while the waiting request never reached it.
    EXPECT_EQ(probe.Completions(1), (Strings{"next@2"}));
    EXPECT_EQ(Targets(), (Strings{"/hang", "/next"}));
}

TEST_F(CHttpClientTest, RequestCancelledDirectlyWhileWaitingIsSkipped)
{
    m_server.Serve("/slow", [] {
        HttpReply reply = HttpReply::Answer(200, "slow");
        reply.delay = 200ms;
        return reply;
    }());
    m_server.Serve("/after", HttpReply::Answer(200, "after"));
    CClientProbe probe(*m_client);
    OnDispatcher(
        [&]
        {
            m_client->AddRequest(m_server.Url("/slow").c_str(), probe.Completion(m_server, "slow"),
                                 CHttpClient::Normal);
            // This request is created by the caller and later cancelled through CHttpRequest, not
            // through the client. The client must notice this when its turn comes.
            auto skipped = CHttpRequest::Create(m_server.Url("/skipped").c_str(), CHttpRequest::GET,
                                                probe.Completion(m_server, "skipped"));
            m_client->AddRequest(skipped, CHttpClient::Normal);
            m_client->AddRequest(m_server.Url("/after").c_str(), probe.Completion(m_server, "after"),
                                 CHttpClient::Normal);
            CHttpRequest::Cancel(skipped);
        });
    // If the cancelled request had been sent, /after would have been third in line and read
    // "after@3".
    EXPECT_EQ(probe.Completions(2), (Strings{"slow@1", "after@2"}));
    EXPECT_EQ(Targets(), (Strings{"/slow", "/after"}));
}

TEST_F(CHttpClientTest, CancelAllOnAnEmptyClientAnnouncesIdleOnce)
{
    CClientProbe probe(*m_client);
    // Idle is announced even though nothing was there to cancel, and exactly once.
    OnDispatcher([&] { m_client->CancelAllRequests(); });
    EXPECT_EQ(probe.States(), (Strings{"Idle"}));
}

TEST_F(CHttpClientTest, AsyncRequestHoldsTheAnswerAndLogsIt)
{
    m_server.Serve("/missing", HttpReply::Answer(404, "no such map"));
    m_server.Serve("/maps", HttpReply::Answer(200, "map list"));
    // The capture has to exist before the requests are made, or their log lines would be missed.
    CLogCapture log;
    AsyncFuture missing;
    AsyncFuture maps;
    OnDispatcher(
        [&]
        {
            missing = m_client->AsyncRequest(m_server.Url("/missing").c_str(), nullptr);
            maps = m_client->AsyncRequest(m_server.Url("/maps?key=K123&token=T456").c_str(), nullptr);
        });
    // Requests run one at a time in the order added, so once the second future is ready the first
    // one is too, and its value can be read without a wait of its own.
    ASSERT_EQ(Outcome(maps), "value");
    const CHttpClient::TAsyncResponse notFound = missing.GetValue();
    // The status tells whether an answer arrived, not whether it was a good one. A 404 therefore
    // counts as success here, with its code and body passed on.
    EXPECT_EQ(notFound.status, eLowHttpStatusSuccess);
    EXPECT_EQ(notFound.httpCode, 404);
    EXPECT_EQ(std::string(notFound.data.begin(), notFound.data.end()), "no such map");
    EXPECT_EQ(maps.GetValue().httpCode, 200);

    const Strings lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("I Download OK in ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" ms: " + m_server.Url("/missing"))) << lines[0];
    // Keys and tokens of the query stay out of the log.
    EXPECT_TRUE(lines[1].ends_with(" ms: " + m_server.Url("/maps"))) << lines[1];
}

TEST_F(CHttpClientTest, AsyncRequestWithoutNetworkIsNotAvailable)
{
    // The network is shut down before the request is made. The future still receives a value, with
    // the offline status, code 0 and no data, so callers need not handle an exception for it.
    CLowNet::NetDeinitialize();
    CLogCapture log;
    AsyncFuture future;
    OnDispatcher([&] { future = m_client->AsyncRequest(m_server.Url("/maps").c_str(), nullptr); });
    ASSERT_EQ(Outcome(future), "value");
    const CHttpClient::TAsyncResponse response = future.GetValue();
    EXPECT_EQ(response.status, eLowHttpStatusOffline);
    EXPECT_EQ(response.httpCode, 0);
    EXPECT_TRUE(response.data.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("I Download NOT AVAILABLE in ")) << log.Lines()[0];
}

TEST_F(CHttpClientTest, CancelledAsyncRequestsFailWithBrokenPromise)
{
    m_server.Serve("/hang", HttpReply::Act(HttpReply::EAction::Silence));
    AsyncFuture running;
    AsyncFuture queued;
    Library::CHttpRequestPtr runningRequest;
    OnDispatcher(
        [&]
        {
            // The second argument hands the request back to the caller, who then shares its
            // ownership. Passing nullptr leaves it with the client.
            running = m_client->AsyncRequest(m_server.Url("/hang").c_str(), &runningRequest);
            queued = m_client->AsyncRequest(m_server.Url("/hang?q").c_str(), nullptr);
        });
    ASSERT_TRUE(m_server.WaitForRequests(1));

    // Cancelled while the caller keeps the request: the future waits.
    OnDispatcher([&] { CHttpRequest::Cancel(runningRequest); });
    // Cancelling alone does not settle the future, because the promise lives as long as the
    // request does and runningRequest still holds it. Dropping that last reference destroys the
    // promise without a value, which the future reports as broken_promise.
    EXPECT_EQ(running.WaitFor(200ms), Library::EFutureStatus::Timeout);
    OnDispatcher([&] { runningRequest.reset(); });
    EXPECT_EQ(Outcome(running), "broken_promise");

    // The queued one went out after the cancel; destroying the client cancels it.
    ASSERT_TRUE(m_server.WaitForRequests(2));
    OnDispatcher([&] { m_client.reset(); });
    EXPECT_EQ(Outcome(queued), "broken_promise");
}

TEST_F(CHttpClientTest, DestroyingABusyClientEndsEveryRequestWithoutHanging)
{
    m_server.Serve("/hang", HttpReply::Act(HttpReply::EAction::Silence));
    std::vector<AsyncFuture> futures(5);
    OnDispatcher(
        [&]
        {
            // The number in the query gives each request a target of its own. With one request in
            // flight at a time, the first goes out and the other four stay queued.
            for (size_t i = 0; i < futures.size(); ++i)
                futures[i] = m_client->AsyncRequest(m_server.Url("/hang?" + std::to_string(i)).c_str(), nullptr);
        });
    // The client must be busy when it is destroyed, so the test waits until the server has the
    // first request.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    OnDispatcher([&] { m_client.reset(); });
    for (AsyncFuture& future : futures)
        EXPECT_EQ(Outcome(future), "broken_promise");
    // Only the first one was ever sent.
    EXPECT_FALSE(m_server.WaitForRequests(2, 200ms));
}
}  // namespace
