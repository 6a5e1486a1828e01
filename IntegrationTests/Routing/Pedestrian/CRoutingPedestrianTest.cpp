/*
 * Runs the pedestrian search on small drawn road maps and on Monaco, and compares the roads it
 * lists and its result code with fixed expectations. Each fixture first selects the pedestrian
 * vehicle and the shortest type, then a test loads its map if it is a drawn one, searches between
 * two places and reads the outcome. The drawn cases cover one-way roads and a target that no road
 * reaches.
 */
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"
#include "Routing/Support/MonacoPlaces.h"
#include "Routing/Support/MonacoRouting.h"

#include <gtest/gtest.h>

namespace
{
using RouteCompute::Pedestrian::CRoutingPedestrian;
using Routing::CComputeStatus;

class CRoutingPedestrianTest : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        LegSearch::SetUp();
        UseVehicle(Routing::Pedestrian, Routing::Shortest);
    }

    // Both requests name the pedestrian again, beside the choice made in SetUp, so a change of
    // vehicle has to be made in both places.
    RoutingTest::LegOutcome Walk(const std::string& from, const std::string& to)
    {
        return Search<CRoutingPedestrian>(RequestOn(from, Routing::Pedestrian), RequestOn(to, Routing::Pedestrian),
                                          RoutingTest::NoTrafficAvoids());
    }
};

// BC is one-way towards B, which binds cars only.
//
//   A->-B---<---C->-D
//       |       |
//       E-------F
TEST_F(CRoutingPedestrianTest, AWalkerTakesTheShortWayAgainstAOneWayRoad)
{
    Load(RoutingTest::ClassedPicture(R"(
A->-B---<---C->-D
    |       |
    E-------F
)"));
    const RoutingTest::LegOutcome outcome = Walk("AB", "CD");
    ASSERT_TRUE(outcome.computed);
    // The start road AB is not listed. A search bound by the one-way would have to go round by E
    // and F instead of taking BC.
    EXPECT_EQ(outcome.path, "BC CD");  // into the target, halfway along CD
    EXPECT_EQ(outcome.result, CComputeStatus::csESuccess);
}

// AB is one-way towards B, which binds cars only: the walker leaves it at A, the end nearer the target.
//
//   D---C-------A->-B
TEST_F(CRoutingPedestrianTest, AWalkerLeavesItsStartRoadAtEitherEnd)
{
    Load(RoutingTest::ClassedPicture("D---C-------A->-B"));
    const RoutingTest::LegOutcome outcome = Walk("AB", "DC");
    ASSERT_TRUE(outcome.computed);
    // Roads keep the name they are drawn with, whatever the walking direction: the walk runs from
    // A over C towards D, yet reads CA, then DC.
    EXPECT_EQ(outcome.path, "CA DC");
}

//   A->-B------C      D->-E
TEST_F(CRoutingPedestrianTest, AnUnreachableTargetEndsWithAnEmptyFront)
{
    Load(RoutingTest::ClassedPicture("A->-B------C      D->-E"));
    // From AB the roads end at A and at C, and the gap before D joins nothing, so the search runs
    // out of roads.
    const RoutingTest::LegOutcome outcome = Walk("AB", "DE");
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.result, CComputeStatus::csETargetCutOff);
}
}  // namespace

namespace
{
// From the casino square in Monte-Carlo down to the harbour.
using RoutingTest::kCasino;
using RoutingTest::kHarbour;

class MonacoPedestrianTest : public RoutingTest::MonacoRouting
{
protected:
    void SetUp() override
    {
        MonacoRouting::SetUp();
        UseVehicle(Routing::Pedestrian, Routing::Shortest);
    }
};

TEST_F(MonacoPedestrianTest, AWalkFromTheCasinoToTheHarbour)
{
    const RoutingTest::LegOutcome outcome =
        Search<CRoutingPedestrian>(RequestNear(kCasino, Routing::Pedestrian),
                                   RequestNear(kHarbour, Routing::Pedestrian), RoutingTest::NoTrafficAvoids());
    ASSERT_TRUE(outcome.computed) << outcome.result;
    // The whole string is compared, so a street renamed or divided differently in the map data
    // also fails here.
    EXPECT_EQ(outcome.path, "Place du Casino, Avenue de Monte-Carlo, Avenue d'Ostende, Rond-Point Sainte-Dévote, "
                            "Boulevard Albert 1er, ?");
}
}  // namespace
