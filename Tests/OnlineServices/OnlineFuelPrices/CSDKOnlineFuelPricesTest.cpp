/*
 * Drives the fuel-prices service end to end against a loopback HTTP server. A test tells the
 * server what to reply, loads prices near a position or along a route, runs the returned task to
 * completion, and then checks the stations, the status and the recorded request. The fixture must
 * have written its settings before it creates the service, since they carry the server's URLs and
 * the time-out. How single stations and prices are filtered is covered by the tests of the reply
 * reader.
 */
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include "PAL/Device/CLowDevice.h"
#include "Support/Library/TaskStatusExpectation.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using Online::CPetrolStation;

namespace
{
constexpr const char* kNearbyPath = "/api/FuelStation/Nearby";
constexpr const char* kOnRoutePath = "/api/FuelStation/OnRoute";

using Completion = std::pair<std::vector<CPetrolStation>, Library::AsyncTaskStatus>;

// A fuel-prices service whose endpoints are the loopback server's, with a short time-out.
class CSDKOnlineFuelPricesTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the lines below already use its server and settings
        // helper.
        COnlineTest::SetUp();
        WriteOnlineSettings("<FuelPrices><object><FUELPRICES_API_AREA_URL value=\"" + m_server.Url(kNearbyPath) +
                            "\"/><FUELPRICES_API_MATCHER_URL value=\"" + m_server.Url(kOnRoutePath) +
                            "\"/><FUELPRICES_TIMEOUT_MS value=\"300\"/></object></FuelPrices>");
        m_service = Online::CreateOnlineFuelPricesService();
    }

    // Runs a task and hands back its first completion. If none arrives, the expectation fails and
    // an empty pair is returned, so front() is never called on an empty list and the calling test
    // can go on.
    static Completion Run(const Online::FuelPricesTaskPtr& task)
    {
        CCompletionProbe<const std::vector<CPetrolStation>&> probe;
        probe.Run(*task);
        EXPECT_TRUE(probe.WaitFor(1));
        const auto completions = probe.Completions();
        return completions.empty() ? Completion() : completions.front();
    }
    // Asked of the device at run time, so that the expected bodies hold on whatever machine runs
    // the tests.
    static std::string DeviceId() { return CLowDevice::DeviceGetId(CLowDevice::IdDevice); }

    std::unique_ptr<Online::ISDKOnlineFuelPrices> m_service;
};
}  // namespace

TEST_F(CSDKOnlineFuelPricesTest, NearbyQueryPostsThePositionAndReadsTheStations)
{
    m_server.Serve(kNearbyPath, HttpReply::Answer(200, RecordedServiceReply("OnlineFuelPrices", "nearby.json")));
    // The position is given as longitude, then latitude, in units of 1e-5 degree; 5000 is the
    // radius and 10 the limit.
    const auto [stations, status] = Run(m_service->LoadFuelPrices({1710674, 4814816}, 5000, 10));
    EXPECT_EQ(status, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
    EXPECT_EQ(stations.size(), 2u);

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, kNearbyPath);
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    // The body is compared as exact text, so key order, the spaces around the colons and the
    // quotes around numbers all count.
    EXPECT_EQ(requests[0].body, R"({"DeviceId" : ")" + DeviceId() +
                                    R"(","Latitude" : "4814816","Limit" : "10","Longitude" : "1710674",)"
                                    R"("Radius" : "5000"})");
}

TEST_F(CSDKOnlineFuelPricesTest, RouteQueryPostsThePointsAndKeepsTheNearestStations)
{
    const std::string nearby = RecordedServiceReply("OnlineFuelPrices", "nearby.json");
    // The route answer is an array with one station list per requested point, here the same list
    // twice for two points.
    m_server.Serve(kOnRoutePath, HttpReply::Answer(200, "[" + nearby + "," + nearby + "]"));
    const auto [stations, status] = Run(m_service->LoadFuelPrices({{1710700, 4812900}, {1709800, 4810100}}, 1));
    EXPECT_EQ(status, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
    ASSERT_EQ(stations.size(), 2u);
    // Both lists are equal, so the differing results come from the points. The recorded st-17 lies
    // at 1710744, 4812901, just 44 and 1 units from the first point.
    EXPECT_EQ(stations[0].m_strId, "st-17");
    EXPECT_EQ(stations[1].m_strId, "st-18");

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, kOnRoutePath);
    EXPECT_EQ(requests[0].body, R"({"DeviceId" : ")" + DeviceId() +
                                    R"(","Limit" : "1","Points" : [{"Latitude" : "4812900","Longitude" : "1710700"},)"
                                    R"({"Latitude" : "4810100","Longitude" : "1709800"}]})");
}

TEST_F(CSDKOnlineFuelPricesTest, FaultsOfTheNetworkGiveTheirStatus)
{
    using Status = Library::AsyncTaskStatus;
    HttpReply cut = HttpReply::Answer(200, RecordedServiceReply("OnlineFuelPrices", "nearby.json"));
    // The reply breaks off after 100 bytes, so the client holds a good status line but no complete
    // answer.
    cut.cutAfter = 100;
    // The 500 and 404 replies carry "[]", which is valid JSON, so the HTTP code alone must make
    // them fail. The garbage case is the reverse: code 200 with a body that cannot be parsed,
    // which gives a response error instead of a connection error.
    const struct
    {
        const char* name;
        HttpReply reply;
        Status status;
    } cases[] = {
        {"server error", HttpReply::Answer(500, "[]"), Status(Status::HttpConnectionError, "500")},
        {"not found", HttpReply::Answer(404, "[]"), Status(Status::HttpConnectionError, "404")},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset), Status(Status::HttpConnectionError, "no HTTP answer: ")},
        {"cut mid-body", cut, Status(Status::HttpConnectionError, "no HTTP answer: ")},
        {"garbage", HttpReply::Answer(200, "<html>bad gateway</html>"),
         Status(Status::HttpResponseError, "Failed to process fuel prices response data")},
        {"silence", HttpReply::Act(HttpReply::EAction::Silence),
         Status(Status::Timeout, "no answer within the time-out")},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_server.Serve(kNearbyPath, test.reply);
        m_server.Serve(kOnRoutePath, test.reply);
        // Both kinds of query must report a fault alike. The point 1, 2 is arbitrary, since no
        // station is ever read from these replies.
        for (const Online::FuelPricesTaskPtr& task :
             {m_service->LoadFuelPrices({1710674, 4814816}, 5000, 10), m_service->LoadFuelPrices({{1, 2}}, 1)})
        {
            const auto [stations, status] = Run(task);
            MorvaTest::ExpectTaskStatus(status, test.status);
            EXPECT_TRUE(stations.empty());
        }
    }
}
