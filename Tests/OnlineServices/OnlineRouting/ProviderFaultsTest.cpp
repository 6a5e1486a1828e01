/*
 * Runs one set of faults against the Morva, Google and Tomtom providers and checks how the
 * computation ends. A Provider row is the test parameter: it holds a service, its path, a valid
 * answer and a call that starts the computation. Start puts a reply on the loopback server and
 * begins the computation on the engine thread; the result comes back later through the callback of
 * a RoutesProbe, which therefore has to outlive the computation.
 */
#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"

#include "OnlineServices/OnlineRouting/RoutingProviderTest.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using EResult = Routing::CComputeStatus::EResult;
using MorvaTest::HttpReply;
using OnlineRoutingTest::Polyline;
using OnlineRoutingTest::Request;
using namespace std::chrono_literals;

using Calculate = std::function<std::shared_ptr<Library::CHttpRequest>(
    const OnlineRouting::ProviderSetup&, const RouteCompute::RoutingMaps&, const Routing::CRoutingSettings&,
    const std::vector<Routing::CComputeRequest>&, OnlineRouting::RoutesCallback)>;

// The provider is a temporary, destroyed as soon as Calculate returns, while the answer may still
// be on its way. The computation therefore can't lean on the provider object.
template <class Provider> Calculate CalculateWith()
{
    return [](const OnlineRouting::ProviderSetup& setup, const RouteCompute::RoutingMaps& maps,
              const Routing::CRoutingSettings& settings, const std::vector<Routing::CComputeRequest>& requests,
              OnlineRouting::RoutesCallback callback)
    { return Provider(setup, maps).Calculate(settings, requests, std::move(callback)); };
}

// One answer of each service that gives one route from 43.73 N 7.42 E eastwards.
const std::string kMorvaAnswer =
    R"({"status":"OK","routes":[{"route":{},"legs":[{"route":")" +
    Polyline({{742000, 4373000}, {742100, 4373000}, {742200, 4373000}}) +
    R"(","duration":{"value":20}}],"steps":[)"
    R"({"junction_type":"JTStart","country_code":"mco","position":{"latitude":43.73,"longitude":7.42}},)"
    R"({"junction_type":"JTEnd","junction_info":"JINone","position":{"latitude":43.73,"longitude":7.422}}]}]})";
const std::string kGoogleAnswer =
    R"({ "routes" : [ { "legs" : [ { "steps" : [ { "duration" : { "value" : 20 }, "polyline" : { "points" : ")" +
    Polyline({{742000, 4373000}, {742200, 4373000}}) + R"(" } } ] } ] } ], "status" : "OK" })";
// Both instructions lie exactly on a point, so neither has to be matched to the nearest one.
const std::string kTomtomAnswer =
    R"({"routes":[{"legs":[{"points":[{"latitude":43.73,"longitude":7.42},{"latitude":43.73,"longitude":7.422}],)"
    R"("summary":{"lengthInMeters":160}}],"guidance":{"instructions":[)"
    R"({"point":{"latitude":43.73,"longitude":7.42},"travelTimeInSeconds":0,"maneuver":"DEPART"},)"
    R"({"point":{"latitude":43.73,"longitude":7.422},"travelTimeInSeconds":20,"maneuver":"ARRIVE",)"
    R"("instructionType":"LOCATION_ARRIVAL"}]}}]})";

struct Provider
{
    const char* name;
    Routing::ERouteService service;
    Calculate calculate;
    std::string path;
    std::string answer;
    EResult timeout;  // what an answer that never comes ends with
};

// Tomtom's path carries the waypoints with five decimals, so it has to change together with the
// two requests in Start. A missing answer ends as a timeout for Morva but as a failed request for
// the other two.
const Provider kProviders[] = {
    {"morva", Routing::Morva, CalculateWith<OnlineRouting::COnlineRoutingMorva>(), "/v1/api/directions", kMorvaAnswer,
     Routing::CComputeStatus::csEOnlineTimeout},
    {"google", Routing::Google, CalculateWith<OnlineRouting::COnlineRoutingGoogle>(), "/maps/api/directions/json",
     kGoogleAnswer, Routing::CComputeStatus::csEOnlineRequestFailed},
    {"tomtom", Routing::Tomtom, CalculateWith<OnlineRouting::COnlineRoutingTomtom>(),
     "/routing/1/calculateRoute/43.73000,7.42000:43.74000,7.43000/json", kTomtomAnswer,
     Routing::CComputeStatus::csEOnlineRequestFailed},
};

class ProviderFaultsTest : public OnlineRoutingTest::RoutingProviderTest, public testing::WithParamInterface<Provider>
{
protected:
    void SetUp() override
    {
        RoutingProviderTest::SetUp();
        m_settings.m_eService = GetParam().service;
    }

