/*
 * Checks the Morva provider: the address it asks for, the conversion of positions, and how
 * ParseResponse cuts the polyline of a leg at the route's steps into the elements of a route form.
 * The helpers number points with P, so a leg, a step and an expected geometry with the same index
 * meet on the same coordinates. Most answers are parsed directly from text; the tests of Calculate
 * go through the dispatcher and read a probe.
 */
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"

#include "OnlineServices/OnlineRouting/RoutingProviderTest.h"

#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using OnlineRouting::COnlineRoutingMorva;
using OnlineRoutingTest::Request;

const std::string kDirectionsPath = "/v1/api/directions";

// Points along a parallel at 48.1 N, 100 units apart: equal lengths between any two neighbours.
Library::LONGPOSITION P(int i)
{
    return {1710000 + 100 * i, 4810000};
}

std::string PolylineFrom(int first, int last)
{
    // Both ends are included: 0 to 5 gives six points, and 5 to 12 starts again on the point where
    // that one ended.
    std::vector<Library::LONGPOSITION> points;
    for (int i = first; i <= last; ++i)
        points.push_back(P(i));
    return OnlineRoutingTest::Polyline(points);
}

std::string Position(int i)
{
    // Units become degrees: P(5) has longitude 1710500, written as 17.105000. Six decimals are one
    // more than a unit needs, so the step can be matched to its exact point on the polyline.
    return R"({"latitude":)" + std::to_string(P(i).lY / 100000.0) + R"(,"longitude":)" +
           std::to_string(P(i).lX / 100000.0) + "}";
}

std::string StepAt(int i, const std::string& type, const std::string& rest = "")
{
    // The extra members in rest are raw JSON without a leading comma. The comma is added only when
    // something follows, since a trailing one would make the text invalid.
    return R"({"junction_type":")" + type + R"(","position":)" + Position(i) + (rest.empty() ? "" : ",") + rest + "}";
}

std::string Answer(const std::string& routes)
{
    return R"({"status":"OK","routes":[)" + routes + "]}";
}

std::string RouteEntry(const std::string& legs, const std::string& steps, const std::string& rest = "")
{
    return R"({"route":{},"legs":[)" + legs + R"(],"steps":[)" + steps + "]" + (rest.empty() ? "" : ",") + rest + "}";
}

std::string LegOf(int first, int last, int seconds)
{
    return R"({"route":")" + PolylineFrom(first, last) + R"(","duration":{"value":)" + std::to_string(seconds) + "}}";
}

std::string StringOf(Root::JSONObject& node)
{
    return node.GetValueAsString().GetBuffer();
}

std::vector<std::string> StringsOf(Root::JSONObject& array)
{
    // The order of the array is kept, so a comparison with the result checks the order too.
    std::vector<std::string> texts;
    for (const auto& entry : array.GetArray())
        texts.push_back(entry->GetValueAsString().GetBuffer());
    return texts;
}

class MorvaRoutingTest : public OnlineRoutingTest::RoutingProviderTest
{
protected:
    void SetUp() override
    {
        RoutingProviderTest::SetUp();
        m_settings.m_eService = Routing::Morva;
        // The addresses expected below carry traffic=true because of this setting.
        m_settings.m_bCanUseTraffic = true;
    }

    Routing::CComputeRequest At(double latitude, double longitude, Library::Heading heading = Library::Heading::Invalid)
    {
        Routing::CComputeRequest request = Request(latitude, longitude, Routing::CarBasic, heading);
        // A fixed start time makes the whole address predictable: 0 gives
        // departure_time=978307200, and 100 gives 978307300.
        request.SetStartTime(0);
        return request;
    }
    // The text is read with the current m_settings, so a test sets its avoids before calling this.
    // The return value is checked here, and a caller that expects a refusal passes false.
    Root::JSONObject Parse(const std::string& text, bool expected = true)
    {
        Root::JSONObject form;
        EXPECT_EQ(COnlineRoutingMorva::ParseResponse(form, text.c_str(), m_settings), expected) << text;
        return form;
    }
};

