// Route parts whose ends lie on one road, on two roads that meet, or at junctions: the search decides them like
// any other part, so one-way roads and turn bans hold, and an end at a junction may use every road there. The
// requests are made as a request from a position is: bound to a road with edge index 0.
#include "Routing/Common/ComputeExecutors/ExecutorParts.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::Geometry::HaversineDistance;

class RouteEndsTest : public RoutingTest::LegSearch
{
protected:
    using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

    void SetUp() override
    {
        LegSearch::SetUp();
        UseVehicle(Routing::CarBasic, Routing::Fastest);
    }

    // A request of the vehicle bound to the road a fraction of the way from its first letter to its second.
    Routing::CComputeRequest On(const std::string& road, double fraction,
                                Routing::ERouteVehicle vehicle = Routing::CarBasic) const
    {
        const Library::LONGPOSITION at = Between(road[0], road[1], fraction);
        return Routing::CComputeRequest(Road(road), at, at, 0, Routing::Exact, vehicle,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    }

    // The part computed by the car's executor, with its geometry; null when the computation failed.
    PartPtr Compute(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        PartPtr part = RoutingTest::PartBetween(*m_provider, m_settings, from, to);
        const auto executor = RoutingTest::ExecutorOf(*part);
        if (!executor->ExecuteCompute(*m_provider, m_status, part->GetFromWaypoint(), part->GetToWaypoint(), part))
            return nullptr;
        RouteCompute::RoadCache roads;
        executor->GenerateGeometry(*m_provider, m_status, part.get(), roads);
        return part;
    }

    std::string Text(const Routing::CTrackWPPartInterface& part) const
    {
        return RoutingTest::PartText(part, [this](const CGraphElement& e) { return m_map->RoadName(e.m_nRoadOffset); });
    }

    // A part between two requests and the roads it should drive (PartText: "[AB] BD [DE]").
    struct PartCase
    {
        const char* name;
        Routing::CComputeRequest from;
        Routing::CComputeRequest to;
        const char* part;
    };
    // The case's part, checked against its roads; null, and a failure, when it was not computed.
    PartPtr Expected(const PartCase& c)
    {
        m_status.Reset();
        const PartPtr part = Compute(c.from, c.to);
        EXPECT_NE(part, nullptr) << m_status.GetLastError();
        if (part)
        {
            EXPECT_EQ(Text(*part), c.part);
        }
        return part;
    }
};

// BC is one-way east. A part along AB or along BC the way it runs is that stretch of the road, as long as the
// stretch and taking the time to drive it; against BC the car goes round by E, D and A.
//
//   A-------B->-----C
//   |               |
//   D---------------E
TEST_F(RouteEndsTest, OneStretchIsDrivenAlongItsRoadOnlyTheWayTheRoadRuns)
{
    Load(RoutingTest::ClassedPicture(R"(
A-------B->-----C
|               |
D---------------E
)"));
    const PartCase cases[] = {
        {"two-way", On("AB", 0.25), On("AB", 0.75), "[AB]"},
        {"two-way backwards", On("AB", 0.75), On("AB", 0.25), "[AB]"},
        {"one-way", On("BC", 0.25), On("BC", 0.75), "[BC]"},
        {"against the one-way", On("BC", 0.75), On("BC", 0.25), "[BC] CE DE AD AB [BC]"},
    };
    for (const PartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PartPtr part = Expected(c);
        ASSERT_NE(part, nullptr);
        const std::vector<Library::LONGPOSITION>& first = part->GetPart(0)->Geometry().Raw();
        const std::vector<Library::LONGPOSITION>& last = part->GetPart(part->GetPartsCount() - 1)->Geometry().Raw();
        EXPECT_LT(HaversineDistance(first.front(), c.from.GetSnappedPosition()), 1.0);
        EXPECT_LT(HaversineDistance(last.back(), c.to.GetSnappedPosition()), 1.0);
        EXPECT_GT(part->GetDuration(), 0.0);
        if (part->GetPartsCount() == 1)
        {
            const double stretch = HaversineDistance(c.from.GetSnappedPosition(), c.to.GetSnappedPosition());
            EXPECT_NEAR(part->GetLength(), stretch, 1.0);
        }
    }
}

// AB is one-way towards B and no turn leads from AB onto BC: from AB to BC the car goes round by D and E.
//
//   A->-----B-------C
//           |       |
//           D-------E
TEST_F(RouteEndsTest, EndsOnRoadsThatMeetKeepTheTurnBanBetweenThem)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A->-----B-------C
        |       |
        D-------E
)");
    picture.bans = {{"A", "B", "C"}};
    Load(picture);
    const PartPtr part = Compute(On("AB", 0.5), On("BC", 0.5));
    ASSERT_NE(part, nullptr) << m_status.GetLastError();
    EXPECT_EQ(Text(*part), "[AB] BD DE CE [BC]");
}

