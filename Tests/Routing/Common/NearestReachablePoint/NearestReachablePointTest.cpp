#include "Routing/Source/Routing/Common/NearestReachablePoint/NearestReachablePoint.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RouteCompute::NearestReachablePoint::AddArtificialReachableWaypoints;
using Routing::CComputeRequest;

//   A---B---C---D---E---F---G---H---I---J---K---L---N---O---P---Q---R---S---T---U---V---W---X---Y---Z
//   |
//   v    AM is one-way towards M, a dead end: a vehicle on it leaves it only backwards through A. Elsewhere
//   |    a vehicle finds ten roads in a row to leave or reach a waypoint by.
//   M
class NearestReachablePointTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(R"(
A---B---C---D---E---F---G---H---I---J---K---L---N---O---P---Q---R---S---T---U---V---W---X---Y---Z
|
v
|
M
)");
        m_provider.emplace(RoutingMaps());
        m_settings.m_eVehicle = Routing::CarBasic;
    }

    CComputeRequest On(const std::string& road, double fraction = 0.5)
    {
        const Library::LONGPOSITION at = Between(road[0], road[1], fraction);
        return CComputeRequest(Road(road), at, at, 1, Routing::Exact, Routing::CarBasic, Library::Heading::Invalid,
                               Root::CString(), 0.0, Library::LONGRECT::Invalid);
    }
    std::vector<CComputeRequest> Placed(const std::vector<CComputeRequest>& requests)
    {
        return AddArtificialReachableWaypoints(*m_provider, requests, m_settings);
    }
    // The road, vehicle and NAP of each request: "AM car NAP AM@A", "KL car".
    std::vector<std::string> Described(const std::vector<CComputeRequest>& requests) const
    {
        std::vector<std::string> out;
        for (const CComputeRequest& r : requests)
        {
            std::string text =
                Name(r.GetSnappedRoad()) + (r.GetRoutePartType() == Routing::Pedestrian ? " walk" : " car");
            if (r.GetNAPPosition() != r.GetSnappedPosition())
            {
                const Library::LONGPOSITION at = r.GetNAPPosition();
                text += " NAP " + Name(r.GetNAPRoad()) + (at == Junction('A') ? "@A" : "@?");
            }
            out.push_back(text);
        }
        return out;
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRoutingSettings m_settings{false};
};

TEST_F(NearestReachablePointTest, RequestsAVehicleCanLeaveAndReachStayAsTheyAre)
{
    const std::vector<CComputeRequest> requests{On("FG"), On("KL"), On("TU")};
    EXPECT_EQ(Described(Placed(requests)), (std::vector<std::string>{"FG car", "KL car", "TU car"}));
    EXPECT_EQ(Placed(requests), requests);

    m_settings.m_EnableNAP = false;
    const std::vector<CComputeRequest> one{On("AM")};
    EXPECT_EQ(Placed(one), one);
    m_settings.m_EnableNAP = true;
    m_settings.m_eVehicle = Routing::Pedestrian;
    EXPECT_EQ(Placed(one), one);
    m_settings.m_eVehicle = Routing::CarBasic;
    EXPECT_THROW(Placed(one), std::logic_error);
}

TEST_F(NearestReachablePointTest, AnUnleavableWaypointIsMovedOrWalkedAsTheSettingsSay)
{
    using Setup = Routing::ENearestAccessiblePointSetup;
    using Strategy = Routing::ENearestAccessiblePointStrategy;
    const struct
    {
        const char* name;
        std::vector<std::string> asked;
        Setup setup;
        Strategy strategy;
        std::vector<std::string> placed;
    } cases[] = {
        {"start, new target",
         {"AM", "KL"},
         Routing::AllPoints,
         Routing::ChangeWaypointTargetRoads,
         {"AM car NAP AM@A", "KL car"}},
        {"start, walked",
         {"AM", "KL"},
         Routing::AllPoints,
         Routing::UsePedestrianArtificialRouteParts,
         {"AM walk", "AM car NAP AM@A", "KL car"}},
        {"start, not examined",
         {"AM", "KL"},
         Routing::OnlyEndingPoint,
         Routing::ChangeWaypointTargetRoads,
         {"AM car", "KL car"}},
        {"via, new target",
         {"KL", "AM", "JK"},
         Routing::AllPoints,
         Routing::ChangeWaypointTargetRoads,
         {"KL car", "AM car NAP AM@A", "JK car"}},
        // Drive to the NAP, walk to the via point and back, drive on.
        {"via, walked",
         {"KL", "AM", "JK"},
         Routing::AllPoints,
         Routing::UsePedestrianArtificialRouteParts,
         {"KL car", "AM walk", "AM walk", "AM car", "JK car"}},
        {"via, not examined",
         {"KL", "AM", "JK"},
         Routing::Endpoints,
         Routing::UsePedestrianArtificialRouteParts,
         {"KL car", "AM car", "JK car"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_settings.m_eNAPSetup = c.setup;
        m_settings.m_eNAPStrategy = c.strategy;
        std::vector<CComputeRequest> asked;
        for (const std::string& road : c.asked)
            asked.push_back(On(road));
        const std::vector<CComputeRequest> placed = Placed(asked);
        EXPECT_EQ(Described(placed), c.placed);
    }
}

// A route that stays on AM the way it runs is driven, though the vehicle cannot leave AM towards M; against AM
// it is walked.
TEST_F(NearestReachablePointTest, ARouteAlongItsOneRoadIsDrivenTheWayTheRoadRuns)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const std::vector<CComputeRequest> along{On("AM", 0.25), On("AM", 0.75)};
    EXPECT_EQ(Placed(along), along);
    EXPECT_EQ(Described(Placed({On("AM", 0.75), On("AM", 0.25)})), (std::vector<std::string>{"AM walk", "AM walk"}));
}

TEST_F(NearestReachablePointTest, TheRouteIsBuiltFromThePlacedRequests)
{
    const RouteCompute::CRoute route(*m_provider, Routing::Offline, {On("AM"), On("KL")}, m_settings, false);
    EXPECT_EQ(route.GetBuildError(), RouteCompute::CRoute::EBuildError::None);
    const std::vector<CComputeRequest> requests = const_cast<RouteCompute::CRoute&>(route).GetRawRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].GetNAPPosition(), Junction('A'));
    EXPECT_EQ(requests[0].GetNAPGeometryEdgeIndex(), 0u);
}
}  // namespace
