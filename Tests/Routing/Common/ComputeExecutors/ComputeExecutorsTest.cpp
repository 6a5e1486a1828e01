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

#include <memory>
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
        const Library::LONGPOSITION at = Between(road[0], road[1], fraction);
        const Routing::RoadAtPosition found = TakeInTime(Routing::RoadLocatorService::Service()->FindRoad(at));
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
        return RoutingTest::ExecutorOf(*part)->ExecuteCompute(*m_provider, m_status, part->GetFromWaypoint(),
                                                              part->GetToWaypoint(), part);
    }

    std::string Text(const Routing::CTrackWPPartInterface& part) const
    {
        return RoutingTest::PartText(part, [this](const CGraphElement& e) { return m_map->RoadName(e.m_nRoadOffset); });
    }

    std::vector<Library::LONGPOSITION> Points(const Routing::CTrackWPPartInterface& part, size_t element) const
    {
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
    EXPECT_FALSE(part->IsValid()) << "valid once its geometry is generated";
    EXPECT_EQ(Points(*part, 0), (std::vector<Library::LONGPOSITION>{from.GetNAPPosition(), Junction('B')}));
    EXPECT_EQ(Points(*part, 2), (std::vector<Library::LONGPOSITION>{Junction('C'), to.GetNAPPosition()}));
    const double ab = HaversineDistance(Junction('A'), Junction('B'));
    EXPECT_NEAR(part->GetPart(0)->GetElementInfo().GetLength(), 0.75 * ab, 1.0);
    EXPECT_NEAR(part->GetPart(2)->GetElementInfo().GetLength(), 0.75 * ab, 1.0);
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
        for (size_t i = 0; i < c.points.size() && i < part->GetPartsCount(); ++i)
            EXPECT_EQ(Points(*part, i), c.points[i]) << "element " << i;
    }
}

//   A->-B------C      D->-E
TEST_F(ComputeExecutorsTest, AFailedSearchLeavesThePartInvalidWithTheSearchResult)
{
    Load(RoutingTest::ClassedPicture("A->-B------C      D->-E"));
    PartPtr unreachable = Part(At("AB", 0.5), At("DE", 0.5));
    EXPECT_FALSE(Compute(unreachable));
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEFrontEmpty);
    EXPECT_FALSE(unreachable->IsValid());
    EXPECT_TRUE(unreachable->Empty());
}

//   A-------B-------C
// The maps go away between the requests and the computation: a clear result, no search.
TEST_F(ComputeExecutorsTest, AWaypointWhoseMapWasUnloadedEndsTheComputation)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C"));
    PartPtr part = Part(At("AB", 0.5), At("BC", 0.5));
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
        CLogCapture log;
        const auto executor = RouteCompute::ExecutorFactory::GetExecutor(c.vehicle, RoutingTest::NoTrafficAvoids());
        EXPECT_EQ(executor != nullptr, c.executor);
        EXPECT_EQ(log.Count("E Trying to create route compute executor for unsupported type."), c.executor ? 0u : 1u);
    }
}
}  // namespace
