// The route manager over the built maps of Data/osm: jobs, their signals on the main thread and their failure
// codes, its dynamic penalty, and its routes against the host's route command between the same ends.
#include "Interface/Core/Routing/HostRoutes.h"
#include "Interface/Core/Routing/RoutingFixture.h"

#include "Core/Routing/Manager/RouteManager.h"
#include "Core/Routing/RouteImpl.h"
#include "Core/Routing/RouteSerializator.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/TrafficOnRoute.h"
#include "Root/Source/Json/JSONObject.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Struct/TrafficEntry.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Patterns/Patterns.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Router;
using Morva::Position::GeoCoordinates;

// The type defaults to End, even where a case below puts the waypoint first. The name stays empty
// and the status is Ahead.
std::shared_ptr<Waypoint> At(double latitude, double longitude, EWaypointType type = EWaypointType::End)
{
    return Waypoint::WaypointWithPosition(GeoCoordinates(latitude, longitude), type, "", EWaypointStatus::Ahead);
}

using InterfaceTest::kCasino;
using InterfaceTest::kCosta;
using InterfaceTest::kHarbour;
// Latitude comes first, then longitude. The failure cases below use it as an end that no route can
// start from or lead to.
const GeoCoordinates kSea(43.70000, 7.50000);

using RouteManagerTest = InterfaceTest::RoutingFixture;

// A job that cannot start is still handed out with an ID, and its failure arrives later as a
// signal. A caller therefore learns of bad input the same way as of a route that is not found, not
// from the return value.
TEST_F(RouteManagerTest, AJobThatCannotStartFailsWithItsCode)
{
    // The mode takes the unknown code "zz" without complaint here; the failure shows only once a
    // job is computed with it.
    const RouteComputeMode::Ptr foreignCountry = OfflineMode();
    foreignCountry->AddCountryRouteComputeOption("zz", ERoutingOption::TollRoads);
    struct Case
    {
        const char* name;
        RouteManager::Waypoints waypoints;
        RouteComputeMode::Ptr mode;
        std::string failure;
    };
    // Bad arguments share code 15, while an end without a road has a code for each side: 9 for the
    // start, 13 for the end. At(91, 0) is no position because latitude stops at 90 degrees.
    const Case cases[] = {
        {"no waypoints", {}, OfflineMode(), "failed 15"},
        {"one waypoint", {At(kCasino.latitude, kCasino.longitude)}, OfflineMode(), "failed 15"},
        {"an empty waypoint", {At(kCasino.latitude, kCasino.longitude), nullptr}, OfflineMode(), "failed 15"},
        {"no position", {At(kCasino.latitude, kCasino.longitude), At(91, 0)}, OfflineMode(), "failed 15"},
        {"no mode", Ends(kCasino, kCosta), nullptr, "failed 15"},
        {"no ISO 3166 code", Ends(kCasino, kCosta), foreignCountry, "failed 15"},
        {"start in the sea", Ends(kSea, kCosta), OfflineMode(), "failed 9"},
        {"end in the sea", Ends(kCasino, kSea), OfflineMode(), "failed 13"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(c.waypoints, c.mode);
        ASSERT_TRUE(job);
        ASSERT_TRUE(WaitFor(*job));
        // The whole list is compared, so a "started" ahead of the failure would break the test as
        // well.
        EXPECT_EQ(SignalsOf(*job), std::vector<std::string>{c.failure});
    }
}

// Two jobs in a row: each signal carries its own job, as a new identity of it.
TEST_F(RouteManagerTest, EachSignalCarriesItsJob)
{
    // Both jobs are requested before either is waited for, so the signals of the first must stay
    // apart from those of the second.
    const RouteManager::RouteIDPtr first = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), OfflineMode());
    const RouteManager::RouteIDPtr second = m_routes->CalculateRouteWithStops(Ends(kHarbour, kCosta), OfflineMode());
    ASSERT_NE(first->GetRouteProcessID(), second->GetRouteProcessID());
    ASSERT_TRUE(WaitFor(*first));
    ASSERT_TRUE(WaitFor(*second));
    for (const RouteManager::RouteIDPtr& job : {first, second})
    {
        EXPECT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"}));
        const std::vector<InterfaceTest::RouteRecorder::Event> events = m_signals.Of(*job);
        // This compares the pointers, not the IDs behind them: the recorder finds the event by the
        // job's value, yet the signal brought an object of its own.
        EXPECT_NE(events.front().id, job);
    }
    // Index 1 is "primary", the second of the three signals and the one whose route the tests
    // read.
    const RoutePtr route = m_signals.Of(*first)[1].route;
    ASSERT_TRUE(route);
    ASSERT_EQ(route->waypoints.size(), 2u);
    EXPECT_EQ(route->waypoints[0]->type, EWaypointType::Start);
    // The start counts as reached from the outset, while the end is still ahead.
    EXPECT_EQ(route->waypoints[0]->status, EWaypointStatus::Reached);
    EXPECT_EQ(route->waypoints[0]->name, "from");
    EXPECT_EQ(route->waypoints[1]->type, EWaypointType::End);
    EXPECT_EQ(route->waypoints[1]->status, EWaypointStatus::Ahead);
    EXPECT_EQ(route->waypoints[1]->navigablePosition, kCosta);
    EXPECT_EQ(route->computeMode->GetRouteComputeMode(), ETransportMode::Car);
    // Public country codes are the two-letter ones in lower case; the engine's own form of the
    // same country is "mco".
    EXPECT_EQ(route->GetTransitCountriesIsoCodes(), std::vector<std::string>{"mc"});
    EXPECT_FALSE(route->maneuvers.empty());
    EXPECT_EQ(route->maneuvers.back().type, EManeuverType::End);
}

