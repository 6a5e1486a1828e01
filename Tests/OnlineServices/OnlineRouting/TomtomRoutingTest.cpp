/*
 * Checks the Tomtom provider from both ends: the URL it builds from the requests, and the form
 * that ParseResponse makes of an answer. The helpers name points by letters, so that a route reads
 * as "ABCDE"; TomtomAnswer builds the JSON text, and Parts and Part write the parsed and the
 * expected parts in the same notation for comparison. Most of the tests call the provider's
 * functions directly and need no server reply. The fixture also captures the log, because warnings
 * are part of the expected behaviour.
 */
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"

#include "OnlineServices/OnlineRouting/RoutingProviderTest.h"

#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using OnlineRouting::COnlineRoutingTomtom;
using OnlineRoutingTest::Request;

// A B C D E ...: points along a parallel, 0.001 degree apart.
Library::LONGPOSITION PointNamed(char name)
{
    // Longitude comes first, in units of 1/100000 degree: 'C' is {742200, 4373000}, or 7.422 E
    // 43.73 N.
    return {742000 + 100 * (name - 'A'), 4373000};
}

std::string Point(Library::LONGPOSITION p)
{
    return R"({"latitude":)" + std::to_string(p.lY / 100000.0) + R"(,"longitude":)" + std::to_string(p.lX / 100000.0) +
           "}";
}

std::string Points(const std::string& names)
{
    std::string text;
    for (char name : names)
        text += (text.empty() ? "" : ",") + Point(PointNamed(name));
    return "[" + text + "]";
}

// The seconds count from the start of the route, not from the previous instruction. The rest is
// raw JSON members without a leading comma, which is added here when there are any.
std::string Instruction(Library::LONGPOSITION at, int seconds, const std::string& maneuver,
                        const std::string& rest = "")
{
    return R"({"point":)" + Point(at) + R"(,"travelTimeInSeconds":)" + std::to_string(seconds) + R"(,"maneuver":")" +
           maneuver + "\"" + (rest.empty() ? "" : ",") + rest + "}";
}

// One route of legs (each its point names) and instructions.
std::string TomtomAnswer(const std::vector<std::string>& legs, const std::vector<std::string>& instructions)
{
    std::string text = R"({"routes":[{"legs":[)";
    // The empty summary has to be there: a leg without one makes the parser reject the whole
    // answer.
    for (size_t i = 0; i < legs.size(); ++i)
        text += std::string(i ? "," : "") + R"({"points":)" + Points(legs[i]) + R"(,"summary":{}})";
    text += R"(],"guidance":{"instructions":[)";
    for (size_t i = 0; i < instructions.size(); ++i)
        text += (i ? "," : "") + instructions[i];
    return text + "]}}]}";
}

std::string PolylineThrough(const std::string& names)
{
    std::vector<Library::LONGPOSITION> points;
    for (char name : names)
        points.push_back(PointNamed(name));
    return OnlineRoutingTest::Polyline(points);
}

// A part as geometry, duration and type: "AB 0 JTStart".
std::vector<std::string> Parts(Root::JSONObject& form)
{
    std::vector<std::string> parts;
    // Only the first entry of wpparts is read; the parts of an answer with several legs are
    // expected there too.
    for (const auto& part : form["route"]["wpparts"][0ul]["parts"].GetArray())
        parts.push_back(std::string((*part)["geometry"].GetValueAsString().GetBuffer()) + " " +
                        (*part)["duration"].GetValueAsString().GetBuffer() + " " +
                        (*part)["instruction"]["type"].GetValueAsString().GetBuffer());
    return parts;
}

// The same text as Parts gives, with the geometry encoded from point names: "BCD", 30 and "JTLeft"
// give the polyline through B, C and D, then " 30 JTLeft".
std::string Part(const std::string& names, int seconds, const std::string& type)
{
    return PolylineThrough(names) + " " + std::to_string(seconds) + " " + type;
}

class TomtomRoutingTest : public OnlineRoutingTest::RoutingProviderTest
{
protected:
    void SetUp() override
    {
        RoutingProviderTest::SetUp();
        m_settings.m_eService = Routing::Tomtom;
        // The capture exists since the fixture was constructed, so lines logged while the engine
        // started are thrown away here.
        m_log.Take();
    }
    // Gives the form back even when the parser refuses the text; a return value other than the
    // expected one fails the test and prints the text.
    Root::JSONObject Parse(const std::string& text, bool expected = true)
    {
        Root::JSONObject form;
        EXPECT_EQ(COnlineRoutingTomtom::ParseResponse(form, text.c_str()), expected) << text;
        return form;
    }
    CLogCapture m_log;
};

