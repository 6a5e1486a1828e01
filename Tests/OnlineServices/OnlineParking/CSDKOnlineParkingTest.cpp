/*
 * Runs the parking service against a loopback server and checks both what the server received and
 * what the caller was told. The fixture writes the endpoint, secret and time-out to the settings
 * and then creates the service. Each test first gives the server its reply, then starts a task
 * whose completion a probe records. Query() does this for the tests that expect an answer; the
 * cancellation test drives the task itself.
 */
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include "PAL/System/CLowTime.h"
#include "Support/Library/TaskStatusExpectation.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Online/OpenSslDigests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using Online::CParkingData;

namespace
{
// Goes into the settings and into the recomputed signature, so both sides must use the same text.
// It is also what the log is searched for.
constexpr const char* kSecret = "918273645546372819";
// The service's path as the lower-cased request carries it.
constexpr const char* kPath = "/api/search";

uint32_t UnixNow()
{
    return CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime());
}

// A parking service whose endpoint is the loopback server's, with a short time-out.
class CSDKOnlineParkingTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        // Written before the service is created, so that the values are there however early it
        // reads them. The path has a capital S on purpose: the request is expected to arrive in
        // lower case.
        WriteOnlineSettings("<Parking><object><PARKING_SEARCH_URL value=\"" + m_server.Url("/api/Search") +
                            "\"/><PARKING_SIGNING_SECRET value=\"" + kSecret +
                            "\"/><PARKING_TIMEOUT_MS value=\"300\"/></object></Parking>");
        m_service = Online::CreateOnlineParkingService();
    }

    // Runs a query for a position in Bratislava and waits for its completion.
    std::pair<std::vector<CParkingData>, Library::AsyncTaskStatus> Query()
    {
        // Declared before the task, so it is destroyed after it and the completion handler does
        // not outlive its target.
        CCompletionProbe<const std::vector<CParkingData>&> probe;
        const Online::ParkingTaskPtr task = m_service->LoadParkingData({1710674, 4814816}, 500);
        probe.Run(*task);
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // completion is reported here and the empty list is handled below.
        EXPECT_TRUE(probe.WaitFor(1));
        const auto completions = probe.Completions();
        return completions.empty() ? std::pair<std::vector<CParkingData>, Library::AsyncTaskStatus>()
                                   : completions.front();
    }

    std::unique_ptr<Online::ISDKOnlineParking> m_service;
};
}  // namespace

// The server sees the signed GET; its signature is recomputed from what the server received.
TEST_F(CSDKOnlineParkingTest, QuerySendsTheSignedRequestAndReadsThePlaces)
{
    CLogCapture log;
    m_server.Serve(kPath, HttpReply::Answer(200, RecordedServiceReply("OnlineParking", "parking.json")));
    // The signature carries the current time, so the test brackets it between two clock readings
    // instead of expecting one value.
    const uint32_t before = UnixNow();
    const auto [places, status] = Query();
    const uint32_t after = UnixNow();
    EXPECT_EQ(status, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].m_strName, "Garáže Eurovea");

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The position is given longitude first, the query latitude first: 4814816 units become
    // lat=48.14816 and 1710674 become lng=17.10674.
    EXPECT_EQ(requests[0].target, "/api/search?lat=48.14816&lng=17.10674&radius=500");
    EXPECT_FALSE(requests[0].Header("x-client-version").empty());

    const std::string authorization = requests[0].Header("authorization");
    const std::string scheme = "MorvaHMAC ";
    ASSERT_EQ(authorization.compare(0, scheme.size(), scheme), 0) << authorization;
    const size_t colon = authorization.find(':');
    // Without a colon the substr calls below would cut at npos and compare meaningless text.
    ASSERT_NE(colon, std::string::npos);
    const std::string timestamp = authorization.substr(scheme.size(), colon - scheme.size());
    const uint32_t signedAt = static_cast<uint32_t>(std::stoul(timestamp));
    EXPECT_GE(signedAt, before);
    EXPECT_LE(signedAt, after);
    // The hash covers the secret, the timestamp and the full URL with its query, in the
    // lower-cased form that was sent; signing the configured spelling would not match.
    EXPECT_EQ(authorization.substr(colon + 1),
              MorvaTest::OpenSslSha1Hex(kSecret + timestamp + m_server.Url(requests[0].target)));
    EXPECT_EQ(log.CountContaining(kSecret), 0u);
}

TEST_F(CSDKOnlineParkingTest, FaultsOfTheNetworkGiveTheirStatus)
{
    using Status = Library::AsyncTaskStatus;
    const std::string recorded = RecordedServiceReply("OnlineParking", "parking.json");
    // The same answer reads well when whole, so the cut alone causes the failure.
    HttpReply cut = HttpReply::Answer(200, recorded);
    cut.cutAfter = 100;
    // Expected for replies with code 200 whose body is unusable: a response error, where a bad
    // code or a broken connection is a connection error.
    const Status unreadable(Status::HttpResponseError, "Failed to process parking response data");
    const struct
    {
        const char* name;
        HttpReply reply;
        Status status;
    } cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), Status(Status::HttpConnectionError, "500")},
        {"not found", HttpReply::Answer(404, "{}"), Status(Status::HttpConnectionError, "404")},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset), Status(Status::HttpConnectionError, "no HTTP answer: ")},
        {"cut mid-body", cut, Status(Status::HttpConnectionError, "no HTTP answer: ")},
        {"garbage", HttpReply::Answer(200, "<html>bad gateway</html>"), unreadable},
        {"no spaces", HttpReply::Answer(200, R"({"result":{}})"), unreadable},
        {"silence", HttpReply::Act(HttpReply::EAction::Silence),
         Status(Status::Timeout, "no answer within the time-out")},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_server.Serve(kPath, test.reply);
        const auto [places, status] = Query();
        MorvaTest::ExpectTaskStatus(status, test.status);
        EXPECT_TRUE(places.empty());
    }
}

// A cancelled query completes nobody, also when its answer comes.
TEST_F(CSDKOnlineParkingTest, CancelledQueryCompletesNobody)
{
    m_server.Serve(kPath, HttpReply::Answer(200, RecordedServiceReply("OnlineParking", "parking.json")));
    CCompletionProbe<const std::vector<CParkingData>&> probe;
    const Online::ParkingTaskPtr task = m_service->LoadParkingData({1710674, 4814816}, 0);
    // Starting and cancelling in one dispatcher job leaves no gap in which a completion meant for
    // the dispatcher could run first.
    OnDispatcher(
        [&]
        {
            task->RunWithCompletion(probe.Handler(), Library::ECallbackContext::Dispatcher);
            task->Cancel();
        });
    // The result is ignored, because the test holds whether or not the request went out before the
    // cancel.
    m_server.WaitForRequests(1);
    // Waits longer than the 300 ms time-out, so a late time-out completion would be caught as well
    // as a late answer.
    EXPECT_FALSE(probe.WaitFor(1, std::chrono::milliseconds(500)));
    EXPECT_TRUE(task->IsCancelled());
}
