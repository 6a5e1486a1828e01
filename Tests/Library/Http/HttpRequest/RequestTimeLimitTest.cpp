#include "Library/Source/Http/HttpClient/HttpClient.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include "Support/Http/HttpTestSupport.h"
#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

using Library::CHttpRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
using Events = std::vector<std::string>;

// A request's total time limit on the engine's virtual clock: only the clock's moves end it, whatever the host's
// time does meanwhile.
class RequestTimeLimitTest : public CHttpTest
{
protected:
    MorvaTest::CVirtualTime m_time;
};

TEST_F(RequestTimeLimitTest, SilentServerTimesOutWhenTheClockReachesTheLimit)
{
    m_server.Serve("/silent", HttpReply::Act(HttpReply::EAction::Silence));
    auto request = CHttpRequest::Create(m_server.Url("/silent").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());
    CHttpRequest::SendRequest(request, /*dispatch=*/true, /*connectionTimeout=*/0, /*totalTimeout=*/300);

    ASSERT_TRUE(m_time.Advance(299ms));
    EXPECT_EQ(probe.Events(), (Events{"Sent"}));
    ASSERT_TRUE(m_time.Advance(1ms));
    EXPECT_EQ(probe.Events(), (Events{"Sent", "completion 0", "Failed"}));
    EXPECT_EQ(probe.Response()->GetStatus(), eLowHttpStatusTimeout);
    EXPECT_FALSE(probe.Response()->IsSuccess());
    // The server let go of the answer with the client: nothing holds the clock's next request.
    EXPECT_TRUE(m_time.WaitForIdle());
}

TEST_F(RequestTimeLimitTest, LateAnswerWithinTheLimitOfTheClockArrivesWhateverTheHostsTime)
{
    HttpReply late = HttpReply::Answer(200, "late");
    late.delay = 500ms;
    m_server.Serve("/late", late);
    auto request = CHttpRequest::Create(m_server.Url("/late").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());
    CHttpRequest::SendRequest(request, /*dispatch=*/true, /*connectionTimeout=*/0, /*totalTimeout=*/300);

    ASSERT_TRUE(m_time.WaitForIdle());
    EXPECT_EQ(probe.Events(), (Events{"Sent", "completion 200", "Succeeded"}));
    EXPECT_EQ(probe.Response()->GetContent(), "late");
    // The limit went with the answer: the clock passes it without a second completion.
    ASSERT_TRUE(m_time.Advance(1s));
    EXPECT_EQ(probe.Events(), (Events{"Sent", "completion 200", "Succeeded"}));
}
// An answer that trickles in, a byte a second, keeps the platform's stall watch quiet: a client told no time-out
// still ends it at its default limit, on the clock.
TEST_F(RequestTimeLimitTest, ATricklingAnswerEndsAtTheClientsDefaultLimit)
{
    m_server.Serve("/trickle", HttpReply::Trickle(std::string(600, 'x'), 1, 1000ms));
    auto client = std::make_unique<Library::CHttpClient>();
    auto request = CHttpRequest::Create(m_server.Url("/trickle").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());
    OnDispatcher([&] { client->AddRequest(request, Library::CHttpClient::Normal); });

    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(Library::CHttpClient::kDefaultTotalTimeoutMs - 1)));
    EXPECT_EQ(probe.Events(), (Events{"Sent"}));
    ASSERT_TRUE(m_time.Advance(1ms));
    EXPECT_EQ(probe.Events(), (Events{"Sent", "completion 0", "Failed"}));
    EXPECT_EQ(probe.Response()->GetStatus(), eLowHttpStatusTimeout);
    OnDispatcher([&] { client.reset(); });
}
}  // namespace
