#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"
#include "Routing/Support/MonacoPlaces.h"
#include "Routing/Support/MonacoRouting.h"

#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/BuiltMaps/PictureMap.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>

namespace
{
using RouteCompute::Car::CRoutingCar;
using Routing::CComputeStatus;

class CRoutingCarTest : public RoutingTest::LegSearch
{
protected:
    RoutingTest::LegOutcome Drive(const std::string& from, const std::string& to, bool partialRecompute = false,
                                  const RouteCompute::TrafficAvoidSource& traffic = RoutingTest::NoTrafficAvoids())
    {
        const Routing::CComputeRequest start = RequestOn(from);
        return Search<CRoutingCar>(start, RequestOn(to), partialRecompute, RouteCompute::RecomputeRoute(),
                                   static_cast<int>(start.GetStartTime()), traffic);
    }

    // A traffic avoid of the level-0 piece from junction a to junction b.
    RouteCompute::TrafficAvoidSource TrafficOn(char a, char b, float penalty) const
    {
        const CRoadAvoid avoid(m_map->junctionOffsets.at(a)[0], m_map->junctionOffsets.at(b)[0], 0, penalty,
                               Library::CIso("deu"), {}, false, 60.0);
        return [avoid](const Routing::CRouteComputeSettings&)
        { return Library::MakeReadyFuture(std::list<CRoadAvoid>{avoid}); };
    }
};

// BC is one-way towards B: a car from AB to CD goes round by E and F.
//
//   A->-B---<---C->-D
//       |       |
//       E-------F
TEST_F(CRoutingCarTest, ACarKeepsToOneWayRoadsWhateverItsComputeType)
{
    Load(RoutingTest::ClassedPicture(R"(
A->-B---<---C->-D
    |       |
    E-------F
)"));
    for (const Routing::ERouteComputeType type : {Routing::Fastest, Routing::Shortest})
    {
        SCOPED_TRACE(type);
        m_status.Reset();
        UseVehicle(Routing::CarBasic, type);
        const RoutingTest::LegOutcome outcome = Drive("AB", "CD");
        ASSERT_TRUE(outcome.computed);
        EXPECT_EQ(outcome.path, "BE EF CF CD");  // into the target, halfway along CD
        EXPECT_EQ(outcome.result, CComputeStatus::csESuccess);
        // The front gave at least the route's three roads; the visited count adds the roads loaded and the
        // backward search's steps on top.
        EXPECT_GE(outcome.expanded, 3u);
        EXPECT_LT(outcome.expanded, outcome.visited);
    }
}

// BC is the short way; a jam on it that closes it sends the car round by E and F.
//
//   A->-B-------C->-D
//       |       |
//       E-------F
TEST_F(CRoutingCarTest, TheTrafficAvoidsOfTheSearchKeepItOffAJammedRoad)
{
    Load(RoutingTest::ClassedPicture(R"(
A->-B-------C->-D
    |       |
    E-------F
)"));
    EXPECT_EQ(Drive("AB", "CD").path, "BC CD");
    EXPECT_EQ(Drive("AB", "CD", false, TrafficOn('B', 'C', 254.0f)).path, "BE EF CF CD");
}

// BC is a main road, and the destination lies halfway along it on its north side, which a car driving on the right
// reaches from C. A car from AB does not drive past it, turn at the end of CD and come back: it arrives from B, with
// the destination across the road.
//
//   A-------B-------C-------D
TEST_F(CRoutingCarTest, ACarNeverPassesItsDestinationToComeBackToIt)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C-------D", {{"AB", 2}, {"BC", 2}, {"CD", 2}}));
    UseVehicle(Routing::CarBasic, Routing::Shortest);
    const Library::LONGPOSITION middle = Between('B', 'C', 0.5);
    const Routing::CComputeRequest target(Road("BC"), {middle.lX, middle.lY + 20}, middle, 0, Routing::Exact,
                                          Routing::CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                                          Library::LONGRECT::Invalid);
    ASSERT_TRUE(RouteCompute::Track::CWaypoint::Create(*m_provider, target, m_settings)->IsTargetSideFixed());
    const Routing::CComputeRequest start = RequestOn("AB");
    const RoutingTest::LegOutcome outcome =
        Search<CRoutingCar>(start, target, false, RouteCompute::RecomputeRoute(),
                            static_cast<int>(start.GetStartTime()), RoutingTest::NoTrafficAvoids());
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_EQ(outcome.path, "BC");
}

// No turn from AB over BD onto DT: the cheapest arrival on BD, from AB, may not go on to T, and the way round by C
// and E comes onto BD at a dearer cost. Each arrival is a node of its own there, so the legal drive is found, for
// either compute type; one label for BD lost it ("no route" or a turn back at D).
//
//   S---A-------B---D---T
//       |       |
//       C-------E
TEST_F(CRoutingCarTest, ABanOverAViaRoadLeavesTheWayInByAnotherRoad)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
S---A-------B---D---T
    |       |
    C-------E
)");
    picture.bans = {{"A", "B", "D", "T"}};
    Load(picture);
    for (const Routing::ERouteComputeType type : {Routing::Fastest, Routing::Shortest})
    {
        SCOPED_TRACE(type);
        m_status.Reset();
        UseVehicle(Routing::CarBasic, type);
        const RoutingTest::LegOutcome outcome = Drive("SA", "DT");
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, "AC CE BE BD DT");
    }
}

