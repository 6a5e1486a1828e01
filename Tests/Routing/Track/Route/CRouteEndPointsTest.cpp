#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Routing/Common/ComputeExecutors/ExecutorParts.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Routing::CComputeRequest;

// The ends of computed routes as GetPartitionedGeometry and IsGeometryValid tell them.
//   A-------B-------C-------D
class CRouteEndPointsTest : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        LegSearch::SetUp();
        Load(RoutingTest::ClassedPicture("A-------B-------C-------D"));
    }

    // The route through the requests, each part computed with its geometry.
    std::shared_ptr<RouteCompute::CRoute> Computed(const std::vector<CComputeRequest>& requests)
    {
        auto route = std::make_shared<RouteCompute::CRoute>(*m_provider, Routing::Offline, requests,
                                                            m_settings.m_routingSettings, false);
        for (size_t i = 0; i < route->PartCount(); ++i)
        {
            auto part = route->At(i);
            const auto executor = RoutingTest::ExecutorOf(*part);
            EXPECT_TRUE(
                executor->ExecuteCompute(*m_provider, m_status, part->GetFromWaypoint(), part->GetToWaypoint(), part))
                << m_status.GetLastError();
            RouteCompute::RoadCache roads;
            executor->GenerateGeometry(*m_provider, m_status, part.get(), roads);
        }
        return route;
    }

    // A position a little off the road, a fraction of the way from junction a to junction b.
    Library::LONGPOSITION Beside(char a, char b, double fraction) const
    {
        const Library::LONGPOSITION on = Between(a, b, fraction);
        return {on.lX, on.lY + 20};
    }
};

// A request made from a position beside the middle of a road is bound to the segment there, and the route from it
// is taken to begin and end at its waypoints.
TEST_F(CRouteEndPointsTest, ARouteFromPositionsMidRoadEndsAtItsWaypoints)
{
    const CComputeRequest from =
        CComputeRequest::CreateFromPosition(Beside('A', 'B', 0.25), Routing::CarBasic, Routing::Exact);
    const CComputeRequest to =
        CComputeRequest::CreateFromPosition(Beside('C', 'D', 0.75), Routing::CarBasic, Routing::Exact);
    ASSERT_EQ(Name(from.GetSnappedRoad()), "AB");
    ASSERT_EQ(Name(to.GetSnappedRoad()), "CD");
    EXPECT_EQ(from.GetSnappedGeometryEdgeIndex(), 1u) << "the segment from A to B, ended by B";

    const auto route = Computed({from, to});
    const std::vector<Routing::GeometryPartiton> parts = route->GetPartitionedGeometry();
    ASSERT_EQ(parts.size(), 1u);
    // Where the route meets the road: south of each position, on the west-east line.
    EXPECT_EQ(parts[0].startPoint, Library::LONGPOSITION(from.GetReferencePosition().lX, Junction('A').lY));
    EXPECT_EQ(parts[0].endPoint, Library::LONGPOSITION(to.GetReferencePosition().lX, Junction('A').lY));
    EXPECT_TRUE(route->IsGeometryValid());
}

// Whether a waypoint was moved to another road is a question of roads, not of the objects read for them: the
// same road read twice is not a moved waypoint, and a route that does not begin at it is not taken as one that does.
TEST_F(CRouteEndPointsTest, TheSameRoadReadTwiceIsNotAMovedWaypoint)
{
    const CComputeRequest from =
        CComputeRequest::CreateFromPosition(Beside('A', 'B', 0.25), Routing::CarBasic, Routing::Exact);
    const CComputeRequest elsewhere =
        CComputeRequest::CreateFromPosition(Beside('A', 'B', 0.5), Routing::CarBasic, Routing::Exact);
    const CComputeRequest to =
        CComputeRequest::CreateFromPosition(Beside('C', 'D', 0.75), Routing::CarBasic, Routing::Exact);
    // The route computed from half way along AB, given the waypoint a quarter along.
    const auto route = Computed({elsewhere, to});
    CComputeRequest readTwice = from;
    const auto again = Road("AB");
    ASSERT_NE(again, from.GetSnappedRoad()) << "the fixture needs a second object for the road";
    readTwice.SetNAPRoadInfo(again, from.GetNAPPosition(), from.GetNAPGeometryEdgeIndex());
    ASSERT_FALSE(readTwice.IsNAPSet());

    for (const CComputeRequest& start : {from, readTwice})
    {
        SCOPED_TRACE(start.GetNAPRoad() == start.GetSnappedRoad() ? "one object" : "read twice");
        route->At(0)->GetFromWaypoint()->Snap(*m_provider, start, m_settings);
        const std::vector<Routing::GeometryPartiton> parts = route->GetPartitionedGeometry();
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_FALSE(parts[0].startPoint.IsValid()) << "the route begins half way along, not at the waypoint";
        EXPECT_TRUE(parts[0].endPoint.IsValid());
        EXPECT_FALSE(route->IsGeometryValid());
    }
}
}  // namespace
