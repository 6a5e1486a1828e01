#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/GridRouting.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Log/CLogCapture.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using RouteCompute::OfflineComputeProvider;
using Routing::CComputeStatus;

// Whole routes over the graded grid through the offline compute provider, from requests as the routing module
// makes them into a route.
class OfflineComputeProviderTest : public RoutingTest::GridRouting
{
protected:
    using RoutePtr = std::shared_ptr<Routing::IRoute>;

    void SetUp() override
    {
        RoutingTest::GridRouting::SetUp();
        UseVehicle(Routing::CarBasic, Routing::Shortest);
    }

    RoutePtr Route(const std::vector<Routing::CComputeRequest>& requests)
    {
        auto route = std::make_shared<RouteCompute::CRoute>(*m_provider, Routing::Offline, requests,
                                                            m_settings.m_routingSettings, false);
        EXPECT_EQ(route->GetBuildError(), RouteCompute::CRoute::EBuildError::None);
        return route;
    }

    // Along row 8 from column 1 to 13, through exact waypoints between columns 5 and 6 and 9 and 10.
    RoutePtr RowEight()
    {
        return Route({RequestOn(West(), "c1r8", "c2r8"), RequestOn(West(), "c5r8", "c6r8"),
                      RequestOn(East(), "c9r8", "c10r8"), RequestOn(East(), "c13r8", "c14r8")});
    }

    // The places where the searched elements of each part end: "c2r8 c3r8 | c6r8 ...".
    std::string Places(const Routing::IRoute& route) const
    {
        std::string text;
        for (size_t p = 0; p < route.PartCount(); ++p)
        {
            const auto part = route.At(p);
            text += p == 0 ? "" : " |";
            for (size_t i = 0; i < part->GetPartsCount(); ++i)
            {
                const Routing::CWPPartElementInterface& element = *part->GetPart(i);
                if (!element.IsArtificial())
                    text += " " + PlaceAt(element.GetElementInfo().GetToPosition());
            }
        }
        return text;
    }

    OfflineComputeProvider Provider(RouteCompute::TrafficAvoidSource traffic = RoutingTest::NoTrafficAvoids())
    {
        return OfflineComputeProvider(
            *m_provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {}, std::move(traffic));
    }
};

// The shortest route of three parts: each part's searched roads are exactly as long as the reference's shortest
// path between where they begin and end.
TEST_F(OfflineComputeProviderTest, AWholeRouteOfSeveralPartsIsComputedPartByPart)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr route = RowEight();
    ASSERT_TRUE(provider.DirectRouteCompute(route)) << provider.GetStatus().GetLastError();
    EXPECT_TRUE(route->Valid());
    ASSERT_EQ(route->PartCount(), 3u);
    EXPECT_TRUE(route->At(0)->IsFirstPart());
    EXPECT_FALSE(route->At(1)->IsFirstPart());
    EXPECT_TRUE(route->At(1)->GetPreviousPartLastJunctionPosition().IsValid());
    EXPECT_EQ(Places(*route), " c3r8 c4r8 c5r8 | c7r8 border.8 c8r8 c9r8 | c11r8 c12r8 c13r8");
    EXPECT_EQ(provider.GetStatus().GetPhase(), CComputeStatus::Done);
    EXPECT_EQ(provider.GetStatus().GetState(), CComputeStatus::Idle);

    std::vector<Graph::Seeds> seeds;
    for (const auto& map : m_grid.maps)
        seeds.push_back({Library::CIso(map.code.c_str()), map.build.junctionOffsets[0]});
    const Graph::DecodedRoadGraph graph = Graph::DecodeLevel0(Facade(), seeds);
    const std::vector<double> metres = Graph::EdgeMetres(graph);
    double total = 0.0;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        SCOPED_TRACE(p);
        const auto part = route->At(p);
        const CGraphElement& first = part->GetPart(1)->GetElementInfo();
        const CGraphElement& last = part->GetPart(part->GetPartsCount() - 2)->GetElementInfo();
        const auto from = graph.Find(first.GetIso(), first.m_nFromPointOffset);
        const auto to = graph.Find(last.GetIso(), last.GetToPointOffset());
        ASSERT_TRUE(from && to);
        EXPECT_NEAR(part->PathLength(1, static_cast<int>(part->GetPartsCount()) - 1),
                    Graph::ShortestPath(graph, metres, *from, *to).length, 1.0);
        total += part->GetLength();
    }
    EXPECT_NEAR(route->Length(), total, 1e-6);
}

