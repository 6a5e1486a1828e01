/*
 * Computes and recomputes single route parts on small maps drawn as text, then checks their
 * elements, points, lengths and status. A test loads a picture first, because requests are snapped
 * to the roads of the loaded map, then builds a part from two requests and hands it to an
 * executor, which fills that same part. The map, the provider and m_status come from the fixture's
 * base, so tables of cases that compute reset the status before each one. Two derived executors
 * narrow the view: one replaces the search by a given path, the other opens up the car's decision
 * about partial recomputes.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorCar.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"

#include "Routing/Common/ComputeExecutors/ExecutorParts.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Library::Geometry::HaversineDistance;
using Routing::CComputeStatus;

// One part computed by its vehicle's executor on a picture map.
class ComputeExecutorsTest : public RoutingTest::LegSearch
{
protected:
    using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

    // An exact request at the point a fraction of the way along the road, snapped by the road locator.
    Routing::CComputeRequest At(const std::string& road, double fraction,
                                Routing::ERouteVehicle vehicle = Routing::CarBasic) const
    {
        // The two letters of the name are the junctions at the road's ends, and the fraction runs
        // from the first to the second: "AB" with 0.25 lies a quarter of the way from A towards B.
        const Library::LONGPOSITION at = Between(road[0], road[1], fraction);
        const Routing::RoadAtPosition found = TakeInTime(Routing::RoadLocatorService::Service()->FindRoad(at, vehicle));
        // A point snapped to another road would make the later expectations meaningless. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value; the request is
        // returned either way.
        EXPECT_EQ(Name(found.road), road);
        return Routing::CComputeRequest(found, at, Routing::Exact, vehicle, Library::Heading::Invalid, Root::CString(),
                                        0.0, Library::LONGRECT::Invalid);
    }

    PartPtr Part(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        return RoutingTest::PartBetween(*m_provider, m_settings, from, to);
    }

    bool Compute(PartPtr& part)
    {
        // The part supplies both waypoints and also receives the result, so callers read the
        // pointer they passed in.
        return RoutingTest::ExecutorOf(*part)->ExecuteCompute(*m_provider, m_status, part->GetFromWaypoint(),
                                                              part->GetToWaypoint(), part);
    }

    std::string Text(const Routing::CTrackWPPartInterface& part) const
    {
        // Roads are named by looking up their offset in the loaded picture, so the text gives the
        // same name whichever way a road is driven. In the expected texts brackets mark artificial
        // elements and + marks those found by a partial recompute.
        return RoutingTest::PartText(part, [this](const CGraphElement& e) { return m_map->RoadName(e.m_nRoadOffset); });
    }

    std::vector<Library::LONGPOSITION> Points(const Routing::CTrackWPPartInterface& part, size_t element) const
    {
        // The index counts artificial elements too, so 0 is the stretch that leaves the start.
        return part.GetPart(element)->Geometry().Raw();
    }
};

//   A-------B-------C-------D
// From a quarter along AB to three quarters along CD: the search gives BC, and the artificial elements lead from
// the start along AB to B and from C along CD to the target.
TEST_F(ComputeExecutorsTest, APartIsItsSearchedRoadsFramedByArtificialElements)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C-------D"));
    const Routing::CComputeRequest from = At("AB", 0.25);
    const Routing::CComputeRequest to = At("CD", 0.75);
    PartPtr part = Part(from, to);
    ASSERT_TRUE(Compute(part)) << m_status.GetLastError();
    EXPECT_EQ(Text(*part), "[AB] BC [CD]");
    // Success shows in the return value and the status here; IsValid still answers false after
    // ExecuteCompute.
    EXPECT_FALSE(part->IsValid()) << "valid once its geometry is generated";
    EXPECT_EQ(Points(*part, 0), (std::vector<Library::LONGPOSITION>{from.GetNAPPosition(), Junction('B')}));
    EXPECT_EQ(Points(*part, 2), (std::vector<Library::LONGPOSITION>{Junction('C'), to.GetNAPPosition()}));
    // The three roads are drawn equally long, so the length of AB also serves for BC and CD.
    const double ab = HaversineDistance(Junction('A'), Junction('B'));
    // The start lies at 0.25 of AB, which leaves 0.75 of it to drive to B; the target at 0.75 of
    // CD gives the same length from C.
    EXPECT_NEAR(part->GetPart(0)->GetElementInfo().GetLength(), 0.75 * ab, 1.0);
    EXPECT_NEAR(part->GetPart(2)->GetElementInfo().GetLength(), 0.75 * ab, 1.0);
    // 0.75 of AB, the whole of BC and 0.75 of CD add up to 2.5 road lengths.
    EXPECT_NEAR(part->PathLength(-1, -1), 2.5 * ab, 2.0);
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csESuccess);
}

//   A-------B-------C
TEST_F(ComputeExecutorsTest, WaypointsWithoutASearchedRoadBetweenThemMakeAShortRoute)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C"));
    const struct
    {
        const char* name;
        Routing::CComputeRequest from;
        Routing::CComputeRequest to;
        const char* part;
        // One list of points for each element, in driving order: on one road driven backwards the
        // points swap, and two touching roads share junction B as the end of one list and the
        // start of the next.
        std::vector<std::vector<Library::LONGPOSITION>> points;
    } cases[] = {
        {"one road", At("AB", 0.25), At("AB", 0.75), "[AB]", {{Between('A', 'B', 0.25), Between('A', 'B', 0.75)}}},
        {"one road backwards",
         At("AB", 0.75),
         At("AB", 0.25),
         "[AB]",
         {{Between('A', 'B', 0.75), Between('A', 'B', 0.25)}}},
        {"two roads that touch",
         At("AB", 0.5),
         At("BC", 0.5),
         "[AB] [BC]",
         {{Between('A', 'B', 0.5), Junction('B')}, {Junction('B'), Between('B', 'C', 0.5)}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_status.Reset();
        PartPtr part = Part(c.from, c.to);
        ASSERT_TRUE(Compute(part)) << m_status.GetLastError();
        EXPECT_EQ(Text(*part), c.part);
        // The second bound matters when the text check above has failed: EXPECT goes on, and the
        // part may then have fewer elements than the case lists.
        for (size_t i = 0; i < c.points.size() && i < part->GetPartsCount(); ++i)
            EXPECT_EQ(Points(*part, i), c.points[i]) << "element " << i;
    }
}

//   A->-B------C      D->-E
TEST_F(ComputeExecutorsTest, AFailedSearchLeavesThePartInvalidWithTheSearchResult)
{
    // Nothing joins C to D, so the picture holds two separate networks and no path leads from AB
    // to DE.
    Load(RoutingTest::ClassedPicture("A->-B------C      D->-E"));
    PartPtr unreachable = Part(At("AB", 0.5), At("DE", 0.5));
    EXPECT_FALSE(Compute(unreachable));
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csETargetCutOff);
    EXPECT_FALSE(unreachable->IsValid());
    // Both waypoints are on known roads, yet a failed search leaves not even the artificial
    // elements at the ends.
    EXPECT_TRUE(unreachable->Empty());
}

//   A-------B-------C
// The maps go away between the requests and the computation: a clear result, no search.
TEST_F(ComputeExecutorsTest, AWaypointWhoseMapWasUnloadedEndsTheComputation)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C"));
    // The requests have to be made before the unloading, since snapping them needs the roads.
    PartPtr part = Part(At("AB", 0.5), At("BC", 0.5));
    // If the map stayed loaded, the computation would find its short route over B and the test
    // would check nothing, hence ASSERT.
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    EXPECT_FALSE(Compute(part));
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEMapNotLoaded);
    EXPECT_FALSE(part->IsValid());
}

TEST(ExecutorFactoryTest, OnlyCarsAndWalkersHaveAnExecutor)
{
    const struct
    {
        Routing::ERouteVehicle vehicle;
        bool executor;
    } cases[] = {
        {Routing::CarBasic, true},          {Routing::Pedestrian, true},        {Routing::ERouteVehicle(2), false},
        {Routing::ERouteVehicle(4), false}, {Routing::ERouteVehicle(7), false}, {Routing::ERouteVehicle(10), false},
        {Routing::ERouteVehicle(0), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.vehicle);
        // Created anew for each case, ahead of the call, so the count covers this one vehicle: a
        // refused type gives null and exactly one error, an accepted one gives no such error.
        CLogCapture log;
        const auto executor = RouteCompute::ExecutorFactory::GetExecutor(c.vehicle, RoutingTest::NoTrafficAvoids());
        EXPECT_EQ(executor != nullptr, c.executor);
        EXPECT_EQ(log.Count("E Trying to create route compute executor for unsupported type."), c.executor ? 0u : 1u);
    }
}
}  // namespace

namespace
{
// The executor sequence around a search that gives the path it is told to, and a partial recompute when told to.
class ScriptedExecutor final : public RouteCompute::ComputeExecutorBase
{
public:
    ScriptedExecutor(std::list<CGraphElement> path, bool partial)
        : ComputeExecutorBase(RoutingTest::NoTrafficAvoids()), m_path(std::move(path)), m_bPartial(partial)
    {
    }

    // Geometry and directions do nothing here, so what the tests read comes from the sequence
    // around the search. The end points of artificial elements are there without this step.
    void GenerateGeometry(RouteCompute::MapReaderServiceProvider&, CComputeStatus&, Routing::CTrackWPPartInterface*,
                          RouteCompute::RoadCache&) override
    {
    }
    void GenerateDirections(RouteCompute::MapReaderServiceProvider&, CComputeStatus&, Routing::CTrackWPPartInterface*,
                            RouteCompute::RoadCache&, size_t, bool) override
    {
    }

protected:
    bool ComputeExecutor(RouteCompute::RouteComputeContext& context) override
    {
        // Copied rather than moved, so one executor can compute several parts with the same path.
        context.path = m_path;
        // An empty path stands for a search that found nothing.
        return !m_path.empty();
    }
    bool ShouldLaunchPartialRecompute(const PartPtr&, const WaypointPtr&, const WaypointPtr&,
                                      const RouteCompute::RecomputeRoute& data) override
    {
        // The old part's elements must reach the decision whatever the answer will be, also in the
        // case that refuses.
        EXPECT_FALSE(data.empty());
        return m_bPartial;
    }

private:
    const std::list<CGraphElement> m_path;
    const bool m_bPartial;
};

//   A-------B-------C-------D-------E
//           |       |
//           F-------G
// The old part runs from AB to DE; the vehicle is on FG. A partial recompute that meets the old part at C reuses
// CD; one that meets it at D, where no old element starts, reuses nothing; a refused one marks nothing. A search
// that finds nothing fails the recompute and leaves the new part without elements, yet marked valid.
TEST_F(ComputeExecutorsTest, ARecomputeReusesTheOldPartFromWhereTheNewSearchMeetsIt)
{
    Load(RoutingTest::ClassedPicture(R"(
A-------B-------C-------D-------E
        |       |
        F-------G
)"));
    PartPtr current = Part(At("AB", 0.5), At("DE", 0.5));
    ASSERT_TRUE(Compute(current));
    ASSERT_EQ(Text(*current), "[AB] BC CD [DE]");
    // Traced for the first case: the start at half of FG leads to G, the search adds the road from
    // G to C, printed as CG, and the old CD follows without + because it was taken over. In the
    // second case CD is found by the search itself and gets its +.
    const struct
    {
        const char* name;
        std::list<CGraphElement> path;
        // The answer the scripted executor gives when asked whether to recompute partially.
        bool partial;
        bool recomputed;
        // Tells what was decided, not how the search went: the case without a path fails and still
        // has PartialApproved.
        CComputeStatus::ERecomputeType type;
        const char* part;
    } cases[] = {
        {"meets the old part at C",
         {ElementInto("GC", 'C')},
         true,
         true,
         CComputeStatus::PartialApproved,
         "[FG] CG+ CD [DE]"},
        {"meets it at D",
         {ElementInto("GC", 'C'), ElementInto("CD", 'D')},
         true,
         true,
         CComputeStatus::PartialApproved,
         "[FG] CG+ CD+ [DE]"},
        {"refused",
         {ElementInto("GC", 'C'), ElementInto("CD", 'D')},
         false,
         true,
         CComputeStatus::PartialRefused,
         "[FG] CG CD [DE]"},
        {"no path", {}, true, false, CComputeStatus::PartialApproved, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_status.Reset();
        // Each case fills a copy of its own without elements, so current stays the same old part
        // for all of them.
        PartPtr recomputed = RouteCompute::PathUtils::UncomputedPathCopy(*current);
        ScriptedExecutor executor(c.path, c.partial);
        EXPECT_EQ(executor.ExecuteRecompute(*m_provider, m_status, current, recomputed, At("FG", 0.5)), c.recomputed);
        EXPECT_EQ(m_status.GetRecomputeType(), c.type);
        EXPECT_EQ(Text(*recomputed), c.part);
        EXPECT_TRUE(recomputed->IsValid()) << "even when it failed";
        EXPECT_EQ(recomputed->GetRecoumpteCount(), 1u);
        // The copy began with the start on AB; the recompute must put the vehicle's request in its
        // place.
        EXPECT_EQ(recomputed->GetFromRequest().GetReferencePosition(), Between('F', 'G', 0.5));
    }
}

//   A-------B-------C-------D-------E
// A path of elements without length is no path: the waypoints make a short route, which the start's road must lead
// to in one stretch, along it or to the junction at its end where the target lies.
TEST_F(ComputeExecutorsTest, APathWithoutLengthMakesAShortRoute)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C-------D-------E"));
    CGraphElement nothing = ElementInto("BC", 'C');
    // The path is not empty, so the scripted search reports success; the missing length alone
    // sends the executor to the short route.
    nothing.m_dLength = 0.0;
    ScriptedExecutor executor({nothing}, false);

    // The target is requested on BC but lies at junction B, the end of the start's road, so one
    // element along AB reaches it and none is made for BC.
    PartPtr toJunction = Part(At("AB", 0.5), RequestAt('B', "BC"));
    ASSERT_TRUE(executor.ExecuteCompute(*m_provider, m_status, toJunction->GetFromWaypoint(),
                                        toJunction->GetToWaypoint(), toJunction));
    EXPECT_EQ(Text(*toJunction), "[AB]");
    EXPECT_EQ(Points(*toJunction, 0), (std::vector<Library::LONGPOSITION>{Between('A', 'B', 0.5), Junction('B')}));

    // The first pair gave the short route "[AB] [BC]" when the car's own search ran. With a path
    // that has no length the same pair is an error, as is the pair two roads further apart.
    for (PartPtr apart : {Part(At("AB", 0.5), At("BC", 0.5)), Part(At("AB", 0.5), At("DE", 0.5))})
    {
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well.
        try
        {
            executor.ExecuteCompute(*m_provider, m_status, apart->GetFromWaypoint(), apart->GetToWaypoint(), apart);
            ADD_FAILURE() << "a target off the start's road makes no short route";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Faulty compute logic when calculation short route.");
        }
    }
}

// The car's own decision, seen through a car executor that exposes it.
class CarDecision : public RouteCompute::ComputeExecutorCar
{
public:
    CarDecision() : ComputeExecutorCar(RoutingTest::NoTrafficAvoids()) {}
    using ComputeExecutorCar::ShouldLaunchPartialRecompute;
};

//   A-------B
TEST_F(ComputeExecutorsTest, ACarRecomputesPartiallyOnlyLongPartsNearTheOldOne)
{
    Load(RoutingTest::ClassedPicture("A-------B"));
    const Library::LONGPOSITION start = Between('A', 'B', 0.5);
    // The nearest positions north of the start just short of 100 km and at 100 km or more.
    int32_t north = start.lY;
    // Steps north one position unit, about 1.1 m, at a time. On leaving the loop, north is still
    // under 100 km from the start and north + 1 is not, so the two targets below enclose the limit
    // as tightly as positions allow.
    while (HaversineDistance(start, Library::LONGPOSITION(start.lX, north + 1)) < 100000.0)
        ++north;
    const Library::LONGPOSITION shortOf(start.lX, north);
    const Library::LONGPOSITION farEnough(start.lX, north + 1);
    const auto requestAt = [this](const Library::LONGPOSITION& reference)
    {
        const auto road = Road("AB");
        // Both requests lie on the middle of AB and differ only in their reference position. That
        // is how a target 100 km away fits on a map with one short road.
        const Library::LONGPOSITION on = Between('A', 'B', 0.5);
        return Routing::CComputeRequest(road, reference, on, 1, Routing::Exact, Routing::CarBasic,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    };
    const auto oldElementAt = [](const Library::LONGPOSITION& position)
    {
        // Only the position is filled in; the other fields keep their defaults.
        RouteCompute::RecomputeData data;
        data.m_position = position;
        return data;
    };
    const Library::LONGPOSITION near(start.lX + 50, start.lY);  // some 40 m east
    const Library::LONGPOSITION twelveKilometres(start.lX, start.lY + 10800);
    const struct
    {
        const char* name;
        Library::LONGPOSITION target;
        RouteCompute::RecomputeRoute old;
        // In metres. With 0 an old element some 40 m away is near enough and one at 12 km is not,
        // while 15000 lets the 12 km pass.
        uint32_t distance;
        // Recomputes already counted for the part: 2 still allows a partial one, 3 does not.
        uint8_t counter;
        bool partial;
    } cases[] = {
        {"long and near", farEnough, {{1, oldElementAt(near)}}, 0, 0, true},
        {"just short of 100 km", shortOf, {{1, oldElementAt(near)}}, 0, 0, false},
        {"no old elements", farEnough, {}, 0, 0, false},
        {"a third recompute", farEnough, {{1, oldElementAt(near)}}, 0, 3, false},
        {"second recompute", farEnough, {{1, oldElementAt(near)}}, 0, 2, true},
        {"12 km from the old part", farEnough, {{1, oldElementAt(twelveKilometres)}}, 0, 0, false},
        {"12 km within a distance of 15 km", farEnough, {{1, oldElementAt(twelveKilometres)}}, 15000, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The part is never computed: the decision gets the waypoints, the settings changed below
        // and the old elements of the case. A new part for each case keeps those settings from
        // carrying over.
        PartPtr part = Part(requestAt(start), requestAt(c.target));
        part->GetRCSettings().m_routingSettings.m_nRecomputeDistance = c.distance;
        part->GetRCSettings().m_nRecomputeCounter = c.counter;
        CarDecision car;
        EXPECT_EQ(car.ShouldLaunchPartialRecompute(part, part->GetFromWaypoint(), part->GetToWaypoint(), c.old),
                  c.partial);
    }
}
}  // namespace