// No turn from YD onto DT either, a ban of one turn where the ban over BD ends too: a car from ZY goes round by A,
// C and E to come onto BD by another way. Compared from the drive's older roads, the one-turn ban was missed
// beside the longer one, and the car turned into DT.
//
//   S---A-------B---D---T
//       |       |   ^
//       C-------E   |
//                   Y
//                   ^
//                   |
//                   Z
TEST_F(CRoutingCarTest, AOneTurnBanHoldsBesideABanOverAViaRoadOntoTheSameRoad)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
S---A-------B---D---T
    |       |   ^
    C-------E   |
                Y
                ^
                |
                Z
)");
    picture.bans = {{"A", "B", "D", "T"}, {"Y", "D", "T"}};
    Load(picture);
    const RoutingTest::LegOutcome outcome = Drive("YZ", "DT");
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_EQ(outcome.path, "DY BD AB AC CE BE BD DT");
}

// A search goes on after an arrival at C only while its front holds an entry that may lead to a cheaper one; a
// partial recompute stops at its first, whatever the front holds.
//
//   A->-B-------C->-D
//       |       |
//       E-------F-------G-------H
TEST_F(CRoutingCarTest, APartialRecomputeEndsAtTheFirstArrival)
{
    Load(RoutingTest::ClassedPicture(R"(
A->-B-------C->-D
    |       |
    E-------F-------G-------H
)"));
    const RoutingTest::LegOutcome full = Drive("AB", "CD");
    const RoutingTest::LegOutcome partial = Drive("AB", "CD", /*partialRecompute=*/true);
    EXPECT_EQ(full.path, "BC CD");
    EXPECT_EQ(partial.path, "BC CD");
    EXPECT_LE(partial.visited, full.visited);
}

// The target is anywhere within 50 m of C; the search ends on BC, and the target is bound to it.
//
//   A->-B-------C->-D
TEST_F(CRoutingCarTest, AnInexactTargetIsBoundToTheRoadTheSearchEndsOn)
{
    Load(RoutingTest::ClassedPicture("A->-B-------C->-D"));
    const Library::LONGPOSITION c = Junction('C');
    const Routing::CComputeRequest start = RequestOn("AB");
    const auto from = RouteCompute::Track::CWaypoint::Create(*m_provider, start, m_settings);
    const auto to = RouteCompute::Track::CWaypoint::Create(
        *m_provider,
        RequestOn("CD", Routing::CarBasic, Routing::TravelVia, {c.lX - 50, c.lY + 50, c.lX + 50, c.lY - 50}),
        m_settings);
    CRoutingCar search(m_status, *m_provider, from.get(), to.get(), m_avoids, m_settings, false, {},
                       static_cast<int>(start.GetStartTime()), RoutingTest::NoTrafficAvoids());
    std::list<CGraphElement> path;
    uint32_t visited = 0;
    int32_t arrival = 0;
    ASSERT_TRUE(search.ComputeMinPath(path, visited, arrival));
    EXPECT_EQ(Names(path), "BC");
    EXPECT_EQ(Name(to->GetCtrlPtProfile().GetSnappedRoad()), "BC");
}

// GH is one-way towards H and meets no other road: a car on it can only drive to H, and no road leads to G. The
// search runs out of roads either way, and tells which end lies on roads cut off from the rest.
//
//   A-------B-------C      G->-H
//   |       |       |
//   D-------E-------F
TEST_F(CRoutingCarTest, ATargetOutOfReachTellsWhichEndIsCutOff)
{
    Load(RoutingTest::ClassedPicture(R"(
A-------B-------C      G->-H
|       |       |
D-------E-------F
)"));
    const struct
    {
        const char* from;
        const char* to;
        CComputeStatus::EResult result;
    } cases[] = {
        {"GH", "BC", CComputeStatus::csEStartCutOff},
        {"BC", "GH", CComputeStatus::csETargetCutOff},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        m_status.Reset();
        const RoutingTest::LegOutcome outcome = Drive(c.from, c.to);
        EXPECT_FALSE(outcome.computed);
        EXPECT_EQ(outcome.path, "");
        EXPECT_EQ(outcome.result, c.result);
    }
}
}  // namespace

namespace
{
using RoutingTest::kCasino;
using RoutingTest::kStadium;

class MonacoCarTest : public RoutingTest::MonacoRouting
{
};

// The shortest route, priced by its length, drives the streets of the fastest, 2,468 m: with a price per junction
// it went by Avenue des Spélugues, 2,479 m.
TEST_F(MonacoCarTest, TheFastestAndTheShortestRouteCrossMonaco)
{
    const struct
    {
        Routing::ERouteComputeType type;
        const char* streets;
    } cases[] = {
        {Routing::Fastest, "Place du Casino, Allées des Boulingrins, Boulevard des Moulins, Avenue de la Costa, "
                           "Avenue d'Ostende, Rond-Point Sainte-Dévote, Rue Grimaldi, Tunnel Aureglia, Giratoire "
                           "Aureglia, Tunnel Dorsale, ?, Avenue de Fontvieille, ?, Avenue des Castelans"},
        {Routing::Shortest, "Place du Casino, Allées des Boulingrins, Boulevard des Moulins, Avenue de la Costa, "
                            "Avenue d'Ostende, Rond-Point Sainte-Dévote, Rue Grimaldi, Tunnel Aureglia, Giratoire "
                            "Aureglia, Tunnel Dorsale, ?, Avenue de Fontvieille, ?, Avenue des Castelans"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_status.Reset();
        UseVehicle(Routing::CarBasic, c.type);
        const Routing::CComputeRequest start = RequestNear(kCasino, Routing::CarBasic);
        const RoutingTest::LegOutcome outcome =
            Search<CRoutingCar>(start, RequestNear(kStadium, Routing::CarBasic), false, RouteCompute::RecomputeRoute(),
                                static_cast<int>(start.GetStartTime()), RoutingTest::NoTrafficAvoids());
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, c.streets);
    }
}

// Two maps drawn apart, "deu" and "aut", whose roads do not meet: no search runs between them, and the status says
// why.
class UnconnectedMapsTest : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        LegSearch::SetUp();
        MorvaTest::BuiltMaps::MapPicture east = RoutingTest::ClassedPicture("C-------D");
        east.origin = {752000, 4374000};
        m_west.emplace(MorvaTest::BuiltMaps::BuildPictureMap(RoutingTest::ClassedPicture("A-------B"), "deu"));
        m_east.emplace(MorvaTest::BuiltMaps::BuildPictureMap(east, "aut"));
        Write(m_west->build.folder);
        Write(m_east->build.folder);
        LoadStoredMaps({Library::CIso("deu"), Library::CIso("aut")});
        m_provider.emplace(RoutingMaps());
    }

    Routing::CComputeRequest HalfwayOn(const MorvaTest::BuiltMaps::PictureMap& map, const char* iso,
                                       const std::string& letters) const
    {
        CGraphElement element;
        element.m_nRoadOffset = map.RoadId(letters);
        element.SetIso(Library::CIso(iso));
        const auto road = m_manager->Facade().GetExtendedRoad(element.GetRoadId()).GetValue();
        const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
        const Library::LONGPOSITION at{(points->front().lX + points->back().lX) / 2, points->front().lY};
        return Routing::CComputeRequest(road, at, at, 0, Routing::Exact, Routing::CarBasic, Library::Heading::Invalid,
                                        Root::CString(), 0.0, Library::LONGRECT::Invalid);
    }

    std::optional<MorvaTest::BuiltMaps::PictureMap> m_west;
    std::optional<MorvaTest::BuiltMaps::PictureMap> m_east;
};

TEST_F(UnconnectedMapsTest, ALegBetweenMapsThatDoNotConnectSaysSo)
{
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const RoutingTest::LegOutcome outcome =
        Search<CRoutingCar>(HalfwayOn(*m_west, "deu", "AB"), HalfwayOn(*m_east, "aut", "CD"), false,
                            RouteCompute::RecomputeRoute(), 0, RoutingTest::NoTrafficAvoids());
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.result, CComputeStatus::csEDiscontinuousNetwork);
}
}  // namespace