TEST_F(TomtomRoutingTest, UrlNamesEveryLocationTheTravelModeAndTheHeading)
{
    const COnlineRoutingTomtom provider(Provider(), RoutingMaps());
    const std::string path = m_server.Url("/routing/1/calculateRoute/");
    // The key "k3y/+=" has to appear percent-encoded, as its last three characters have a meaning
    // of their own in a URL. The heading 90.7 is cut to 90, and without a valid heading the
    // parameter is left out. Vehicle 0 is passed over, so the second request sets the travel mode.
    const struct
    {
        const char* name;
        std::vector<Routing::CComputeRequest> requests;
        std::string url;
    } cases[] = {
        {"the example",
         {Request(45.5, 9.2, Routing::CarBasic, 90.7f), Request(45.6, 9.3)},
         path + "45.50000,9.20000:45.60000,9.30000/json?key=k3y%2F%2B%3D&instructionsType=coded&travelMode=car"
                "&vehicleHeading=90"},
        {"the first vehicle that is one",
         {Request(45.5, 9.2, static_cast<Routing::ERouteVehicle>(0)), Request(45.6, 9.3, Routing::Pedestrian)},
         path + "45.50000,9.20000:45.60000,9.30000/json?key=k3y%2F%2B%3D&instructionsType=coded"
                "&travelMode=pedestrian"},
        {"one request",
         {Request(45.5, 9.2)},
         path + "45.50000,9.20000/json?key=k3y%2F%2B%3D&instructionsType=coded&travelMode=car"},
        {"no request", {}, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(provider.GetUrl(c.requests).GetBuffer()), c.url);
    }
}