// Offline, a route info is the one path from the first waypoint to the last.
TEST_F(RouteManagerTest, RouteInfoLeavesTheViaPointsOut)
{
    const RouteManager::RouteIDPtr info = m_routes->CalculateRouteInfo(
        {At(kCasino.latitude, kCasino.longitude, EWaypointType::Start), At(kHarbour.latitude, kHarbour.longitude, EWaypointType::Via),
         At(kCosta.latitude, kCosta.longitude)},
        OfflineMode());
    // An info job ends with "info" instead of "finished", so the wait has to name that signal.
    ASSERT_TRUE(WaitFor(*info, "info"));
    const std::vector<InterfaceTest::RouteRecorder::Event> events = m_signals.Of(*info);
    ASSERT_EQ(SignalsOf(*info), std::vector<std::string>{"info"});
    ASSERT_TRUE(events[0].route);
    EXPECT_EQ(events[0].route->waypoints.size(), 2u);
    // The same two ends without the harbour serve as the yardstick: equal lengths show that the
    // via point had no part in the path.
    const RouteManager::RouteIDPtr direct = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), OfflineMode());
    ASSERT_TRUE(WaitFor(*direct));
    EXPECT_EQ(m_signals.Of(*direct)[1].route->length, events[0].route->length);
}

// The default mode leaves the service to the engine (Automatic); without an online service the job is computed
// offline, as the Offline service computes it.
TEST_F(RouteManagerTest, AnAutomaticServiceComputesOffline)
{
    const RouteComputeMode::Ptr automatic = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    ASSERT_EQ(automatic->GetRouteComputeService(), ERoutingService::Automatic);
    // OfflineMode() has alternatives off as well, so both computations are asked for a single
    // route and their results can be compared directly.
    automatic->EnableAlternatives(false);
    const RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), automatic);
    ASSERT_TRUE(WaitFor(*job));
    ASSERT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"}));
    const RoutePtr offline = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(offline);
    EXPECT_EQ(m_signals.Of(*job)[1].route->length, offline->length);
    EXPECT_EQ(m_signals.Of(*job)[1].route->duration, offline->duration);
}

