/*
 * Checks the Google provider from the address it builds to the routes it hands back. The static
 * functions for maneuvers, street names and answers are tested on plain text, while Calculate runs
 * on the dispatcher against the loopback server and reports to a probe. Step and kTwoLegs make up
 * the served answer, whose durations and instructions reappear in the expected route.
 */
#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"

#include "OnlineServices/OnlineRouting/RoutingProviderTest.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using OnlineRouting::COnlineRoutingGoogle;
using OnlineRoutingTest::Polyline;
using OnlineRoutingTest::Request;
using Routing::CJunctionBaseData;

const std::string kPath = "/maps/api/directions/json";

// One step of the service's layout.
std::string Step(int from, int seconds, const std::string& instruction, const std::string& maneuver)
{
    // The step runs from point from to the next one, 100 units further east. An empty maneuver
    // leaves the member out altogether instead of writing an empty string.
    return R"({ "duration" : { "value" : )" + std::to_string(seconds) + R"( }, "html_instructions" : ")" + instruction +
           "\"" + (maneuver.empty() ? "" : R"(, "maneuver" : ")" + maneuver + "\"") +
           R"(, "polyline" : { "points" : ")" +
           Polyline({{742000 + 100 * from, 4373000}, {742100 + 100 * from, 4373000}}) + R"(" } })";
}

// Two legs of three steps each, in the layout of the service.
const std::string kTwoLegs = R"({ "routes" : [ { "legs" : [ { "steps" : [ )" + Step(0, 30, "Head <b>east</b>", "") +
                             ", " + Step(1, 20, "Turn <b>left</b> onto <b>Rue A</b>", "turn-left") + ", " +
                             Step(2, 10, "Keep right", "keep-right") + R"( ] }, { "steps" : [ )" +
                             Step(3, 5, "Take <b>exit</b> <b>2</b>", "roundabout-right") + ", " +
                             Step(4, 6, "<b>A with no closing tag", "ferry") + ", " +
                             Step(5, 7, "Arrive", "Turn-Left") + R"( ] } ] } ], "status" : "OK" })";

class GoogleRoutingTest : public OnlineRoutingTest::RoutingProviderTest
{
protected:
    void SetUp() override
    {
        RoutingProviderTest::SetUp();
        m_settings.m_eService = Routing::Google;
    }
};

TEST_F(GoogleRoutingTest, UrlCarriesTheWaypointsInTheirPlacesAndTheTravelMode)
{
    const COnlineRoutingGoogle provider(Provider(), RoutingMaps());
    // Positions are latitude first with five decimals. The comma is escaped as %2C, and the key
    // has its slash, plus and equals signs escaped, so that they cannot be taken for parts of the
    // query.
    const std::string base =
        m_server.Url(kPath) + "?origin=45.50000%2C9.20000&destination=45.60000%2C9.30000&key=k3y%2F%2B%3D";
    // The vehicle of the first request sets the mode: in "four" only that one is a pedestrian, and
    // the whole route is walking. Points between the ends go into waypoints in their order, joined
    // by %7C. Taxi and truck get no mode parameter, a round trip keeps both equal ends, and a
    // single request gives an empty address.
    const struct
    {
        const char* name;
        std::vector<Routing::CComputeRequest> requests;
        std::string url;
    } cases[] = {
        {"two, car", {Request(45.5, 9.2), Request(45.6, 9.3)}, base + "&mode=driving"},
        {"four",
         {Request(45.5, 9.2, Routing::Pedestrian), Request(45.55, 9.25), Request(45.5, 9.2), Request(45.6, 9.3)},
         base + "&waypoints=45.55000%2C9.25000%7C45.50000%2C9.20000&mode=walking"},
        {"round trip, bus",
         {Request(45.5, 9.2, Routing::PublicBus), Request(45.5, 9.2)},
         m_server.Url(kPath) +
             "?origin=45.50000%2C9.20000&destination=45.50000%2C9.20000&key=k3y%2F%2B%3D&mode=transit"},
        {"taxi", {Request(45.5, 9.2, Routing::Taxi), Request(45.6, 9.3)}, base},
        {"truck", {Request(45.5, 9.2, Routing::TransportTruck), Request(45.6, 9.3)}, base},
        {"one request", {Request(45.5, 9.2)}, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(provider.GetUrl(c.requests).GetBuffer()), c.url);
    }
}

TEST_F(GoogleRoutingTest, ManeuversAndInstructionsGiveJunctionTypesAndStreets)
{
    // No maneuver at all means straight on, but text that is not recognised gives JTNone. Matching
    // depends on case, which is why "Turn-Left" is not a left turn.
    const std::pair<const char*, const char*> maneuvers[] = {
        {"roundabout-right", "JTRoundabout_N"},
        {"keep-right", "JTStraight"},
        {"", "JTStraight"},
        {"Turn-Left", "JTNone"},
        {"turn-sharp-right", "JTSharpright"},
        {"uturn-left", "JTUTurnleft"},
        {"turn-slight-left", "JTEALeft"},
        {"fork-right", "JTRight"},
        {"ramp-left", "JTLeft"},
    };
    for (const auto& [maneuver, type] : maneuvers)
        EXPECT_STREQ(COnlineRoutingGoogle::GoogleJunctionToMorvaJunction(maneuver).GetBuffer(), type) << maneuver;
    // The street is the text of the last bold pair, so "left" and "exit" lose to what follows
    // them. A pair that is not closed, or closed before it is opened, gives an empty street, and
    // tags inside the pair stay in the text.
    const std::pair<const char*, const char*> instructions[] = {
        {"Turn <b>left</b> onto <b>Main St</b>", "Main St"},
        {"Head <b>north</b>", "north"},
        {"Take <b>exit</b> <b>2</b>", "2"},
        {"<b>A", ""},
        {"</b>x<b>", ""},
        {"no bold", ""},
        {"<b><i>B</i></b>", "<i>B</i>"},
    };
    for (const auto& [instruction, street] : instructions)
        EXPECT_STREQ(COnlineRoutingGoogle::NextRoadFromInstruction(instruction).GetBuffer(), street) << instruction;
}

