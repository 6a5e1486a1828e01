/*
 * Computes one car route through three Monaco places, makes it the position module's current route
 * and checks how reported positions move the module's trace. Travelled() fetches the trace anew
 * for each check, so a reading reflects the module's state at that moment. The steps build on each
 * other: each expected distance depends on the report before it.
 */
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <gtest/gtest.h>

// The position module's trace along the current route, on a route computed on the built Monaco.
namespace
{
using units::length::meter_t;

class RouteTraceMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    void TearDown() override
    {
        // Cleared before the base fixture tears down, while the module can still be reached.
        Module().SetCurrentRoute(nullptr, 0.0);
        MonacoOfflineRoutes::TearDown();
    }

    double Travelled() const { return Module().GetCurrentRouteTrace()->GetDistanceFromRouteStart(); }
};

TEST_F(RouteTraceMonaco, RoutePositionsMoveTheTraceOfTheirRouteOnly)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(Module().SetCurrentRoute(route, 200.0));
    EXPECT_NEAR(Travelled(), 200.0, 0.5);
    EXPECT_EQ(Module().GetCurrentVehicleType(), Routing::CarBasic);

    Module().OnRoutePosition(meter_t(500.0), route->GetId(), true);
    EXPECT_NEAR(Travelled(), 500.0, 0.5);
    Module().OnRoutePosition(meter_t(300.0), 0xFFFFFFFF, true);
    EXPECT_NEAR(Travelled(), 300.0, 0.5) << "no route id given: the current route";
    // The id is one off the current route's, so the 900 m are ignored and the 300 m stay.
    Module().OnRoutePosition(meter_t(900.0), route->GetId() + 1, true);
    EXPECT_NEAR(Travelled(), 300.0, 0.5) << "another route's position";

    // The trace handed out is a copy: moving it leaves the module's alone.
    Module().GetCurrentRouteTrace()->MoveByDist(100.0, false);
    EXPECT_NEAR(Travelled(), 300.0, 0.5);

    Module().OnRoutePosition(meter_t(0.0), 0xFFFFFFFF, false);
    EXPECT_TRUE(Module().GetCurrentRouteTrace()->IsOutOfRoute());
}
}  // namespace
