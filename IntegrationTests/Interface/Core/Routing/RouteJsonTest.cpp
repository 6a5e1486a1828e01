// Stored routes on the built maps: the brief and full JSON forms written by the serializators and read back by the
// route manager, on seeded routes of every extract, and the texts that hold no route.
#include "Interface/Core/Routing/RoutingFixture.h"

#include "Core/Routing/RouteImpl.h"
#include "Core/Routing/RouteSerializator.h"

#include "Root/Source/Json/JSONObject.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Morva::Router;
using RouteJsonTest = InterfaceTest::RoutingFixture;
using Waypoints = RouteManager::Waypoints;

std::string Brief(const RoutePtr& route)
{
    return Route::Serialize(std::make_shared<RouteBriefSerializator>(), route);
}

std::string Full(const RoutePtr& route)
{
    return Route::Serialize(std::make_shared<RouteFullSerializator>(), route);
}

std::string Polyline(const RoutePtr& route)
{
    return Routing::RouteSerialize::routeToGooglePolyline(RouteImpl::EngineRouteOf(route.get()), {})
        .route.GetBuffer();
}

std::vector<std::string> ManeuversOf(const Route& route)
{
    std::vector<std::string> maneuvers;
    for (const Maneuver& maneuver : route.maneuvers)
        maneuvers.push_back(std::to_string(static_cast<int>(maneuver.type)) + " at " +
                            std::to_string(maneuver.distanceFromStart) + " onto " + maneuver.nextRoadName);
    return maneuvers;
}

void ExpectSameWaypoints(const Waypoints& read, const Waypoints& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (size_t index = 0; index < read.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(read[index]->navigablePosition, written[index]->navigablePosition);
        EXPECT_EQ(read[index]->originalPosition, written[index]->originalPosition);
        EXPECT_EQ(read[index]->name, written[index]->name);
        EXPECT_EQ(read[index]->type, written[index]->type);
    }
}

// Seeded car routes of every extract: the full form reads back to the same route and writes the same text again;
// the brief form gives back the waypoints and computes the same route again.
TEST_F(RouteJsonTest, StoredRoutesComeBackOnEveryExtract)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        const std::vector<RoutePtr> routes = SeededRoutes(extract, 4, 133);
        EXPECT_FALSE(routes.empty());
        for (const RoutePtr& route : routes)
        {

            const std::string full = Full(route);
            const RoutePtr loaded = m_routes->LoadRouteFromJson(full);
            ASSERT_TRUE(loaded) << full.substr(0, 200);
            EXPECT_EQ(Full(loaded), full);
            EXPECT_EQ(loaded->length, route->length);
            EXPECT_EQ(loaded->duration, route->duration);
            EXPECT_EQ(Polyline(loaded), Polyline(route));
            EXPECT_EQ(ManeuversOf(*loaded), ManeuversOf(*route));
            ExpectSameWaypoints(loaded->waypoints, route->waypoints);
            EXPECT_EQ(loaded->GetRoadElements().size(), route->GetRoadElements().size());

            const std::string brief = Brief(route);
            const Waypoints waypoints = m_routes->CreateWaypointsFromJson(brief);
            ExpectSameWaypoints(waypoints, route->waypoints);
            const RouteManager::RouteIDPtr again = m_routes->CalculateRouteFromJson(brief);
            ASSERT_TRUE(WaitFor(*again));
            ASSERT_EQ(SignalsOf(*again), (std::vector<std::string>{"started", "primary", "finished"}));
            const RoutePtr computed = m_signals.Of(*again)[1].route;
            EXPECT_EQ(Polyline(computed), Polyline(route));
            EXPECT_EQ(computed->length, route->length);
            ExpectSameWaypoints(m_routes->CreateWaypointsFromJson(Brief(computed)), waypoints);
        }
    }
}

// An online route's ends need no road, and it keeps its service when read back: with its end moved off every map it
// reads back, and what it writes reads back the same; read as offline, that end gives no route.
TEST_F(RouteJsonTest, AnOnlineRouteReadsBackOnline)
{
    const RoutePtr route = Computed(Ends(InterfaceTest::kCasino, InterfaceTest::kCosta));
    ASSERT_TRUE(route);
    Root::JSONObject online;
    ASSERT_TRUE(online.Load(Full(route).c_str()));
    online["service"] = static_cast<int>(Routing::Morva);
    Root::JSONObject& end = online["parts"][0ul]["to"];
    for (Root::JSONObject* position : {&end["referencePosition"], &end["snappedRoad"]["snappedPosition"]})
    {
        (*position)["lX"] = 0;
        (*position)["lY"] = 0;
    }
    const RoutePtr loaded = m_routes->LoadRouteFromJson(online.ToCString().GetBuffer());
    ASSERT_TRUE(loaded);
    const std::string written = Full(loaded);
    Root::JSONObject read;
    ASSERT_TRUE(read.Load(written.c_str()));
    EXPECT_EQ(read["service"].GetValueAsInt(), Routing::Morva);
    const RoutePtr again = m_routes->LoadRouteFromJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(Full(again), written);

    online["service"] = static_cast<int>(Routing::Offline);
    EXPECT_FALSE(m_routes->LoadRouteFromJson(online.ToCString().GetBuffer()));
}

