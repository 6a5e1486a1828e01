// Routes of the routing module on the built Monaco between positions a person would give, at their ends.
#include "Routing/RoutingImpl/ModuleOnMonaco.h"


#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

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
}  // namespace