// BC is one-way east. An end at a junction is bound to one road there, and uses every road of the junction: a
// start at B bound to BC takes BD at once, a target at C bound to BC is reached from E.
//
//   A-------B->-----C
//           |       |
//           D-------E
TEST_F(RouteEndsTest, AnEndAtAJunctionUsesEveryRoadThere)
{
    Load(RoutingTest::ClassedPicture(R"(
A-------B->-----C
        |       |
        D-------E
)"));
    const PartCase cases[] = {
        {"start at B", RequestAt('B', "BC"), On("BD", 0.5), "[BD]"},
        {"target at C", On("DE", 0.5), RequestAt('C', "BC"), "[DE] CE"},
    };
    for (const PartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Expected(c);
    }
}

// AB and BD are one-way, and a car coming along AB must go straight on to C at B (no turn onto BD). A start at B
// that the request binds to AB has not come along AB: it takes BD at once, where one bound to AB's stretch would
// turn at the dead end C and come back.
//
//   A->-B-------C
//       v
//       D
TEST_F(RouteEndsTest, AStartAtAJunctionKeepsNoTurnBanOfTheRoadItIsBoundTo)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A->-B-------C
    v
    D
)");
    picture.bans = {{"A", "B", "D"}};
    Load(picture);
    const PartPtr atB = Compute(RequestAt('B', "AB"), On("BD", 0.5));
    ASSERT_NE(atB, nullptr) << m_status.GetLastError();
    EXPECT_EQ(Text(*atB), "[BD]");
    const PartPtr onAB = Compute(On("AB", 0.5), On("BD", 0.5));
    ASSERT_NE(onAB, nullptr) << m_status.GetLastError();
    EXPECT_EQ(Text(*onAB), "[AB] BC BC [BD]");
}

// BC is closed to cars (motor_vehicle=no, or vehicle=agricultural;forestry, a list of values none of which lets a
// car pass) and to walkers (foot=no): cars and walkers go round by E and F, and take BC only where a route starts or
// ends on it.
//
//   A-------B-------C-------D
//   |                       |
//   E-----------------------F
class ClosedRoadEndsTest : public RouteEndsTest,
                           public ::testing::WithParamInterface<std::vector<std::pair<std::string, std::string>>>
{
};

