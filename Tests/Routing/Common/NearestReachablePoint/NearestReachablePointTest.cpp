#include "Routing/Source/Routing/Common/NearestReachablePoint/NearestReachablePoint.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "MapWriter/Graph/JunctionRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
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
        LoadPicture(Picture());
        m_provider.emplace(RoutingMaps());
        m_settings.m_eVehicle = Routing::CarBasic;
    }
    virtual MorvaTest::BuiltMaps::MapPicture Picture() const
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = R"(
A---B---C---D---E---F---G---H---I---J---K---L---N---O---P---Q---R---S---T---U---V---W---X---Y---Z
|
v
|
M
)";
        return picture;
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

// Two requests on AM, which a car may drive though it cannot leave AM towards M: the car's search drives the route
// that stays on AM the way it runs, and answers that there is no drive against it. Walked, a route against AM was
// told as the car's.
TEST_F(NearestReachablePointTest, TwoRequestsOnARoadTheVehicleMayDriveAreLeftToItsSearch)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const std::vector<CComputeRequest> along{On("AM", 0.25), On("AM", 0.75)};
    EXPECT_EQ(Placed(along), along);
    const std::vector<CComputeRequest> against{On("AM", 0.75), On("AM", 0.25)};
    EXPECT_EQ(Placed(against), against);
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
// SA is one-way towards A, and no turn leads from AB over BD onto DE. The cheapest walk onto BD comes from AB and
// may not go on to E; the walk by C and X comes onto BD at a dearer cost and goes on, ten roads in a row from the
// start. Each way into a junction is expanded on its own: with one expansion per junction the start was taken for
// one that cannot be left, and moved behind itself against SA.
//
//   S->-A-------B---D---E---F---G---H---I---J---K---L
//       |       |
//       C-------X
class NearestReachablePointOverAViaRoadTest : public NearestReachablePointTest
{
protected:
    MorvaTest::BuiltMaps::MapPicture Picture() const override
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = R"(
S->-A-------B---D---E---F---G---H---I---J---K---L
    |       |
    C-------X
)";
        picture.bans = {{"A", "B", "D", "E"}};
        return picture;
    }
};

TEST_F(NearestReachablePointOverAViaRoadTest, AStartLeftByAnotherWayIntoAJunctionStaysAsItIs)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const std::vector<CComputeRequest> requests{On("SA"), On("KL")};
    EXPECT_EQ(Described(Placed(requests)), (std::vector<std::string>{"SA car", "KL car"}));
}
}  // namespace

// PT is one-way towards T, and no turn leads from LP onto it: a car reaches it from L only by the dead end PR, turned
// round at R. Walked back from the destination, the way in by RP comes into P a second time and goes on to L, ten
// roads in a row; expanded once per junction, or never turned round at R, the destination was taken for one no car
// reaches and moved to T, beyond itself.
//
//   A---B---C---D---E---F---G---H---I---J---K---L---P---R
//                                                   |
//                                                   v
//                                                   |
//                                                   T
class NearestReachablePointByADeadEndTest : public NearestReachablePointTest
{
protected:
    MorvaTest::BuiltMaps::MapPicture Picture() const override
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = R"(
A---B---C---D---E---F---G---H---I---J---K---L---P---R
                                                |
                                                v
                                                |
                                                T
)";
        picture.bans = {{"L", "P", "T"}};
        return picture;
    }
};

TEST_F(NearestReachablePointByADeadEndTest, ADestinationReachedByTurningAtADeadEndStaysAsItIs)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const std::vector<CComputeRequest> requests{On("CD"), On("PT")};
    EXPECT_EQ(Described(Placed(requests)), (std::vector<std::string>{"CD car", "PT car"}));
}

// AB, BC and CD are one-way from A, where the map begins: a car comes to CD only from AB and BC, fewer than ten roads
// behind it, as to the A8 of an extract from the extract's edge. A start on AB leads there, and the destination
// stays where it is; from anywhere else it cannot be reached, and is moved on along the roads.
//
//   A->-B->-C->-D---E---F---G---H---I---J---K---L---N---O---P---Q
class NearestReachablePointFromTheMapsEdgeTest : public NearestReachablePointTest
{
protected:
    MorvaTest::BuiltMaps::MapPicture Picture() const override
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = "A->-B->-C->-D---E---F---G---H---I---J---K---L---N---O---P---Q";
        return picture;
    }
};

TEST_F(NearestReachablePointFromTheMapsEdgeTest, ADestinationTheStartLeadsToOverFewRoadsStaysAsItIs)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    EXPECT_EQ(Described(Placed({On("AB"), On("CD")})), (std::vector<std::string>{"AB car", "CD car"}));
    const std::vector<std::string> fromFurtherOn = Described(Placed({On("OP"), On("CD")}));
    ASSERT_EQ(fromFurtherOn.size(), 2u);
    EXPECT_TRUE(fromFurtherOn[1].starts_with("CD car NAP ")) << fromFurtherOn[1];
}

// X is a barrier no car passes (every turn through it banned): PQ and QR lie in a yard a car cannot leave, with
// fewer than ten roads. Two requests in it are joined within the yard and stay where they are, for the car's search
// to drive between them; moved out of the yard, the route went from its gate to its gate.
//
//   A---B---C---D---E---F---G---H---I---J---K---L---M---N---O---S---T---U
//           |
//           X
//           |
//           P---Q---R
class NearestReachablePointInAYardTest : public NearestReachablePointTest
{
protected:
    MorvaTest::BuiltMaps::MapPicture Picture() const override
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = R"(
A---B---C---D---E---F---G---H---I---J---K---L---M---N---O---S---T---U
        |
        X
        |
        P---Q---R
)";
        picture.bans = {{"C", "X", "P"}, {"P", "X", "C"}};
        return picture;
    }
};

