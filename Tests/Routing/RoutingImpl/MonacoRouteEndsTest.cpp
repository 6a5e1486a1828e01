// Routes of the routing module on the built Monaco between positions a person would give, at their ends and where
// they turn round.
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Library::Geometry::HaversineDistance;

class MonacoRouteEndsTest : public RoutingTest::ModuleOnMonaco
{
protected:
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(0);
    }
};

// The pair of the Monte-Carlo heights and the road above Fontvieille: the destination lies on a secondary road that
// a car on the right reaches only by driving past it to the turning loop at its end. The route arrives with the
// destination across the road, never passes it to come back (that made it 4,722 m with a 903 m out-and-back).
TEST_F(MonacoRouteEndsTest, AShortestRouteDoesNotPassItsEndToComeBack)
{
    const auto route = Route({742721, 4374485}, {739900, 4374539}, Routing::Shortest);
    ASSERT_NE(route, nullptr);
    const std::vector<Library::LONGPOSITION> points = Points(*route);
    ASSERT_GE(points.size(), 2u);
    // From where the route first comes within 15 m of its end, it has no more than 30 m to drive.
    double remaining = -1.0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        if (remaining < 0.0 && HaversineDistance(points[i], points.back()) < 15.0)
            remaining = 0.0;
        if (remaining >= 0.0)
            remaining += HaversineDistance(points[i], points[i + 1]);
    }
    EXPECT_LT(remaining, 30.0);
    EXPECT_LT(route->Length(), 4000.0);
}

// From the Boulevard du Jardin Exotique to the Tunnel Sainte-Dévote below it (a seeded pair of the priced reference):
// the way back is round the one-way turning loop at the far end of the tunnel under the Pont Sainte-Dévote, one
// closed way that the map cuts in two. Driving on round it is no U-turn; priced as one, the route turned back on the
// bridge instead (1,711 m with a true U-turn, where the 2,233 m round the loop cost less by the search's own rules).
TEST_F(MonacoRouteEndsTest, ARouteDrivesOnRoundALoopOfOneClosedWay)
{
    const auto route = Route({741832, 4373760}, {741914, 4373586}, Routing::Shortest);
    ASSERT_NE(route, nullptr);
    const std::vector<Library::LONGPOSITION> points = Points(*route);
    const Library::LONGPOSITION loop(741888, 4373900);  // where the loop leaves the tunnel and comes back
    EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                            [&](const Library::LONGPOSITION& point) { return HaversineDistance(point, loop) < 5.0; }));
    EXPECT_NEAR(route->Length(), 2233.0, 22.0);
}
}  // namespace