TEST_P(ClosedRoadEndsTest, ARoadClosedToTheVehicleIsTakenOnlyAtTheRoutesEnds)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C-------D
|                       |
E-----------------------F
)");
    picture.access = {{"BC", GetParam()}};
    Load(picture);
    for (const Routing::ERouteVehicle vehicle : {Routing::CarBasic, Routing::Pedestrian})
    {
        SCOPED_TRACE(vehicle == Routing::CarBasic ? "car" : "walker");
        UseVehicle(vehicle, vehicle == Routing::CarBasic ? Routing::Fastest : Routing::Shortest);
        const PartCase cases[] = {
            {"through", On("AB", 0.5, vehicle), On("CD", 0.5, vehicle), "[AB] AE EF DF [CD]"},
            {"from it", On("BC", 0.5, vehicle), On("CD", 0.5, vehicle), "[BC] [CD]"},
            {"to it", On("AB", 0.5, vehicle), On("BC", 0.5, vehicle), "[AB] [BC]"},
        };
        for (const PartCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            Expected(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Closings, ClosedRoadEndsTest,
                         ::testing::Values(std::vector<std::pair<std::string, std::string>>{{"motor_vehicle", "no"},
                                                                                            {"foot", "no"}},
                                           std::vector<std::pair<std::string, std::string>>{
                                               {"vehicle", "agricultural;forestry"}, {"foot", "no"}}),
                         [](const auto& closing)
                         { return closing.index == 0 ? "MotorVehicleNo" : "VehicleAgriculturalAndForestry"; });

// BC is closed to cars and CD one-way east: a car bound for CD enters it from C, coming by E and G; the closed road
// that also ends at C is no way there.
//
//   A-------B-------C->-----D
//   |               |       |
//   E---------------G-------F
TEST_F(RouteEndsTest, AClosedRoadAtTheTargetsJunctionIsNoWayToIt)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C->-----D
|               |       |
E---------------G-------F
)");
    picture.access = {{"BC", {{"access", "no"}}}};
    Load(picture);
    Expected({"past the closed road", On("AB", 0.5), On("CD", 0.5), "[AB] AE EG CG [CD]"});
}

// BC is one-way east and closed to cars (access=no): a car that starts or ends on it keeps the one-way, leaving it
// by C and entering it from B.
//
//   A-------B->-----C-------D
//   |                       |
//   E-----------------------F
TEST_F(RouteEndsTest, AClosedOneWayKeepsItsDirectionAtTheRoutesEnds)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B->-----C-------D
|                       |
E-----------------------F
)");
    picture.access = {{"BC", {{"access", "no"}}}};
    Load(picture);
    const PartCase cases[] = {
        {"from it along", On("BC", 0.5), On("CD", 0.5), "[BC] [CD]"},
        {"from it against", On("BC", 0.5), On("AB", 0.5), "[BC] CD DF EF AE [AB]"},
        {"to it along", On("AB", 0.5), On("BC", 0.5), "[AB] [BC]"},
        {"to it against", On("CD", 0.5), On("BC", 0.5), "[CD] DF EF AE AB [BC]"},
    };
    for (const PartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Expected(c);
    }
}

// Barriers at B, G, L and Q. A bollard stops cars, and so does a gate closed to them: the car goes round. A gate
// lets cars through, and so does a bollard that lets them pass.
//
//   A-------B-------C    F-------G-------H
//   |               |    |               |
//   D---------------E    I---------------J
//
//   K-------L-------M    P-------Q-------R
//   |               |    |               |
//   N---------------O    S---------------T
TEST_F(RouteEndsTest, ABarrierThatStopsCarsIsGoneRound)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C    F-------G-------H
|               |    |               |
D---------------E    I---------------J

K-------L-------M    P-------Q-------R
|               |    |               |
N---------------O    S---------------T
)");
    picture.barriers = {{'B', {{"barrier", "bollard"}}},
                        {'G', {{"barrier", "gate"}, {"access", "private"}}},
                        {'L', {{"barrier", "gate"}}},
                        {'Q', {{"barrier", "bollard"}, {"motorcar", "yes"}}}};
    Load(picture);
    const PartCase cases[] = {
        {"bollard", On("AB", 0.5), On("BC", 0.5), "[AB] AD DE CE [BC]"},
        {"private gate", On("FG", 0.5), On("GH", 0.5), "[FG] FI IJ HJ [GH]"},
        {"gate", On("KL", 0.5), On("LM", 0.5), "[KL] [LM]"},
        {"bollard open to cars", On("PQ", 0.5), On("QR", 0.5), "[PQ] [QR]"},
    };
    for (const PartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Expected(c);
    }
}

