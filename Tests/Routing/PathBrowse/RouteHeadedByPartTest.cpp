/*
 * Checks how a route is rebuilt around one newly computed part: the new part comes first, followed
 * by the old route's parts behind the one the trace is in. A real route of four parts is computed
 * over a picture map, and parts are compared by pointer, which shows that they are shared and not
 * copied.
 */
#include "Routing/Source/Routing/PathBrowse/RouteHeadedByPart.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
//   A-------B-------C-------D-------E      a route of four parts, A to E
class RouteHeadedByPartTest : public RoutingTest::PictureRouting
{
protected:
    // The base sets up first; the picture is loaded on top of it.
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture("A-------B-------C-------D-------E");
    }
};

TEST_F(RouteHeadedByPartTest, TheNewPartReplacesThePartsUpToTheTracesOwn)
{
    RouteCompute::MapReaderServiceProvider provider(RoutingMaps());
    Routing::CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::CarBasic;
    const auto route = std::make_shared<RouteCompute::CRoute>(provider, Routing::Offline,
                                                              std::vector{RequestAt('A', "AB"), RequestAt('B', "BC"),
                                                                          RequestAt('C', "CD"), RequestAt('D', "DE"),
                                                                          RequestAt('E', "DE")},
                                                              settings, false);
    // Five requests give four parts, one between each two neighbours; At(2) below relies on it.
    ASSERT_EQ(route->PartCount(), 4u);
    // A copy of part 2 has the same content but its own address, so the checks below can tell it
    // from the original.
    const auto recomputed = std::make_shared<Routing::CTrackWPPartInterface>(*route->At(2));

    // The trace is in part 2: parts 0 and 1 are dropped, part 2 is replaced and part 3 stays,
    // which leaves two.
    const auto headed = RouteCompute::PathUtils::CreateNewRouteHeadedByPart(
        std::make_shared<Routing::CRouteTrace>(route, 0, 2), recomputed);
    ASSERT_NE(headed, nullptr);
    ASSERT_EQ(headed->PartCount(), 2u);
    EXPECT_EQ(headed->At(0), recomputed);
    EXPECT_EQ(headed->At(1), route->At(3));
    // The old route keeps its parts, as the new one is a separate object.
    EXPECT_EQ(route->PartCount(), 4u);

    // A trace out of its route parts counts as in the first.
    const auto fromStart = RouteCompute::PathUtils::CreateNewRouteHeadedByPart(
        std::make_shared<Routing::CRouteTrace>(route, 0, -1), recomputed);
    // Only part 0 is replaced, so 1 new and 3 old parts make four again.
    EXPECT_EQ(fromStart->PartCount(), 4u);
    EXPECT_EQ(RouteCompute::PathUtils::CreateNewRouteHeadedByPart(std::make_shared<Routing::CRouteTrace>(nullptr, 0, 0),
                                                                  recomputed),
              nullptr);
}
}  // namespace