// Lists the IDs in driving order. Two equal lists mean the same pieces of road in the same order,
// which is how the tests below decide whether two routes are the same.
std::vector<std::string> UniqueIdsOf(const Route& route)
{
    std::vector<std::string> ids;
    for (const std::shared_ptr<RoadElement>& element : route.GetRoadElements())
        ids.push_back(element->uniqueId);
    return ids;
}

// A road element of the route avoided: every computation while the penalty is set goes around it, and the route is
// the first one again once the penalty is replaced.
TEST_F(RouteManagerTest, APenaltyKeepsTheRoutesOffItsRoadElements)
{
    const RoutePtr direct = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(direct);
    const std::vector<std::shared_ptr<RoadElement>> elements = direct->GetRoadElements();
    // With three or more elements the middle one is neither the first nor the last: 3 / 2 gives
    // index 1 of 0 to 2. Avoiding an end piece could leave the route no way round.
    ASSERT_GE(elements.size(), 3u);
    const std::shared_ptr<RoadElement> avoided = elements[elements.size() / 2];
    DynamicPenalty penalty;
    penalty.AddRoadElementAvoid(avoided);
    // The penalty belongs to the manager, not to a mode or a job, so it applies to the
    // computations that follow until it is replaced.
    m_routes->dynamicPenalty = std::move(penalty);

    // Computed twice to show that the first job does not use the penalty up.
    for (const char* computation : {"first", "second"})
    {
        SCOPED_TRACE(computation);
        const RoutePtr around = Computed(Ends(kCasino, kCosta));
        ASSERT_TRUE(around);
        const std::vector<std::string> ids = UniqueIdsOf(*around);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), avoided->uniqueId), 0) << avoided->roadName;
        // A changed length confirms another path, not just the same road under other IDs.
        EXPECT_NE(around->length, direct->length);
    }
    m_routes->dynamicPenalty = DynamicPenalty();
    const RoutePtr again = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(again);
    EXPECT_EQ(UniqueIdsOf(*again), UniqueIdsOf(*direct));
}

// A country avoided whole reaches the engine's settings on top of the mode's avoids there; a code that is no ISO 3166
// code fails the job.
TEST_F(RouteManagerTest, APenaltyAvoidsWholeCountries)
{
    // The toll avoid comes from the mode and the country avoid from the manager's penalty, both
    // for the same country, so the test can see how the two are put together.
    const RouteComputeMode::Ptr tolls = OfflineMode();
    tolls->AddCountryRouteComputeOption("mc", ERoutingOption::TollRoads);
    m_routes->dynamicPenalty.AddCountryAvoid("mc");
    const RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), tolls);
    ASSERT_TRUE(WaitFor(*job));
    ASSERT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"}));
    // The brief form writes out the settings the route was computed with, which makes it a window
    // on what reached the engine.
    Root::JSONObject brief;
    ASSERT_TRUE(brief.Load(
        Route::Serialize(std::make_shared<RouteBriefSerializator>(), m_signals.Of(*job)[1].route).c_str()));
    const Root::JSONObject* const countries = brief.GetNode("countryAvoids");
    ASSERT_TRUE(countries);
    // One entry for the country, not two: the avoid of the penalty joins that of the mode.
    ASSERT_EQ(countries->GetArray().size(), 1u);
    Root::JSONObject& monaco = *countries->GetArray().front();
    // The code given as "mc" is stored as the packed number of the three-letter "mco".
    EXPECT_EQ(monaco["iso"].GetValueAsUInt(), Library::CIso("mco").GetPacked());
    std::vector<int> avoids;
    for (const auto& avoid : monaco["isoAvoids"].GetArray())
        avoids.push_back((*avoid)["countryAvoid"].GetValueAsInt());
    // Sorting makes the order in the JSON irrelevant, but the expected list must then be in
    // ascending order too, with the value of tolls below that of country.
    std::sort(avoids.begin(), avoids.end());
    EXPECT_EQ(avoids, (std::vector<int>{Routing::CAvoids::tolls, Routing::CAvoids::country}));

    // This mode names no country, so the failure can come only from the penalty, which now holds
    // "zz" besides "mc".
    m_routes->dynamicPenalty.AddCountryAvoid("zz");
    const RouteManager::RouteIDPtr unknown = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), OfflineMode());
    ASSERT_TRUE(WaitFor(*unknown));
    EXPECT_EQ(SignalsOf(*unknown), std::vector<std::string>{"failed 15"});
}

