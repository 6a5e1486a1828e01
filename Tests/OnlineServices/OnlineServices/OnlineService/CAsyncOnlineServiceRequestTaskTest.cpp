/*
 * Runs request tasks through a COnlineService gate against a loopback server, and checks that a
 * task completes once, with a body or an error, or not at all after it is cancelled or released.
 * The status given to SetStatus decides the way a request takes: Connected lets it go to the
 * server, Connecting holds it in the gate, and Offline or NoSession refuses it or drops it if it
 * is held. CBodyTask turns the outcome into a result, and the probe counts the completions.
 */
#include "OnlineServices/OnlineServices/Source/OnlineService/CAsyncOnlineServiceRequestTask.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using Library::CHttpRequest;
using MorvaTest::HttpReply;
using Online::COnlineService;
using Online::ISDKOnline;
using namespace std::chrono_literals;

namespace
{
// A request task as the content server's tasks are: the body of a successful answer, or a status.
class CBodyTask : public Online::CAsyncOnlineServiceRequestTask<std::string>
{
public:
    // The gate may be null; such a task completes with HttpRequestError when it is run.
    explicit CBodyTask(COnlineService* gate) : CAsyncOnlineServiceRequestTask(gate) {}

    static std::shared_ptr<CBodyTask> Create(COnlineService* gate, const std::string& url)
    {
        auto task = std::make_shared<CBodyTask>(gate);
        task->SetRequest(CHttpRequest::Create(url.c_str(), CHttpRequest::GET, nullptr));
        return task;
    }

private:
    void OnAnswer(const Library::IHttpResponsePtr& response) override
    {
        // Returning here keeps the task from completing twice. The body of a failed answer, such
        // as "try later" with the 503, is not passed on.
        if (!response->IsSuccess())
            return Completed({}, COnlineService::FailedResponseStatus(*response));
        Completed(response->GetContent().GetBuffer(), AsyncTaskStatus(AsyncTaskStatus::Success));
    }
    // Hands on the status unchanged, which lets the tests tell NoInternetConnection from
    // HttpRequestError.
    void OnSendRequestError(const AsyncTaskStatus& status) override { Completed({}, status); }
};

class CAsyncOnlineServiceRequestTaskTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        OnDispatcher([this] { m_pClient = std::make_unique<COnlineService>(/*bNeedsSession=*/true); });
    }
    void TearDown() override
    {
        // Tasks are given a plain pointer to the gate; those of the tests are locals and have gone
        // out of scope when TearDown runs.
        OnDispatcher([this] { m_pClient.reset(); });
        COnlineTest::TearDown();
    }

    std::shared_ptr<CBodyTask> Task(const std::string& path) { return CBodyTask::Create(m_pClient.get(), m_server.Url(path)); }

    std::unique_ptr<COnlineService> m_pClient;
};

TEST_F(CAsyncOnlineServiceRequestTaskTest, RefusedRequestCompletesBeforeRunReturns)
{
    // In the last case the status would let the request through, so the missing gate alone causes
    // the error.
    const struct
    {
        ISDKOnline::EOnlineStatus status;
        bool withGate;
        AsyncTaskStatus::Status expected;
    } cases[] = {
        {ISDKOnline::Offline, true, AsyncTaskStatus::NoInternetConnection},
        {ISDKOnline::NoSession, true, AsyncTaskStatus::HttpRequestError},
        {ISDKOnline::Connected, false, AsyncTaskStatus::HttpRequestError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "status " << c.status << ", gate " << c.withGate);
        SetStatus(c.status);
        CCompletionProbe<std::string> probe;
        const auto task = c.withGate ? Task("/list") : CBodyTask::Create(nullptr, m_server.Url("/list"));
        // Run gives the number of completions so far: 1 means that the task ended inside the call,
        // 0 that its end is still to come.
        EXPECT_EQ(probe.Run(*task), 1u);
        EXPECT_EQ(probe.Completions()[0].second, AsyncTaskStatus(c.expected));
        OnDispatcher([&] { task->Cancel(); });  // no gate call for a request that was never queued
    }
    // One wait covers all three cases: none of them may have sent anything.
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));
}