// Reading the first request of none: the list is refused before anything is sent.
TEST_F(TomtomRoutingTest, NoRequestsFailAtOnceWithoutSending)
{
    OnlineRoutingTest::RoutesProbe probe;
    std::shared_ptr<Library::CHttpRequest> request;
    OnDispatcher(
        [&] { request = COnlineRoutingTomtom(Provider(), RoutingMaps()).Calculate(m_settings, {}, probe.Callback()); });
    EXPECT_EQ(request, nullptr);
    // The missing handle isn't the only sign: the callback still has to report the failure.
    // Waiting for it first also means that the server is looked at after the computation has
    // ended.
    EXPECT_EQ(probe.Only().result, Routing::CComputeStatus::csEOnlineRequestFailed);
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(TomtomRoutingTest, InstructionsCutThePointsIntoParts)
{
    // A part runs one point past its instruction, and the next part starts at that point: the turn
    // at C ends its part at D, where the arrival's part begins. Durations are differences of the
    // travel times, so 0, 30 and 50 give 0, 30 and 20.
    Root::JSONObject form = Parse(TomtomAnswer({"ABCDE"}, {Instruction(PointNamed('A'), 0, "DEPART"),
                                                           Instruction(PointNamed('C'), 30, "TURN_LEFT"),
                                                           Instruction(PointNamed('E'), 50, "ARRIVE")}));
    EXPECT_EQ(Parts(form),
              (std::vector<std::string>{Part("AB", 0, "JTStart"), Part("BCD", 30, "JTLeft"), Part("DE", 20, "JTEnd")}));
    EXPECT_STREQ(form["route"]["service"].GetValueAsString().GetBuffer(), "tomtom");
    EXPECT_TRUE(m_log.Lines().empty()) << testing::PrintToString(m_log.Lines());
}

// Off the points: the nearest point, with a warning, or for an arrival the rest of the points without one. Once the
// points are used up no part is made, but the travel times still count.
TEST_F(TomtomRoutingTest, InstructionsOffThePointsArePlacedOnTheNearestOrTheEnd)
{
    // One unit north of C, so it equals no point of the route but has C as its nearest.
    const Library::LONGPOSITION nearC{PointNamed('C').lX, PointNamed('C').lY + 1};
    Root::JSONObject form = Parse(TomtomAnswer(
        {"ABC", "CDE"}, {Instruction(PointNamed('A'), 0, "DEPART"), Instruction(nearC, 10, "KEEP_LEFT"),
                         Instruction({0, 0}, 20, "ARRIVE", R"("instructionType":"LOCATION_ARRIVAL")"),
                         Instruction(PointNamed('E'), 25, "ARRIVE"),
                         Instruction(PointNamed('E'), 30, "ARRIVE", R"("instructionType":"LOCATION_ARRIVAL")")}));
    // The legs meet at C, which is there twice: C C D E after the second part.
    EXPECT_EQ(Parts(form), (std::vector<std::string>{Part("AB", 0, "JTStart"), Part("BCC", 10, "JTLeft"),
                                                     Part("CDE", 10, "JTEnd")}));
    // One warning is for the instruction beside C, the other for the plain ARRIVE at 25 s, which
    // finds the points used up. The two marked LOCATION_ARRIVAL add none.
    EXPECT_EQ(m_log.Count("W Routing::COnlineRoutingTomtom::ParseResponse: Matching instruction onto route manually"),
              2u);
}

TEST_F(TomtomRoutingTest, ManeuversWithTheDrivingSideGiveJunctionTypes)
{
    // The side decides between left and right for exits and U-turns. Names are matched with their
    // case: "turn_left" gives JTNone, although TURN_LEFT gives JTLeft in an answer.
    const struct
    {
        const char* maneuver;
        const char* side;
        const char* type;
    } cases[] = {
        {"TAKE_EXIT", "RIGHT", "JTEARight"},
        {"TAKE_EXIT", "LEFT", "JTEALeft"},
        {"MAKE_UTURN", "LEFT", "JTUTurnleft"},
        {"TRY_MAKE_UTURN", "RIGHT", "JTUTurnright"},
        {"ROUNDABOUT_BACK", "", "JTRoundabout_S"},
        {"turn_left", "", "JTNone"},
        {"", "", "JTNone"},
        {"WAYPOINT_REACHED", "", "JTStraight"},
        {"ENTER_MOTORWAY", "", "JTFollowTheRoute"},
        {"BEAR_RIGHT", "", "JTEARight"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(COnlineRoutingTomtom::TomtomJunctionToMorvaJunction("", c.maneuver, c.side).GetBuffer(), c.type)
            << c.maneuver << " " << c.side;
}

TEST_F(TomtomRoutingTest, PointsAreCutTowardZero)
{
    Root::JSONObject point;
    ASSERT_TRUE(point.Load(R"({"latitude":45.123456,"longitude":-45.123456})"));
    // 45.123456 degrees are 4512345.6 units. Rounding to the nearest would give 4512346, and
    // rounding down would turn the negative longitude into -4512346; cutting gives 4512345 on both
    // sides of zero.
    EXPECT_EQ(COnlineRoutingTomtom::GetPoint(point), Library::LONGPOSITION(-4512345, 4512345));
}

TEST_F(TomtomRoutingTest, AnswersWithoutARouteToCutAreRejected)
{
    const struct
    {
        const char* name;
        std::string text;
        // Null where the answer is refused without a line in the log.
        const char* message;
    } cases[] = {
        {"an error answer", R"({"error":{"description":"Invalid location count"}})",
         "W Routing::COnlineRoutingTomtom::ParseResponse error: Invalid location count"},
        {"no JSON", "<html>", "W Unable to parse tomtom directions response!"},
        {"no routes", R"({"formatVersion":"0.0.12"})", "W Unable to parse tomtom directions response!"},
        {"a route without guidance", R"({"routes":[{"legs":[]}]})", "W Unable to parse tomtom directions response!"},
        {"a leg without summary", R"({"routes":[{"legs":[{"points":[]}],"guidance":{"instructions":[]}}]})", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the capture, so that the count below covers this case alone.
        m_log.Take();
        Parse(c.text, false);
        const auto lines = m_log.Take();
        EXPECT_EQ(lines.size(), c.message ? 1u : 0u) << testing::PrintToString(lines);
        // A failed EXPECT doesn't stop the test, so lines may still be empty here and lines[0]
        // needs the check.
        if (c.message && !lines.empty())
        {
            EXPECT_EQ(lines[0], c.message);
        }
    }
}
}  // namespace