// A via point: the brief form holds three requests, read back as start (reached), via and end (ahead).
TEST_F(RouteJsonTest, TheBriefFormKeepsTheViaPoints)
{
    const RoutePtr route = Computed(
        {Waypoint::WaypointWithPosition(InterfaceTest::kCasino, EWaypointType::Start, "casino", EWaypointStatus::Ahead),
         Waypoint::WaypointWithPosition(InterfaceTest::kHarbour, EWaypointType::Via, "harbour", EWaypointStatus::Ahead),
         Waypoint::WaypointWithPosition(InterfaceTest::kCosta, EWaypointType::End, "costa", EWaypointStatus::Ahead)});
    ASSERT_TRUE(route);
    const Waypoints waypoints = m_routes->CreateWaypointsFromJson(Brief(route));
    std::vector<std::string> read;
    for (const std::shared_ptr<Waypoint>& waypoint : waypoints)
        read.push_back(waypoint->name + " " + std::to_string(static_cast<int>(waypoint->type)) + " " +
                       std::to_string(static_cast<int>(waypoint->status)));
    EXPECT_EQ(read, (std::vector<std::string>{"casino 0 1", "harbour 2 0", "costa 1 0"}));
}

// Texts that hold no route: each job fails with its code (19 no route in the text, 23 no JSON), no waypoint and no
// route come back, and nothing reaches an empty route.
TEST_F(RouteJsonTest, ATextWithoutARouteGivesNone)
{
    const RoutePtr route = Computed(Ends(InterfaceTest::kCasino, InterfaceTest::kCosta));
    ASSERT_TRUE(route);
    const std::string brief = Brief(route);
    const std::string full = Full(route);
    struct Case
    {
        const char* name;
        std::string text;
        std::string failure;
    };
    const Case cases[] = {
        {"empty", "", "failed 19"},
        {"an open brace", "{", "failed 23"},
        {"no JSON", "route", "failed 23"},
        {"an empty object", "{}", "failed 19"},
        {"an array", "[1, 2]", "failed 19"},
        {"no requests", R"({"requests": []})", "failed 19"},
        {"a request of nothing", R"({"requests": [{"from": {}}, {"from": {}}]})", "failed 19"},
        {"half a brief form", brief.substr(0, brief.size() / 2), "failed 23"},
        {"half a full form", full.substr(0, full.size() / 2), "failed 23"},
        {"parts of nothing", R"({"service": 0, "vehicleType": 1, "parts": [{}]})", "failed 19"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(m_routes->CreateWaypointsFromJson(c.text).empty());
        EXPECT_FALSE(m_routes->LoadRouteFromJson(c.text));
        EXPECT_FALSE(Route::Deserialize(c.text));
        const RouteManager::RouteIDPtr job = m_routes->CalculateRouteFromJson(c.text);
        ASSERT_TRUE(job);
        ASSERT_TRUE(WaitFor(*job));
        EXPECT_EQ(SignalsOf(*job), std::vector<std::string>{c.failure});
    }
    // Neither form is the other.
    EXPECT_FALSE(m_routes->LoadRouteFromJson(brief));
    EXPECT_TRUE(m_routes->CreateWaypointsFromJson(full).empty());
    const RouteManager::RouteIDPtr job = m_routes->CalculateRouteFromJson(full);
    ASSERT_TRUE(WaitFor(*job));
    EXPECT_EQ(SignalsOf(*job), std::vector<std::string>{"failed 19"});
}

// A one-part route's brief form holds its settings and two requests, each under "from" alone; no serializator or
// no route writes nothing.
TEST_F(RouteJsonTest, TheFormsOfARoute)
{
    const RoutePtr route = Computed(Ends(InterfaceTest::kCasino, InterfaceTest::kCosta));
    Root::JSONObject brief;
    ASSERT_TRUE(brief.Load(Brief(route).c_str()));
    EXPECT_TRUE(brief.GetNode("vehicle"));
    const Root::JSONObject* requests = brief.GetNode("requests");
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->GetArray().size(), 2u);
    for (const auto& request : requests->GetArray())
    {
        EXPECT_EQ(request->GetMap().size(), 1u);
        EXPECT_TRUE(request->GetNode("from"));
    }

    EXPECT_EQ(Route::Serialize(nullptr, route), "");
    const std::shared_ptr<RouteSerializator> serializators[] = {
        std::make_shared<RouteBriefSerializator>(), std::make_shared<RouteFullSerializator>(),
        std::make_shared<RouteExtendedInfoSerializator>(), std::make_shared<RawGeometrySerializator>(),
        std::make_shared<MorvaRouteJSONSerializator>()};
    for (const std::shared_ptr<RouteSerializator>& serializator : serializators)
    {
        EXPECT_EQ(Route::Serialize(serializator, nullptr), "");
        EXPECT_FALSE(Route::Serialize(serializator, route).empty());
    }
}
}  // namespace
