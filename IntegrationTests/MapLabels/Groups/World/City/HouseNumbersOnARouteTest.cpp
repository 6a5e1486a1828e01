// House numbers while the camera follows the vehicle along a route computed on the built Monaco, fixes fed along it
// every 10 m on the virtual clock: none while more than 500 m of the route are left, where a free camera at the same
// place shows some; the last 500 m show them.
#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"

#include "MapLabels/Groups/World/PointLayers.h"
#include "Support/MapView/RoutedMapViewFixture.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>

namespace
{
using namespace std::chrono_literals;

// From the casino's roundabout down to the houses of Fontvieille, about 2.5 km.
const Library::LONGPOSITION kCasino(743000, 4374300);
const Library::LONGPOSITION kFontvieilleHouses(741650, 4372850);
constexpr double kRuleLeft = 500.0;

class HouseNumbersOnARouteTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    HouseNumbersOnARouteTest() : RoutedMapViewFixture(Library::CSize{480, 320}) {}

    // The house numbers submitted in the camera's mode after a second of frames.
    uint32_t HouseNumbersWith(Map::CameraMovementMode mode)
    {
        OnEngine([&] { View().GetViewCamera().SetMovementMode(mode); });
        Frames(5, 200ms);
        uint32_t submitted = 0;
        OnEngine([&] { submitted = MorvaTest::LabelsSubmitted(View(), Map::ECollectionGroup::HouseNumber); });
        return submitted;
    }
};

TEST_F(HouseNumbersOnARouteTest, NoneWhileTheFollowedRouteHasMoreThan500MetresToGo)
{
    const std::shared_ptr<Routing::IRoute> route = ComputeRoute(kCasino, kFontvieilleHouses);
    ASSERT_NE(route, nullptr);
    double length = 0.0;
    OnEngine(
        [&]
        {
            MorvaTest::KeepOnlyPointLayer(View(), Map::EGeometryGroup::AddressPoint);
            View().ToggleGeometryGroup(Map::EGeometryGroup::AddressPoint, true);
            Routing::CRouteTrace trace(route, 0, 0);
            trace.ResetToStart();
            length = trace.GetDistanceToEnd();
        });
    ASSERT_GT(length, 1500.0);
    // Where a free camera from the same height shows house numbers, every 100 m of the route.
    std::set<int> shownThere;
    for (int step = 0; step * 10.0 < length; step += 10)
    {
        LookDown(Along(route, step * 10.0), 300.0f);
        if (HouseNumbersWith(Map::CameraMovementMode::Free) > 0)
            shownThere.insert(step);
    }
    OnEngine([&] { m_engine->Position().SetCurrentRoute(route, 0.0); });
    int hiddenByTheRule = 0;
    int shownNearTheEnd = 0;
    // A fix every 10 m at 10 m/s.
    for (int step = 0; step * 10.0 < length; ++step)
    {
        const double driven = step * 10.0;
        SCOPED_TRACE(driven);
        FeedAlong(route, driven);
        const uint32_t following = HouseNumbersWith(Map::CameraMovementMode::FollowPosition);
        double left = 0.0;
        OnEngine(
            [&]
            {
                const std::shared_ptr<Routing::CRouteTrace> trace = m_engine->Position().GetCurrentRouteTrace();
                ASSERT_NE(trace, nullptr);
                left = trace->GetDistanceToEnd();
            });
        EXPECT_NEAR(left, length - driven, 30.0);
        if (left > kRuleLeft)
        {
            EXPECT_EQ(following, 0u) << left << " m left";
            hiddenByTheRule += following == 0 && shownThere.count(step) > 0 ? 1 : 0;
        }
        else
        {
            shownNearTheEnd += following > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(hiddenByTheRule, 0);
    EXPECT_GT(shownNearTheEnd, 0);
}
}  // namespace