// With the traffic module: a short jam on the route, whose small delay keeps the fastest route on it, is avoided
// while a penalty names its event, and driven again once the penalty is replaced.
class RouteManagerTrafficTest : public InterfaceTest::RoutingFixture
{
protected:
    // The traffic module is listed beside routing because the test adds an event through
    // m_engine->Traffic().
    RouteManagerTrafficTest() : RoutingFixture({.modules = {Context::EModule::Routing, Context::EModule::Traffic}}) {}
};

// Four routes between the same ends: without the jam, with it, with the jam avoided, and with the
// avoid removed. Only the third may differ from the first.
TEST_F(RouteManagerTrafficTest, APenaltyAvoidsItsTrafficEvents)
{
    const RoutePtr direct = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(direct);
    // Built on the engine route behind the direct one, so the event lies on road that this route
    // drives.
    std::shared_ptr<Traffic::CTrafficEntry> jam = DriveReplay::TrafficOnRoute(
        m_engine->MapReader(), *RouteImpl::EngineRouteOf(direct.get()), 500.0, 700.0, 5.0);
    ASSERT_TRUE(jam);
    // The entry is added through OnEngine, and the wait until the engine is idle lets that work
    // settle before the next route is computed.
    m_engine->OnEngine([&] { m_engine->Traffic().AddUserEntry(jam); });
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    const RoutePtr jammed = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(jammed);
    // A precondition for the rest: if the jam alone already moved the route, the change further
    // down would prove nothing about the penalty.
    ASSERT_EQ(UniqueIdsOf(*jammed), UniqueIdsOf(*direct));

    Morva::Traffic::TrafficNotificationInfo event;
    // The public event is tied to the engine's entry by its number written as decimal text.
    event.uniqueId = std::to_string(jam->m_nId);
    Morva::Traffic::TrafficNotificationInfo notANumber;
    notANumber.uniqueId = "the jam";
    // An ID that is no number goes in first: it must neither fail the job nor keep the valid event
    // after it from being avoided.
    m_routes->dynamicPenalty.AddTrafficAvoid(notANumber);
    m_routes->dynamicPenalty.AddTrafficAvoid(event);
    const RoutePtr around = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(around);
    EXPECT_NE(UniqueIdsOf(*around), UniqueIdsOf(*direct));

    // Clears the manager's penalty in place, where the road element test assigns a new one; the
    // jam itself stays in the engine.
    m_routes->dynamicPenalty.RemoveAllAvoids();
    const RoutePtr again = Computed(Ends(kCasino, kCosta));
    ASSERT_TRUE(again);
    EXPECT_EQ(UniqueIdsOf(*again), UniqueIdsOf(*direct));
}