TEST_F(MorvaRoutingTest, UrlCarriesWaypointsVehicleHeadingTimeTrafficAndAvoids)
{
    const COnlineRoutingMorva provider(Provider(), RoutingMaps());
    const std::string base = m_server.Url(kDirectionsPath) +
                             "?origin=48.14842%2C17.10674&destination=48.15000%2C17.12000"
                             "&steps=true&key=k3y%2F%2B%3D&vehicle_type=";
    Routing::CComputeRequest late = At(48.14842, 17.10674);
    late.SetStartTime(100);
    const struct
    {
        const char* name;
        Routing::ERouteVehicle vehicle;
        bool tolls;
        std::vector<Routing::CComputeRequest> requests;
        std::string url;
    } cases[] = {
        {"the example",
         Routing::CarBasic,
         true,
         {At(48.14842, 17.10674), At(48.15, 17.12)},
         base +
             "car&traffic=true&speed_profiles=true&departure_time=978307200&avoid=tolls&return_possible_avoids=true"},
        {"pedestrian, heading 359.9",
         Routing::Pedestrian,
         false,
         {At(48.14842, 17.10674, 359.9f), At(48.15, 17.12)},
         base + "pedestrian&vehicle_heading=359&traffic=true&speed_profiles=true&departure_time=978307200"
                "&return_possible_avoids=true"},
        {"truck, two vias",
         Routing::TransportTruck,
         false,
         {late, At(48.147, 17.11), At(48.149, 17.115), At(48.15, 17.12)},
         base + "car&waypoints=48.14700%2C17.11000%7C48.14900%2C17.11500&traffic=true&speed_profiles=true"
                "&departure_time=978307300&return_possible_avoids=true"},
        {"one request", Routing::CarBasic, false, {At(48.14842, 17.10674)}, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The vehicle comes from the settings: the requests made by At all say CarBasic, yet the
        // second case expects pedestrian. A truck is sent as car. The heading 359.9 is cut to 359,
        // and rounding it would give 360.
        m_settings.m_eVehicle = c.vehicle;
        m_settings.m_bAvoidTollRoads = c.tolls;
        EXPECT_EQ(std::string(provider.GetUrl(m_settings, c.requests).GetBuffer()), c.url);
    }
}

TEST_F(MorvaRoutingTest, AvoidsGoSortedAsOneParameter)
{
    // Without a single avoid the avoid parameter is missing, and only the request for the possible
    // avoids remains.
    EXPECT_STREQ(COnlineRoutingMorva::RouteSettingsAttributes(m_settings).GetBuffer(), "&return_possible_avoids=true");
    m_settings.m_bAvoidTollRoads = true;
    m_settings.m_bAvoidFerries = true;
    m_settings.m_bAvoidSpecialArea = true;
    m_settings.m_bComputeAlternatives = true;
    // An avoid of one country is written with its code in front, aut:tolls, beside the general
    // tolls. The special area goes out as congestioncharges, which puts it before ferries in the
    // sorted list. Colon and bar are escaped as %3A and %7C.
    m_settings.m_mapCountryAvoids[Library::CIso("aut")] = {Routing::CAvoids::tolls, Routing::CAvoids::country};
    EXPECT_STREQ(COnlineRoutingMorva::RouteSettingsAttributes(m_settings).GetBuffer(),
                 "&compute_alternatives=true&avoid=aut%3Acountry%7Caut%3Atolls%7Ccongestioncharges%7Cferries%7Ctolls"
                 "&return_possible_avoids=true");
}

TEST_F(MorvaRoutingTest, PositionsAreWrittenAndReadToTheUnit)
{
    // The struct holds the longitude first, but the text starts with the latitude. Five units
    // below zero must come out as -0.00005, with the sign and without an exponent.
    EXPECT_STREQ(COnlineRoutingMorva::FormatCoord({17999999, -5}).GetBuffer(), "-0.00005,179.99999");
    // Degrees read from an answer must give back the same unit on both sides of zero; one unit off
    // would move the point away from the polyline.
    EXPECT_EQ(COnlineRoutingMorva::SafeLongCoord(17.10674), 1710674);
    EXPECT_EQ(COnlineRoutingMorva::SafeLongCoord(-17.10674), -1710674);
    EXPECT_EQ(COnlineRoutingMorva::SafeLongCoord(1e300), INT32_MIN) << "no place, not undefined behaviour";
}

TEST_F(MorvaRoutingTest, WaypointsCloserThanTwentyUnitsFailBeforeSending)
{
    // 17.10019 is 19 units from 17.1 and counts as too close; 17.1002 is 20 units away and passes,
    // so the limit itself is allowed. A single waypoint has no neighbour to be too close to.
    EXPECT_TRUE(COnlineRoutingMorva::TooClose({Request(48.1, 17.1), Request(48.1, 17.10019)}));
    EXPECT_FALSE(COnlineRoutingMorva::TooClose({Request(48.1, 17.1), Request(48.1, 17.1002)}));
    EXPECT_FALSE(COnlineRoutingMorva::TooClose({Request(48.1, 17.1)}));

    OnlineRoutingTest::RoutesProbe probe;
    std::shared_ptr<Library::CHttpRequest> request;
    OnDispatcher(
        [&]
        {
            request = COnlineRoutingMorva(Provider(), RoutingMaps())
                          .Calculate(m_settings, {Request(48.1, 17.1), Request(48.1, 17.1)}, probe.Callback());
        });
    // Calculate gives back no request, yet the callback still comes, with a status of its own for
    // this case.
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(probe.Only().result, Routing::CComputeStatus::csEFromAndToPointsTooClose);
    EXPECT_TRUE(m_server.Requests().empty());
}

// P0 ... P13 in one leg: start at P0 (svk), left at P5, a border at P8 (aut), the end at P12; P13 is in no element.
TEST_F(MorvaRoutingTest, StepsCutTheLegIntoElementsWithTheirCountries)
{
    // Four steps give two elements: the start only sets the country, and the border changes the
    // country without cutting. The left turn at P5 and the end at P12 close an element each.
    Root::JSONObject form = Parse(Answer(
        RouteEntry(LegOf(0, 13, 120),
                   StepAt(0, "JTStart", R"("country_code":"svk")") + "," +
                       StepAt(5, "JTLeft", R"("junction_info":"JINone","from_road_name":"A","next_road_name":"B")") +
                       "," + StepAt(8, "JTStateboundary", R"("country_code":"aut")") + "," +
                       StepAt(12, "JTEnd", R"("roundabout_exit_index":2)"))));
    Root::JSONObject& route = form["routes"][0ul];
    EXPECT_EQ(StringOf(route["service"]), "morva");
    Root::JSONObject& parts = route["wpparts"][0ul]["parts"];
    ASSERT_EQ(parts.GetArray().size(), 2u);
    EXPECT_EQ(StringOf(parts[0ul]["geometry"]), PolylineFrom(0, 5));
    EXPECT_EQ(StringOf(parts[0ul]["instruction"]["type"]), "JTLeft");
    EXPECT_EQ(StringOf(parts[0ul]["instruction"]["fromStreet"]), "A");
    EXPECT_EQ(StringOf(parts[0ul]["instruction"]["nextStreet"]), "B");
    EXPECT_EQ(StringOf(parts[0ul]["iso"]), "svk");
    // The exit is written only for a step that brings an index, as the end step does.
    EXPECT_EQ(parts[0ul].GetNode("roundaboutExit"), nullptr);
    EXPECT_EQ(StringOf(parts[1ul]["geometry"]), PolylineFrom(5, 12));
    EXPECT_EQ(StringOf(parts[1ul]["instruction"]["type"]), "JTEnd");
    EXPECT_EQ(StringOf(parts[1ul]["instruction"]["roundaboutExit"]), "2");
    // The border at P8 lies inside this element, which began in svk. The country in force at its
    // end is the one that counts.
    EXPECT_EQ(StringOf(parts[1ul]["iso"]), "aut");
    EXPECT_EQ(parts[0ul]["duration"].GetValueAsInt(), 46);  // 5 / 13 of 120 s, cut
    // The running total at P12 is 110 s, so the last 10 of the 120 s fall on the stretch to P13
    // and are in no element.
    EXPECT_EQ(parts[1ul]["duration"].GetValueAsInt(), 64);  // 12 / 13 of it, cut, less the 46
}

// The running total is cut: 100 s over three equal elements give 33, 33 and 34. At the via point P3 the step
// closes leg 1 and is found at the search start of leg 2, where it cuts nothing.
TEST_F(MorvaRoutingTest, DurationsFollowTheLengthAndViaStepsCloseTheirLeg)
{
    Root::JSONObject form = Parse(Answer(RouteEntry(
        LegOf(0, 3, 100) + "," + LegOf(3, 5, 40),
        StepAt(0, "JTStart", R"("country_code":"svk")") + "," + StepAt(1, "JTRight") + "," + StepAt(2, "JTLeft") + "," +
            StepAt(3, "JTStraight", R"("junction_info":"JIWaypoint")") + "," + StepAt(5, "JTEnd"))));
    Root::JSONObject& legs = form["routes"][0ul]["wpparts"];
    ASSERT_EQ(legs.GetArray().size(), 2u);
    Root::JSONObject& first = legs[0ul]["parts"];
    ASSERT_EQ(first.GetArray().size(), 3u);
    EXPECT_EQ(first[0ul]["duration"].GetValueAsInt(), 33);
    // Two thirds of 100 s are cut to 66, less the 33 already given out. The last element gets 100
    // - 66 = 34, so the sum stays that of the leg.
    EXPECT_EQ(first[1ul]["duration"].GetValueAsInt(), 33);
    EXPECT_EQ(first[2ul]["duration"].GetValueAsInt(), 34);
    EXPECT_EQ(StringOf(first[2ul]["instruction"]["info"]), "JIWaypoint");
    Root::JSONObject& second = legs[1ul]["parts"];
    ASSERT_EQ(second.GetArray().size(), 1u);
    EXPECT_EQ(StringOf(second[0ul]["geometry"]), PolylineFrom(3, 5));
    // The total starts again with each leg, so the one element of this leg gets all of its 40 s.
    EXPECT_EQ(second[0ul]["duration"].GetValueAsInt(), 40);
}

TEST_F(MorvaRoutingTest, AvoidsOfTheAnswerAndTheSettingsReachTheForm)
{
    m_settings.m_bAvoidTollRoads = true;
    Root::JSONObject form = Parse(Answer(
        RouteEntry(LegOf(0, 2, 10), StepAt(2, "JTEnd"),
                   R"("possible_avoids":["hun:country","svk:congestioncharges"],)"
                   R"("traffic":[{"offset":"12","length":30.7,"event":5,"delay":-3,"jam_factor":2,"road_class":1}])")));
    Root::JSONObject& route = form["routes"][0ul];
    // The answer names two avoids and the form lists three: congestioncharges is turned into
    // specialarea, the reverse of the name used in the address, and hun:tolls is added at the end.
    EXPECT_EQ(StringsOf(route["availableAvoids"]),
              (std::vector<std::string>{"hun:country", "svk:specialarea", "hun:tolls"}));
    // These come from the settings, not from the answer.
    EXPECT_EQ(StringsOf(route["activeAvoids"]), std::vector<std::string>{"tolls"});
    // The offset arrives as a string and is still read as a number. The length 30.7 is cut to 30,
    // and a negative delay keeps its sign.
    EXPECT_EQ(route["traffic"][0ul]["offset"].GetValueAsInt(), 12);
    EXPECT_EQ(route["traffic"][0ul]["length"].GetValueAsInt(), 30);
    EXPECT_EQ(route["traffic"][0ul]["delay"].GetValueAsInt(), -3);
}

TEST_F(MorvaRoutingTest, AnswersThatCannotBeCutAreRejected)
{
    CLogCapture log;
    const struct
    {
        const char* name;
        std::string text;
        // The one line expected in the log, or null for a refusal that must stay silent. The
        // status is compared with case, so "ok" is refused without a message. The step at P(7)
        // lies off a leg that ends at P(2), so there is nothing to cut, which is logged as an
        // error.
        const char* message;
    } cases[] = {
        {"status in lower case", R"({"status":"ok","routes":[]})", nullptr},
        {"no JSON", "<html>", nullptr},
        {"a route entry without route", R"({"status":"OK","routes":[{"legs":[],"steps":[]}]})", nullptr},
        {"a leg without geometry", Answer(RouteEntry(R"({"route":"","duration":{"value":3}})", StepAt(1, "JTEnd"))),
         nullptr},
        {"no step on the leg", Answer(RouteEntry(LegOf(0, 2, 10), StepAt(7, "JTEnd"))), "E Unable to process route"},
        {"no steps", R"({"status":"OK","routes":[{"route":1,"legs":[]}]})",
         "W Unable to parse morva directions response!"},
        {"a country that is no code",
         Answer(RouteEntry(LegOf(0, 2, 10), StepAt(0, "JTStart", R"("country_code":"xx")"))),
         "W Unable to parse morva directions response!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what earlier cases logged, so that the lines taken after Parse are those of this
        // text.
        log.Take();
        Parse(c.text, false);
        const auto lines = log.Take();
        EXPECT_EQ(lines.size(), c.message ? 1u : 0u) << testing::PrintToString(lines);
        // A wrong count has already been reported above; the test for empty lines keeps lines[0]
        // valid in that case.
        if (c.message && !lines.empty())
        {
            EXPECT_EQ(lines[0], c.message);
        }
    }
}

// An answer without routes is a success with none; one whose routes cannot be read is not.
TEST_F(MorvaRoutingTest, NoRoutesIsASuccessButUnreadableRoutesAreNot)
{
    m_server.Serve(kDirectionsPath, MorvaTest::HttpReply::Answer(200, R"({"status":"OK","routes":[]})"));
    OnlineRoutingTest::RoutesProbe none;
    OnDispatcher(
        [&]
        {
            // The provider is destroyed when this statement ends, while the answer may still be on
            // its way, so reading the answer cannot rely on it.
            COnlineRoutingMorva(Provider(), RoutingMaps())
                .Calculate(m_settings, {Request(48.1, 17.1), Request(48.2, 17.2)}, none.Callback());
        });
    const auto call = none.Only();
    EXPECT_EQ(call.result, Routing::CComputeStatus::csESuccess);
    EXPECT_TRUE(call.routes.empty());

    // A route without legs, and one whose possible avoid names no country code: the route reader's error, which
    // on the pool must be a result, not an exception.
    const std::string unreadable[] = {
        Answer(RouteEntry("", "")),
        Answer(RouteEntry(LegOf(0, 2, 10), StepAt(2, "JTEnd"), R"("possible_avoids":["ab1cd:tolls"])")),
    };
    for (const std::string& answer : unreadable)
    {
        // Each answer gets a server of its own. It is declared before the probe and lives to the
        // end of the round, so it is still there while the probe is read.
        MorvaTest::LoopbackHttpServer other;
        other.Serve(kDirectionsPath, MorvaTest::HttpReply::Answer(200, answer));
        OnlineRoutingTest::RoutesProbe probe;
        OnDispatcher(
            [&]
            {
                // The provider is set up by hand because it has to ask this round's server: key,
                // address, request deadline, and the timer and pool for the exchange.
                COnlineRoutingMorva({"k", other.Url("").c_str(), 10000, {m_engine->Timer(), m_engine->CommonPool()}},
                                    RoutingMaps())
                    .Calculate(m_settings, {Request(48.1, 17.1), Request(48.2, 17.2)}, probe.Callback());
            });
        EXPECT_EQ(probe.Only().result, Routing::CComputeStatus::csEOnlineParseFailed) << answer;
    }
}
}  // namespace
