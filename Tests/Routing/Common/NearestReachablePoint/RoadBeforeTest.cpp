#include "Routing/Source/Routing/Common/NearestReachablePoint/RoadBefore.h"

#include "Routing/Support/SearchEnds.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
class RoadBeforeTest : public RoutingTest::PictureSearch
{
protected:
    // The road the request on arrivedOn is bound to after one on the road before.
    std::string BoundAfter(const std::string& roadBefore, const std::string& arrivedOn)
    {
        std::vector<Routing::CComputeRequest> requests = {RequestOn(roadBefore), RequestOn(arrivedOn)};
        RouteCompute::NearestReachablePoint::BindToTheRoadBeforeWhereAsNear(requests);
        return Name(requests[1].GetSnappedRoad());
    }
    // Two ways drawn over each other from C to B (the rows lie less than a map unit apart).
    void LoadWaysOverEachOther(std::set<std::string> tunnels = {})
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.tunnels = std::move(tunnels);
        picture.picture = R"(
A-----------B
  C-----------D
)";
        picture.metresPerRow = 0.2;
        LoadPicture(picture);
    }
};

// Two ways drawn over each other from C to B: a destination halfway along CD lies on AB as well, and is reached along
// AB, the road the route comes by.
//
//   A-----------B
//     C-----------D
TEST_F(RoadBeforeTest, ADestinationOnWaysDrawnOverEachOtherIsBoundToTheRoadBefore)
{
    LoadWaysOverEachOther();
    EXPECT_EQ(BoundAfter("AB", "CD"), "AB");
}

// A street over a tunnel drawn along it: the one on the other level is no way to reach the destination.
TEST_F(RoadBeforeTest, ADestinationInATunnelBeneathTheRoadBeforeKeepsItsTunnel)
{
    LoadWaysOverEachOther({"CD"});
    EXPECT_EQ(BoundAfter("AB", "CD"), "CD");
}

// The binding is the leg's: the route's requests stay as the caller gave them, for a stored route or a reroute to
// read back.
TEST_F(RoadBeforeTest, ARouteBindsItsLegAndKeepsTheRequestAsAsked)
{
    LoadWaysOverEachOther();
    RouteCompute::MapReaderServiceProvider provider(RoutingMaps());
    Routing::CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::CarBasic;
    RouteCompute::CRoute route(provider, Routing::Offline, {RequestOn("AB"), RequestOn("CD")}, settings, false);
    ASSERT_EQ(route.PartCount(), 1u);
    EXPECT_EQ(Name(route.At(0)->GetToRequest().GetSnappedRoad()), "AB");
    EXPECT_EQ(Name(route.GetRawRequests().back().GetSnappedRoad()), "CD");
}

// A viaduct AB over the street CD: a destination on the street, where it passes beneath, is as near the viaduct as
// the street, yet the viaduct crosses it and does not run along it. Bound to the viaduct, the route ended up there.
//
//         C
//         |
//   A-----+-----B
//         |
//         D
TEST_F(RoadBeforeTest, ADestinationOnAStreetBeneathABridgeKeepsItsStreet)
{
    LoadPicture(R"(
      C
      |
A-----+-----B
      |
      D
)");
    EXPECT_EQ(BoundAfter("AB", "CD"), "CD");
}
}  // namespace
