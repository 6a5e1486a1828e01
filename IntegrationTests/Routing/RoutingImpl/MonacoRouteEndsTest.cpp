// Routes of the routing module on the built Monaco between positions a person would give, at their ends and where
// they turn round.
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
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

// The line a route exports (its polyline, which the JSON form and the picture draw) is the route's own points in the
// direction of travel, each once, as long as the route. From a start in the A8's tunnel (La Provençale), which the
// route leaves from the nearest point a car can, 1.6 km on, and from an unnamed road at Saint-Laurent les Costes, the
// line began at the request's position and guessed each road's direction from its ends: the first came out
// backwards.
TEST_F(MonacoRouteEndsTest, TheExportedLineIsTheRoutesOwnPointsInOrder)
{
    const struct
    {
        const char* name;
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
    } cases[] = {
        {"from the A8's tunnel", {742535, 4375763}, {742691, 4373839}},
        {"from Saint-Laurent les Costes", {737753, 4374607}, {741755, 4376242}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto route = Route(c.from, c.to, Routing::Shortest);
        ASSERT_NE(route, nullptr);
        std::vector<Library::LONGPOSITION> own = Points(*route);
        own.erase(std::unique(own.begin(), own.end()), own.end());
        const Routing::RouteSerialize::RoutePolylines polylines =
            Routing::RouteSerialize::routeToGooglePolyline(route, {});
        ASSERT_TRUE(polylines.success);
        std::vector<Library::LONGPOSITION> exported;
        Library::CGooglePolyline::Decode(polylines.route, exported);
        EXPECT_EQ(exported, own);
        double metres = 0.0;
        for (size_t i = 1; i < exported.size(); ++i)
            metres += HaversineDistance(exported[i - 1], exported[i]);
        EXPECT_NEAR(metres, route->Length(), 0.01 * route->Length());
    }
}
}  // namespace