// Where only a prohibited manoeuvre leads on there is no route: the car on AB may only go straight on to C, and
// the roads by D lie beyond the banned turn at B; the search answered with the banned turn (priced, not left out).
// The start is the end cut off.
//
//   A->-B->-C
//       |
//       D-------E
//       |       |
//       F-------G
TEST_F(RouteEndsTest, ARouteThatOnlyABannedTurnWouldGiveIsNoRoute)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A->-B->-C
    |
    D-------E
    |       |
    F-------G
)");
    picture.bans = {{"A", "B", "D"}};
    Load(picture);
    EXPECT_EQ(Compute(On("AB", 0.5), On("EG", 0.5)), nullptr);
    EXPECT_EQ(m_status.GetLastError(), Routing::CComputeStatus::csEStartCutOff);
    m_status.Reset();
    const PartPtr fromD = Compute(On("DF", 0.5), On("BC", 0.5));
    ASSERT_NE(fromD, nullptr) << m_status.GetLastError();
    EXPECT_EQ(Text(*fromD), "[DF] BD [BC]");
}

// A start or a destination within a metre of a junction lies at the junction: the part starts or ends there, with
// no stub of less than a metre along the road it was bound to, which read as a turn back onto the road the part
// then takes (the first instruction a U-turn where the route turns nowhere).
//
//   A-------B-------C
TEST_F(RouteEndsTest, AnEndWithinAMetreOfAJunctionIsThere)
{
    Load(RoutingTest::ClassedPicture("A-------B-------C"));
    const PartCase cases[] = {
        {"from beside B on BC", On("BC", 0.01), On("AB", 0.5), "[AB]"},
        {"to beside B on BC", On("AB", 0.5), On("BC", 0.01), "[AB]"},
    };
    for (const PartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Expected(c);
    }
}

// BC is a ferry. A car takes it where its tags let cars on ("motorcar=yes"); a ferry for passengers (no such tag)
// carries no car: the car goes round by F and G, and where no road goes round, the destination beyond the ferry is
// the end cut off. The car used to take the ferry for passengers.
//
//   E-------A-------B~~~~~~~C-------D      A to F and C to G 10 km, F to G 60 km
//           |               |
//           F---------------G
struct FerryCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> tags;
    bool roundByF;
    const char* part;
    Routing::CComputeStatus::EResult result;
};

class FerryEndsTest : public RouteEndsTest, public ::testing::WithParamInterface<FerryCase>
{
};

TEST_P(FerryEndsTest, ACarFerryCarriesCarsAndAFerryForPassengersDoesNot)
{
    const char* drawing = GetParam().roundByF ? "E-------A-------B-------C-------D\n"
                                                "        |               |\n"
                                                "        F---------------G\n"
                                              : "E-------A-------B-------C-------D\n";
    std::map<std::string, uint8_t> classes = {{"EA", 1}, {"AB", 1}, {"CD", 1}};
    if (GetParam().roundByF)
        classes.insert({{"AF", 1}, {"FG", 1}, {"CG", 1}});
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(drawing, classes);
    picture.metresPerColumn = 3750;
    picture.metresPerRow = 5000;
    picture.ferries = {"BC"};
    if (!GetParam().tags.empty())
        picture.access = {{"BC", GetParam().tags}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Shortest);
    const PartPtr part = Compute(On("EA", 0.5), On("CD", 0.5));
    EXPECT_EQ(m_status.GetLastError(), GetParam().result);
    EXPECT_EQ(part ? Text(*part) : "", GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(
    Ferries, FerryEndsTest,
    ::testing::Values(
        FerryCase{"CarFerry", {{"motorcar", "yes"}}, true, "[EA] AB BC [CD]", Routing::CComputeStatus::csESuccess},
        FerryCase{"PassengerFerry", {}, true, "[EA] AF FG CG [CD]", Routing::CComputeStatus::csESuccess},
        FerryCase{"PassengerFerryOnly", {}, false, "", Routing::CComputeStatus::csETargetCutOff}),
    [](const auto& c) { return std::string(c.param.name); });
}  // namespace