// The first part's search stops the computation: the part under way ends, and the next is never started.
TEST_F(OfflineComputeProviderTest, AStopEndsTheComputationBeforeTheNextPart)
{
    OfflineComputeProvider* stopping = nullptr;
    std::atomic<int> searches = 0;
    OfflineComputeProvider provider = Provider(
        [&](const Routing::CRouteComputeSettings& settings)
        {
            if (++searches == 2)
                stopping->StopCompute();
            return RoutingTest::NoTrafficAvoids()(settings);
        });
    stopping = &provider;
    RoutePtr route = RowEight();
    EXPECT_FALSE(provider.DirectRouteCompute(route));
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csEUserCanceled);
    EXPECT_EQ(searches, 2);
    EXPECT_TRUE(route->At(2)->Empty());
    EXPECT_FALSE(route->Valid());
}

// The east map goes away as the second part's search sets out across the border: a failure, never a crash. The
// search's set-up finds no junctions there and records a general fault.
TEST_F(OfflineComputeProviderTest, AMapUnloadedDuringTheComputationEndsItWithAClearResult)
{
    std::atomic<int> searches = 0;
    OfflineComputeProvider provider = Provider(
        [&](const Routing::CRouteComputeSettings& settings)
        {
            if (++searches == 2)
            {
                EXPECT_TRUE(m_manager->UnloadMaps({Library::CIso("aut")}));
            }
            return RoutingTest::NoTrafficAvoids()(settings);
        });
    RoutePtr route = RowEight();
    EXPECT_FALSE(provider.DirectRouteCompute(route));
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csEGeneral);
    EXPECT_TRUE(route->At(0)->IsValid());
    EXPECT_FALSE(route->At(1)->IsValid());
}

TEST_F(OfflineComputeProviderTest, AVehicleWithoutAnExecutorFailsTheComputation)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr route = Route({RequestOn(West(), "c1r8", "c2r8", Routing::ERouteVehicle(4)),
                            RequestOn(West(), "c5r8", "c6r8", Routing::ERouteVehicle(4))});
    CLogCapture log;
    EXPECT_FALSE(provider.DirectRouteCompute(route));
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csEOutOfMap);
    EXPECT_EQ(log.Count("E Trying to create route compute executor for unsupported type."), 1u);
}

// The primary keeps to row 8, the fastest alternative takes the motorway of row 9 and is offered; a shortest one
// is the primary again and is not.
TEST_F(OfflineComputeProviderTest, AnAlternativeIsOfferedOnlyWhenItDiffersEnough)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr primary = Route({RequestOn(West(), "c1r8", "c2r8"), RequestOn(East(), "c13r8", "c14r8")});
    ASSERT_TRUE(provider.DirectRouteCompute(primary));
    const OfflineComputeProvider::Routes known{primary};

    const RoutePtr fastest = provider.DirectAlternativeCompute(known, Routing::ERouteAlternativeType::Fastest);
    ASSERT_NE(fastest, nullptr) << provider.GetStatus().GetLastError();
    EXPECT_TRUE(fastest->Valid());
    EXPECT_NE(Places(*fastest), Places(*primary));
    EXPECT_TRUE(provider.GetStatus().IsComputeStoped());
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csESuccess);

    const struct
    {
        Routing::ERouteAlternativeType type;
        size_t unknownTypeLogs;
    } rejected[] = {{Routing::ERouteAlternativeType::Shortest, 0}, {Routing::ERouteAlternativeType(7), 1}};
    for (const auto& c : rejected)
    {
        SCOPED_TRACE(int(c.type));
        CLogCapture log;
        EXPECT_EQ(provider.DirectAlternativeCompute(known, c.type), nullptr);
        EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csEAlternativeFailed);
        EXPECT_EQ(log.Count("E Requesting unknown alternative type"), c.unknownTypeLogs);
    }
    EXPECT_FALSE(provider.EvaluateNewAlternative({primary, fastest}, fastest)) << "the same as a known one";
    EXPECT_TRUE(provider.EvaluateNewAlternative(known, fastest));

    CLogCapture log;
    const CComputeStatus::EResult before = provider.GetStatus().GetLastError();
    EXPECT_EQ(provider.DirectAlternativeCompute({}, Routing::ERouteAlternativeType::Fastest), nullptr);
    EXPECT_EQ(log.Count("E Calling alternative compute with wrong parameters"), 1u);
    EXPECT_EQ(provider.GetStatus().GetLastError(), before) << "the status is left alone";
}