    // Starts the computation on the engine thread against the reply; the request handle it returned.
    std::shared_ptr<Library::CHttpRequest> Start(HttpReply reply, OnlineRoutingTest::RoutesProbe& probe,
                                                 int deadline = 10000)
    {
        m_server.Serve(GetParam().path, std::move(reply));
        std::shared_ptr<Library::CHttpRequest> request;
        // The lambda fills request by reference, so this needs OnDispatcher to return only after
        // the lambda has run.
        OnDispatcher(
            [&]
            {
                // Provider is the inherited method here, which hides the struct of the same name.
                request = GetParam().calculate(Provider(deadline), RoutingMaps(), m_settings,
                                               {Request(43.73, 7.42), Request(43.74, 7.43)}, probe.Callback());
            });
        return request;
    }
};

// Whatever the service does, the computation ends exactly once, on the pool: a route, or the failure of its kind.
TEST_P(ProviderFaultsTest, EveryAnswerEndsTheComputationExactlyOnce)
{
    const struct
    {
        const char* name;
        HttpReply reply;
        // The same for all services. A 500 with a page counts as an answer that doesn't parse, a
        // 500 with an empty body as a failed request.
        EResult result;
    } cases[] = {
        {"valid", HttpReply::Answer(200, GetParam().answer), Routing::CComputeStatus::csESuccess},
        {"500 with a page", HttpReply::Answer(500, "<html>Internal Server Error</html>"),
         Routing::CComputeStatus::csEOnlineParseFailed},
        {"500 without a body", HttpReply::Answer(500, ""), Routing::CComputeStatus::csEOnlineRequestFailed},
        {"JSON cut short", HttpReply::Answer(200, GetParam().answer.substr(0, GetParam().answer.size() / 2)),
         Routing::CComputeStatus::csEOnlineParseFailed},
        {"transfer cut mid-body",
         [&]
         {
             auto r = HttpReply::Answer(200, GetParam().answer);
             // Unlike the JSON cut short, which arrives as a whole transfer and fails in parsing,
             // this transfer itself breaks off, so a failed request is expected.
             r.cutAfter = 12;
             return r;
         }(),
         Routing::CComputeStatus::csEOnlineRequestFailed},
        {"connection reset", HttpReply::Act(HttpReply::EAction::Reset),
         Routing::CComputeStatus::csEOnlineRequestFailed},
        {"garbage", HttpReply::Raw("\x16\x03\x01 no HTTP at all\r\n\r\n"),
         Routing::CComputeStatus::csEOnlineRequestFailed},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new probe for each case, since Only expects a single call in the probe's whole life.
        OnlineRoutingTest::RoutesProbe probe;
        // A handle comes back even when the computation is going to fail. It is dropped at the end
        // of this statement, and the computation still has to end.
        EXPECT_NE(Start(c.reply, probe), nullptr);
        const auto call = probe.Only();
        EXPECT_EQ(call.result, c.result);
        EXPECT_EQ(call.routes.size(), c.result == Routing::CComputeStatus::csESuccess ? 1u : 0u);
        EXPECT_FALSE(call.onEngineThread);
    }
}

TEST_P(ProviderFaultsTest, AnAnswerThatNeverComesEndsAtTheDeadline)
{
    OnlineRoutingTest::RoutesProbe probe;
    const auto started = std::chrono::steady_clock::now();
    Start(HttpReply::Act(HttpReply::EAction::Silence), probe, /*deadline=*/300);
    // The wait of 5 s lies below the default deadline of 10 s, so the call comes in time only if
    // the 300 ms were passed on.
    EXPECT_EQ(probe.Only(5s).result, GetParam().timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
}

// A cancelled request never answers; its computation still ends, once, as failed.
TEST_P(ProviderFaultsTest, ACancelledRequestEndsTheComputationOnce)
{
    OnlineRoutingTest::RoutesProbe probe;
    std::shared_ptr<Library::CHttpRequest> request = Start(HttpReply::Act(HttpReply::EAction::Silence), probe);
    // Makes sure that the cancel meets a request the server already has, not one still waiting to
    // be sent.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    OnDispatcher([&] { Library::CHttpRequest::Cancel(std::exchange(request, nullptr)); });
    // Again shorter than the default deadline of 10 s, so it is the cancel that ends the
    // computation and not the deadline.
    const auto call = probe.Only(5s);
    EXPECT_EQ(call.result, Routing::CComputeStatus::csEOnlineRequestFailed);
    EXPECT_TRUE(call.routes.empty());
}

// The row's name ends the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Providers, ProviderFaultsTest, testing::ValuesIn(kProviders),
                         [](const testing::TestParamInfo<Provider>& info) { return std::string(info.param.name); });
}  // namespace