TEST_F(CAsyncOnlineServiceRequestTaskTest, AnswersCompleteOnceWithTheirStatus)
{
    m_server.Serve("/ok", HttpReply::Answer(200, "body"));
    m_server.Serve("/busy", HttpReply::Answer(503, "try later"));
    m_server.Serve("/moved", HttpReply::Answer(302, ""));
    // An answer of 1000 bytes cut short at 10 has to end as an error with an empty body, not as a
    // success with the part that arrived.
    HttpReply cut = HttpReply::Answer(200, std::string(1000, 'x'));
    cut.cutAfter = 10;
    m_server.Serve("/cut", cut);
    m_server.Serve("/reset", HttpReply::Act(HttpReply::EAction::Reset));
    SetStatus(ISDKOnline::Connected);

    const struct
    {
        const char* path;
        AsyncTaskStatus::Status status;
        // The HTTP status code as text for an answer with an error code; nullptr leaves the
        // message unchecked.
        const char* message;
    } cases[] = {
        {"/ok", AsyncTaskStatus::Success, ""},
        {"/busy", AsyncTaskStatus::HttpConnectionError, "503"},
        {"/moved", AsyncTaskStatus::HttpConnectionError, "302"},
        {"/cut", AsyncTaskStatus::HttpConnectionError, nullptr},
        {"/reset", AsyncTaskStatus::HttpConnectionError, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        CCompletionProbe<std::string> probe;
        const auto task = Task(c.path);
        EXPECT_EQ(probe.Run(*task), 0u);
        ASSERT_TRUE(probe.WaitFor(1));
        // Gives a second completion 100 ms to show up after the first.
        EXPECT_FALSE(probe.WaitFor(2, 100ms));
        const auto [body, status] = probe.Completions()[0];
        EXPECT_EQ(status.GetStatus(), c.status);
        if (c.message)
        {
            EXPECT_EQ(status.GetMessage(), c.message);
        }
        EXPECT_EQ(body, c.status == AsyncTaskStatus::Success ? "body" : "");
    }
}

// The gate drops held requests when the session goes Offline or has no session: their tasks end with an error
// rather than never.
TEST_F(CAsyncOnlineServiceRequestTaskTest, RequestDroppedByTheGateCompletesWithAnError)
{
    m_server.Serve("/list", HttpReply::Answer(200, "body"));
    const struct
    {
        ISDKOnline::EOnlineStatus dropping;
        AsyncTaskStatus::Status expected;
    } cases[] = {
        {ISDKOnline::Offline, AsyncTaskStatus::NoInternetConnection},
        {ISDKOnline::NoSession, AsyncTaskStatus::HttpRequestError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "dropped at " << c.dropping);
        SetStatus(ISDKOnline::Connecting);
        CCompletionProbe<std::string> probe;
        const auto task = Task("/list");
        EXPECT_EQ(probe.Run(*task), 0u);
        EXPECT_FALSE(probe.WaitFor(1, 100ms));
        SetStatus(c.dropping);
        ASSERT_TRUE(probe.WaitFor(1));
        EXPECT_EQ(probe.Completions()[0].second, AsyncTaskStatus(c.expected));
        // Connected would send a request that is still held, and the task would then complete a
        // second time.
        SetStatus(ISDKOnline::Connected);
        EXPECT_FALSE(probe.WaitFor(2, 150ms));
    }
    // The server has an answer ready for /list, so an empty list shows that the dropped requests
    // were never sent.
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(CAsyncOnlineServiceRequestTaskTest, CancelledOrReleasedTaskNeverCompletes)
{
    // The delay leaves time to cancel or release a task while its answer is pending; the 500 ms
    // wait further down outlasts it.
    HttpReply slow = HttpReply::Answer(200, "body");
    slow.delay = 200ms;
    m_server.Serve("/slow", slow);
    SetStatus(ISDKOnline::Connected);
    CLogCapture log;

    CCompletionProbe<std::string> cancelledProbe;
    const auto cancelled = Task("/slow");
    cancelledProbe.Run(*cancelled);
    // The request has to be at the server before Cancel, or the test would cover only one that was
    // not yet sent.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    OnDispatcher([&] { cancelled->Cancel(); });

    CCompletionProbe<std::string> releasedProbe;
    auto released = Task("/slow");
    releasedProbe.Run(*released);
    // Gives up the test's pointer right after Run; the request still reaches the server, as the
    // next wait shows.
    released.reset();
    ASSERT_TRUE(m_server.WaitForRequests(2));

    EXPECT_FALSE(cancelledProbe.WaitFor(1, 500ms));
    EXPECT_FALSE(releasedProbe.WaitFor(1, 100ms));
    // The late answers must also leave no log entry with this text.
    EXPECT_EQ(log.CountContaining("Completion block"), 0u);
}
}  // namespace