// The vehicle has left the first part for row 7: that part is computed again from there, and the second, which
// starts at an exact waypoint, stays as it was.
TEST_F(OfflineComputeProviderTest, ARecomputeFromATraceHeadsTheRouteWithTheNewPart)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr route = Route(
        {RequestOn(West(), "c1r8", "c2r8"), RequestOn(West(), "c5r8", "c6r8"), RequestOn(East(), "c9r8", "c10r8")});
    ASSERT_TRUE(provider.DirectRouteCompute(route));
    const auto trace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);

    const RoutePtr recomputed = provider.DirectRecompute(trace, RequestOn(West(), "c2r7", "c3r7"));
    ASSERT_NE(recomputed, nullptr) << provider.GetStatus().GetLastError();
    ASSERT_EQ(recomputed->PartCount(), 2u);
    EXPECT_NE(recomputed->At(0), route->At(0));
    EXPECT_EQ(recomputed->At(1), route->At(1));
    EXPECT_TRUE(recomputed->Valid());
    EXPECT_EQ(recomputed->At(0)->GetRecoumpteCount(), 1u);
    EXPECT_EQ(recomputed->At(0)->GetRCSettings().m_nRecomputeCounter, 1u);
    EXPECT_EQ(recomputed->GetRecomputeType(), CComputeStatus::PartialRefused) << "parts under 100 km";
    EXPECT_TRUE(Places(*recomputed).ends_with("c5r8 | c7r8 border.8 c8r8 c9r8")) << Places(*recomputed);
    EXPECT_EQ(provider.GetStatus().GetState(), CComputeStatus::Idle);

    const auto nowhere = std::make_shared<Routing::CRouteTrace>(nullptr);
    EXPECT_EQ(provider.DirectRecompute(nowhere, RequestOn(West(), "c2r7", "c3r7")), nullptr);
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csEGeneral);
}

// A scout route is the same computation, with junctions only when asked for.
TEST_F(OfflineComputeProviderTest, AScoutRouteWithoutDirectionsHasNoJunctions)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr scout = RowEight();
    ASSERT_TRUE(provider.DirectScoutCompute(scout, false)) << provider.GetStatus().GetLastError();
    EXPECT_TRUE(scout->Valid());
    for (size_t p = 0; p < scout->PartCount(); ++p)
        EXPECT_EQ(scout->At(p)->GetJunctionsCount(), 0u) << p;
}

TEST_F(OfflineComputeProviderTest, ARouteWithoutPartsIsComputedAtOnce)
{
    OfflineComputeProvider provider = Provider();
    RoutePtr empty = std::make_shared<RouteCompute::CRoute>(Routing::Offline, m_settings.m_routingSettings);
    EXPECT_TRUE(provider.DirectRouteCompute(empty));
    RoutePtr none;
    EXPECT_FALSE(provider.DirectRouteCompute(none));
    EXPECT_EQ(provider.GetStatus().GetPhase(), CComputeStatus::Done);
}
}  // namespace

namespace
{
class OfflineComputeOnAPictureTest : public RoutingTest::LegSearch
{
};

//   A->-B------C      D->-E
// BC is a dead end for a car: the search for a way out of it runs its whole length, and used to free its
// candidates by a recursion deep enough to overflow the stack.
TEST_F(OfflineComputeOnAPictureTest, AnUnreachableTargetFailsWithTheSearchResult)
{
    Load(RoutingTest::ClassedPicture("A->-B------C      D->-E"));
    RouteCompute::OfflineComputeProvider provider(
        *m_provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
        RoutingTest::NoTrafficAvoids());
    std::shared_ptr<Routing::IRoute> route = std::make_shared<RouteCompute::CRoute>(
        *m_provider, Routing::Offline, std::vector<Routing::CComputeRequest>{RequestOn("BC"), RequestOn("DE")},
        m_settings.m_routingSettings, false);
    EXPECT_FALSE(provider.DirectRouteCompute(route));
    EXPECT_EQ(provider.GetStatus().GetLastError(), CComputeStatus::csETargetCutOff);
    EXPECT_FALSE(route->Valid());
}
}  // namespace