// A route again is a new job with the route's own settings: its service, alternatives, maximum speed and truck
// dimensions, and no avoid the first job left out.
TEST_F(RouteManagerTest, RecalculatingARouteIsANewJobWithItsSettings)
{
    // Without a route there is no job at all, unlike CalculateRouteWithStops, which returns a job
    // that fails.
    EXPECT_FALSE(m_routes->RecalculateRoute(nullptr));
    const RouteComputeMode::Ptr mode = OfflineMode();
    mode->SetMaxSpeed(30);
    mode->SetRouteComputeMode(ETransportMode::TransportTruck);
    // The mode's own height is taken out before the new one goes in. 380 is in centimetres, so 3.8
    // m.
    mode->RemoveDimensionalRestrictionOption(EVehicleRestrictions::Height);
    mode->AddDimensionalRestrictionOption(EVehicleRestrictions::Height, 380);
    // Avoids are cleared so that the check below can tell whether the mode read back from the
    // route brings any of them in again.
    mode->RemoveAllGlobalAvoidOptions();
    const RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), mode);
    ASSERT_TRUE(WaitFor(*job));
    ASSERT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"}));
    const RoutePtr route = m_signals.Of(*job)[1].route;
    // A reference into the route's own mode, used down to the last line of the test, so the route
    // has to stay alive until then.
    const RouteComputeMode& kept = *route->computeMode;
    EXPECT_EQ(kept.GetRouteComputeService(), ERoutingService::Offline);
    EXPECT_FALSE(kept.AreAlternativesEnabled());
    EXPECT_EQ(kept.GetMaxSpeed(), 30);
    EXPECT_EQ(kept.GetRouteComputeMode(), ETransportMode::TransportTruck);
    EXPECT_EQ(kept.GetDimensionalRestrictionRaw().at(EVehicleRestrictions::Height), 380u);
    EXPECT_TRUE(kept.GetGlobalAvoidsRaw().empty());
    // No start time was set, and the mode read back must not make one up.
    EXPECT_FALSE(kept.HasStartTime());

    const RouteManager::RouteIDPtr again = m_routes->RecalculateRoute(route);
    ASSERT_TRUE(again);
    EXPECT_NE(again->GetRouteProcessID(), job->GetRouteProcessID());
    ASSERT_TRUE(WaitFor(*again));
    ASSERT_EQ(SignalsOf(*again), (std::vector<std::string>{"started", "primary", "finished"}));
    const RoutePtr recomputed = m_signals.Of(*again)[1].route;
    EXPECT_EQ(recomputed->length, route->length);
    EXPECT_EQ(recomputed->duration, route->duration);
    EXPECT_EQ(recomputed->computeMode->GetMaxSpeed(), 30);
    // The whole map is compared, so the truck dimensions that were not set by hand have to survive
    // as well.
    EXPECT_EQ(recomputed->computeMode->GetDimensionalRestrictionRaw(), kept.GetDimensionalRestrictionRaw());
}

// Gives one name for each element: a road made of several pieces appears several times, and a
// piece without a name adds an empty string. Callers should ask whether a name occurs, not how
// often.
std::vector<std::string> RoadNamesOf(const Route& route)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<RoadElement>& element : route.GetRoadElements())
        names.push_back(element->roadName);
    return names;
}