TEST_F(NearestReachablePointInAYardTest, TwoRequestsInAYardTheyAreJoinedInStayThere)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    EXPECT_EQ(Described(Placed({On("PQ"), On("QR")})), (std::vector<std::string>{"PQ car", "QR car"}));
    const std::vector<std::string> fromOutside = Described(Placed({On("GH"), On("QR")}));
    ASSERT_EQ(fromOutside.size(), 2u);
    EXPECT_TRUE(fromOutside[1].starts_with("QR car NAP ")) << fromOutside[1];
}

// Left or reached from outside, the yard is at its gate: on CX, which only the turn through X closes, at X. Placed
// at C, the route left out CX, which a car drives.
TEST_F(NearestReachablePointInAYardTest, AWaypointInAYardIsMovedToItsGate)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const struct
    {
        const char* name;
        std::vector<CComputeRequest> asked;
        size_t inTheYard;
    } cases[] = {{"start", {On("QR"), On("GH")}, 0}, {"destination", {On("GH"), On("QR")}, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<CComputeRequest> placed = Placed(c.asked);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(Name(placed[c.inTheYard].GetNAPRoad()), "CX");
        EXPECT_EQ(placed[c.inTheYard].GetNAPPosition(), Junction('X'));
    }
}

namespace
{
// X and Y are blocks no car passes, as a street closed off by two: XY between them is a pocket of one road. A place
// at X is reached by car up to the block from AX's side, and left from there; bound to XY by the road lookup (at a
// junction it takes either road), it was moved out of the pocket through Y, onto roads no way from A leads to.
//
//   A---B---C---D---E---F---G---H---I---J---K-------X-------Y-Z---M---N---P---Q---R---S---T---U---V---W
class NearestReachablePointAtABlockTest : public NearestReachablePointTest
{
protected:
    MorvaTest::BuiltMaps::MapPicture Picture() const override
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture =
            "A---B---C---D---E---F---G---H---I---J---K-------X-------Y-Z---M---N---P---Q---R---S---T---U---V---W";
        picture.barriers = {{'X', {{"barrier", "block"}}}, {'Y', {{"barrier", "block"}}}};
        return picture;
    }
};

TEST_F(NearestReachablePointAtABlockTest, APlaceAtABlockIsBoundToTheRoadThatServesIt)
{
    m_settings.m_eNAPSetup = Routing::AllPoints;
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const CComputeRequest atX = On("XY", 0.0);
    const struct
    {
        const char* name;
        std::vector<CComputeRequest> asked;
        std::vector<std::string> placed;
        Routing::ENearestAccessiblePointStrategy strategy = Routing::ChangeWaypointTargetRoads;
    } cases[] = {
        {"destination", {On("AB"), atX}, {"AB car", "KX car"}},
        {"start", {atX, On("AB")}, {"KX car", "AB car"}},
        // Its own place: nothing to walk.
        {"destination, walked", {On("AB"), atX}, {"AB car", "KX car"}, Routing::UsePedestrianArtificialRouteParts},
        // Inside the pocket the place is moved out of it as before: from X's side only a block is reached.
        {"within the pocket", {On("AB"), On("XY")}, {"AB car", "XY car NAP YZ@?"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_settings.m_eNAPStrategy = c.strategy;
        EXPECT_EQ(Described(Placed(c.asked)), c.placed);
    }
    m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    const std::vector<CComputeRequest> placed = Placed({On("AB"), atX});
    EXPECT_EQ(placed[1].GetSnappedPosition(), Junction('X'));
    EXPECT_EQ(placed[1].GetReferencePosition(), Junction('X'));
    // At KX's last point, as the route's end is matched to it.
    EXPECT_EQ(placed[1].GetSnappedGeometryEdgeIndex(), Road("KX")->GetGeometry()->size());
}
}  // namespace

namespace
{
// As at the block above, the other way round, with the roads west of Y short and the road east of X long: a place at
// X is moved out of the pocket through Y by its own road's search, which ends before it comes to K, and KX, which
// meets XY at X, is searched next. Z's junction record, the last of the graph file (the records go in the order of the
// letters), claims more roads than the file holds after it and cannot be read: the search from KX comes to it before
// it finds ten roads in a row, and fails.
//
//   A-W-V-U-T-S-R-Q-P-N-M-L-Y-------X-----------------------------K-J-I-Z
class NearestReachablePointBesideAnUnreadableJunctionTest : public NearestReachablePointTest
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = "A-W-V-U-T-S-R-Q-P-N-M-L-Y-------X-----------------------------K-J-I-Z";
        picture.barriers = {{'X', {{"barrier", "block"}}}, {'Y', {{"barrier", "block"}}}};
        const auto unreadable = [](MapWriter::JunctionRecord& record)
        { record.roadCount = static_cast<uint8_t>(MapWriter::JunctionRecordLayout::kMaxRoads); };
        LoadLyingPicture(picture, {{'Z', unreadable}});
        m_provider.emplace(RoutingMaps());
        m_settings.m_eVehicle = Routing::CarBasic;
        m_settings.m_eNAPSetup = Routing::AllPoints;
        m_settings.m_eNAPStrategy = Routing::ChangeWaypointTargetRoads;
    }
};

// The move its own road's search found is kept, and the road whose search failed is passed over; the failure threw
// the move away, and the place was left in the pocket.
TEST_F(NearestReachablePointBesideAnUnreadableJunctionTest, AnotherRoadThatCannotBeSearchedLeavesTheMoveFound)
{
    const std::vector<std::string> placed = Described(Placed({On("VW"), On("XY", 0.0)}));
    EXPECT_EQ(placed, (std::vector<std::string>{"WV car", "YX car NAP LY@?"}));
}
}  // namespace