// Every step of every leg becomes one part of the one route part of the one route; the answer is read on the pool.
TEST_F(GoogleRoutingTest, AnAnswerBecomesOneRouteOfOnePartWithAnElementPerStep)
{
    m_server.Serve(kPath, MorvaTest::HttpReply::Answer(200, kTwoLegs));
    OnlineRoutingTest::RoutesProbe probe;
    OnDispatcher(
        [&]
        {
            // The provider is a temporary that is gone at the end of this statement, before the
            // answer is read. The computation therefore has to finish without it.
            COnlineRoutingGoogle(Provider(), RoutingMaps())
                .Calculate(m_settings, {Request(43.73, 7.42), Request(43.74, 7.43)}, probe.Callback());
        });

    const auto call = probe.Only();
    EXPECT_EQ(call.result, Routing::CComputeStatus::csESuccess);
    EXPECT_FALSE(call.onEngineThread);
    ASSERT_EQ(call.routes.size(), 1u);
    ASSERT_EQ(call.routes[0]->PartCount(), 1u);
    const auto part = call.routes[0]->At(0);
    ASSERT_EQ(part->GetPartsCount(), 6u);
    // The durations of both legs add up: 30 + 20 + 10 and 5 + 6 + 7 make 78.
    EXPECT_DOUBLE_EQ(part->GetDuration(), 78.0);
    // Row i belongs to step i of kTwoLegs. The roundabout step, with exit 2 in its instruction, is
    // compared as the number 17; "ferry" counts as straight on; steps 2, 4 and 5 have no closed
    // bold pair and so no street.
    const std::pair<CJunctionBaseData::EJunctionType, const char*> junctions[] = {
        {CJunctionBaseData::JTStraight, "east"}, {CJunctionBaseData::JTLeft, "Rue A"},
        {CJunctionBaseData::JTStraight, ""},     {static_cast<CJunctionBaseData::EJunctionType>(17), "2"},
        {CJunctionBaseData::JTStraight, ""},     {CJunctionBaseData::JTNone, ""},
    };
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(part->GetJunctionAt(static_cast<int>(i))->type, junctions[i].first);
        EXPECT_STREQ(part->GetJunctionAt(static_cast<int>(i))->nextRoad.GetBuffer(), junctions[i].second);
    }
    // Position 0 means that the target begins with this text. The value of the key is left out of
    // the comparison.
    EXPECT_EQ(OnlyTarget().find(kPath + "?origin=43.73000%2C7.42000&destination=43.74000%2C7.43000&key="), 0u);
}

TEST_F(GoogleRoutingTest, AnswersWithoutRoutesAreNoRouteForm)
{
    CLogCapture log;
    const struct
    {
        const char* name;
        std::string text;
        // The return value is false in each case, and this count tells a quiet refusal from one
        // with a warning. Empty routes and a route without a legs member are quiet, but an empty
        // legs array is reported.
        size_t messages;
    } cases[] = {
        {"empty routes, the service's layout", R"({ "routes" : [], "status" : "ZERO_RESULTS" })", 0},
        {"a route without legs", R"({"routes":[{"summary":"x"}]})", 0},
        {"not JSON", "<html>busy</html>", 1},
        {"an empty object", "{}", 1},
        {"empty legs", R"({ "routes" : [ { "legs" : [] } ] })", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the capture, so that the count below holds the messages of this case alone.
        log.Take();
        Root::JSONObject form;
        EXPECT_FALSE(COnlineRoutingGoogle::ParseResponse(form, c.text.c_str()));
        EXPECT_EQ(log.Count("W Unable to parse google directions response!"), c.messages);
    }
}

TEST_F(GoogleRoutingTest, OneRequestFailsAtOnceWithoutSending)
{
    OnlineRoutingTest::RoutesProbe probe;
    std::shared_ptr<Library::CHttpRequest> request;
    OnDispatcher(
        [&]
        {
            request = COnlineRoutingGoogle(Provider(), RoutingMaps())
                          .Calculate(m_settings, {Request(45.5, 9.2)}, probe.Callback());
            // Checked within the task itself, so a callback that is merely posted to the
            // dispatcher would come too late to pass.
            EXPECT_EQ(probe.Count(), 1u) << "called back inside Calculate";
        });
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(probe.Only().result, Routing::CComputeStatus::csEOnlineRequestFailed);
    EXPECT_TRUE(m_server.Requests().empty());
}
}  // namespace