// Through the mode's truck dimensions (kilograms, centimetres), on two roads near Cap-d'Ail:
// - Avenue du Général de Gaulle carries a 10 t limit ("maxweight=10"): from Avenue du 3 Septembre at its west end to
//   the Moyenne Corniche at its east end, a car and a 5 t truck drive it, a 12 t truck goes round;
// - the Basse Corniche's tunnel is 4.3 m high ("maxheight=4.3"): from one end to the other, a car and trucks of 4 m
//   and 4.3 m drive through it (687 m), a truck of 4.5 m goes round by Avenue Raymond Poincaré (828 m).
TEST_F(RouteManagerTest, ATruckKeepsOffRoadsTooWeakOrTooLowForIt)
{
    // The cases below hold references to these two lists, so they must be declared first and
    // outlive the table.
    const RouteManager::Waypoints avenueEnds = Ends(GeoCoordinates(43.72300, 7.39529), GeoCoordinates(43.72426, 7.40389));
    const RouteManager::Waypoints tunnelEnds = Ends(GeoCoordinates(43.72062, 7.36807), GeoCoordinates(43.72039, 7.37655));
    // Names are compared as exact text, so the capital in "De" matters.
    const char* const avenue = "Avenue du Général De Gaulle";
    // For the tunnel the test watches the detour, not the tunnel: finding this name means the
    // vehicle went round.
    const char* const aroundTheTunnel = "Avenue Raymond Poincaré";
    const struct
    {
        const char* name;
        const RouteManager::Waypoints& ends;
        ETransportMode vehicle;
        EVehicleRestrictions kind;
        // Kilograms for a weight, centimetres for a height: 12000 is 12 t and exceeds the limit of
        // 10 t, while 430 equals the tunnel's 4.3 m and still passes, so the limit itself is
        // allowed.
        unsigned int value;  // 0 keeps the mode's own
        const char* road;
        // Whether the road named in the case turns up on the route. For the avenue, true means the
        // direct way; for the tunnel, true means the detour.
        bool drivesTheRoad;
    } cases[] = {
        {"car by the avenue", avenueEnds, ETransportMode::Car, EVehicleRestrictions::TotalWeight, 0, avenue, true},
        {"5 t truck", avenueEnds, ETransportMode::TransportTruck, EVehicleRestrictions::TotalWeight, 5000, avenue, true},
        {"12 t truck", avenueEnds, ETransportMode::TransportTruck, EVehicleRestrictions::TotalWeight, 12000, avenue,
         false},
        {"car by the tunnel", tunnelEnds, ETransportMode::Car, EVehicleRestrictions::Height, 0, aroundTheTunnel, false},
        {"4 m truck", tunnelEnds, ETransportMode::TransportTruck, EVehicleRestrictions::Height, 400, aroundTheTunnel,
         false},
        {"4.3 m truck", tunnelEnds, ETransportMode::TransportTruck, EVehicleRestrictions::Height, 430, aroundTheTunnel,
         false},
        {"4.5 m truck", tunnelEnds, ETransportMode::TransportTruck, EVehicleRestrictions::Height, 450, aroundTheTunnel,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const RouteComputeMode::Ptr mode = OfflineMode();
        mode->SetRouteComputeMode(c.vehicle);
        // Cars carry 0 and keep their mode untouched; the kind given in their case is then not
        // used.
        if (c.value != 0)
        {
            mode->RemoveDimensionalRestrictionOption(c.kind);
            mode->AddDimensionalRestrictionOption(c.kind, c.value);
        }
        const RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(c.ends, mode);
        ASSERT_TRUE(WaitFor(*job));
        const std::vector<InterfaceTest::RouteRecorder::Event> events = m_signals.Of(*job);
        ASSERT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"}));
        const std::vector<std::string> names = RoadNamesOf(*events[1].route);
        // The count is reduced to present or absent, since a road can be split into any number of
        // elements.
        EXPECT_EQ(std::count(names.begin(), names.end(), c.road) > 0, c.drivesTheRoad)
            << testing::PrintToString(names);
    }
}

// The cancelled job still ends with a signal of its own, a failure with code 3, and a job
// requested after the cancel runs through undisturbed.
TEST_F(RouteManagerTest, ACancelStopsItsJobOnly)
{
    const RouteManager::RouteIDPtr cancelled =
        m_routes->CalculateRouteWithStops(Ends(kCasino, kCosta), OfflineMode());
    // Cancelled right after the request, with no wait in between, so the job may or may not have
    // begun by then.
    m_routes->CancelCalculation(cancelled);
    const RouteManager::RouteIDPtr kept = m_routes->CalculateRouteWithStops(Ends(kHarbour, kCosta), OfflineMode());
    ASSERT_TRUE(WaitFor(*kept));
    ASSERT_TRUE(WaitFor(*cancelled));
    // Only the last signal is checked, because a "started" may have come before the cancel took
    // effect.
    EXPECT_EQ(SignalsOf(*cancelled).back(), "failed 3");
    EXPECT_EQ(SignalsOf(*kept), (std::vector<std::string>{"started", "primary", "finished"}));
}

// Turns the host's "LAT, LON" text into public coordinates. A text that does not parse would give
// 0, 0 without any error, so the caller first checks that the host printed both ends.
GeoCoordinates Parsed(const std::string& latLon)
{
    const InterfaceTest::LatLon parsed = InterfaceTest::ParsedLatLon(latLon);
    return {parsed.latitude, parsed.longitude};
}

// Seeded pairs of junctions of car roads of every extract: the public route between the ends the host found is the
// host's route, its length, duration, geometry and junctions (a roundabout once, at its entry).
TEST_F(RouteManagerTest, RoutesAreTheHostsOnEveryExtract)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kBuiltExtracts)
    {
        SCOPED_TRACE(extract.name);
        // The tests above route in Monaco without loading a map, so only the other extracts need
        // theirs loaded here.
        if (std::string(extract.code) != "mco")
            LoadExtractMap(extract);
        // A new folder for each extract, so the host routes over the maps of this extract alone.
        const MorvaTest::TempFolder data;
        MorvaTest::CopyBuiltMaps(extract, std::filesystem::path(data.Path()) / "maps");
        const MorvaTest::RoutingGraph::OsmCarRules rules(MorvaTest::OsmExtractPath(extract.name));
        // The fixed seed picks the same junctions on every run, so a failure can be repeated.
        const std::vector<Library::LONGPOSITION> ends = rules.RandomJunctions(4, 119);
        size_t routes = 0;
        // Takes the junctions two by two: four of them give the pairs 0-1 and 2-3. Writing pair +
        // 1 < size skips a leftover junction and also holds for an empty list, where size - 1
        // would wrap around.
        for (size_t pair = 0; pair + 1 < ends.size(); pair += 2)
        {
            char from[64], to[64];
            // Engine positions are in hundred-thousandths of a degree with longitude in lX, so lY
            // comes first here: 4373000 becomes "43.73000". Five decimals keep every digit.
            std::snprintf(from, sizeof from, "%.5f, %.5f", ends[pair].lY / 1e5, ends[pair].lX / 1e5);
            std::snprintf(to, sizeof to, "%.5f, %.5f", ends[pair + 1].lY / 1e5, ends[pair + 1].lX / 1e5);
            SCOPED_TRACE(std::string(from) + " to " + to);
            const InterfaceTest::HostRoute host = InterfaceTest::RunHostRoute(data, from, to);
            // Without both ends there is nothing to hand to the public interface, and the host's
            // output is shown to explain why.
            ASSERT_FALSE(host.from.empty() || host.to.empty()) << host.output;

            // Starts from the ends the host printed, not from the junctions, so that both sides
            // route between the same two points even where the host shifted an end.
            const RouteManager::RouteIDPtr job =
                m_routes->CalculateRouteWithStops(Ends(Parsed(host.from), Parsed(host.to)), OfflineMode());
            ASSERT_TRUE(WaitFor(*job));
            const std::vector<InterfaceTest::RouteRecorder::Event> events = m_signals.Of(*job);
            // Where the host finds no route, the public job has to fail too, with whatever code.
            // Such a pair is not counted as a compared route.
            if (!host.found)
            {
                EXPECT_EQ(events.back().signal, "failed") << host.output;
                continue;
            }
            ASSERT_EQ(SignalsOf(*job), (std::vector<std::string>{"started", "primary", "finished"})) << host.output;
            ++routes;
            const RoutePtr route = events[1].route;
            const std::shared_ptr<Routing::IRoute> engine = RouteImpl::EngineRouteOf(route.get());
            // The geometry must match character for character, while length and duration may
            // differ by one metre and one second.
            EXPECT_EQ(Routing::RouteSerialize::routeToGooglePolyline(engine, {}).route.GetBuffer(), host.polyline);
            EXPECT_NEAR(route->length, host.metres, 1.0);
            EXPECT_NEAR(route->duration, host.seconds, 1.0);
            std::vector<long> maneuvers;
            for (const Maneuver& maneuver : route->maneuvers)
                maneuvers.push_back(maneuver.distanceFromStart);
            // Needs as many maneuvers as the host has junctions, each at most a metre off: 120
            // against 121 passes, 120 against 122 does not.
            EXPECT_TRUE(InterfaceTest::HostJunctionsAre(host.junctionMetres, maneuvers)) << host.output;
        }
        // At least one pair of each extract must have had a route; otherwise the loop could pass
        // without comparing any.
        EXPECT_GT(routes, 0u);
    }
}
}  // namespace
